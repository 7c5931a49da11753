#pragma once
// Getting a game plug-in's record and checking it before anything reads it. The program reads the
// record in place, so besides the validity rule every string, array and level layer it points to
// must lie inside the plug-in's own image; a record that leaves it is refused like an invalid one.

#include <cstdint>

#include "plugin/game_data.h"

struct LibModule;

// What one screen of a game may hold: far above what any real game shows, low enough that the
// worst page a plug-in can pass draws in a small fraction of a second.
constexpr int32_t kMaxHelpPages = 100;
constexpr int32_t kMaxHelpLines = 1000;    // per help page
constexpr int32_t kMaxHelpLabels = 64;     // per help page
constexpr int32_t kMaxScreenTexts = 64;    // title and info items each
constexpr int32_t kMaxTextSize = 4;        // the size of every text item and label
// Characters among the items of the title screen, of the info screen, of each help page: a
// numbered text counts as long as it can get with the game's strings put in.
constexpr uint32_t kMaxScreenText = 8192;

// True when the record at `address` (as GetGameData returned it) is valid and everything the
// program reads through it lies inside `module`'s image: the record, title, filePrefix, the text
// items, help pages with their lines and labels, recordMoves and levels (levelCount entries, each
// with its name, map and pieces), the title picture, statsFileName, extraText, a version-5
// legacyLevels, and every TextRef that is an address. Also refused: levelCount outside 1..48, a
// null title, filePrefix, recordMoves or levels, a negative count, a help page whose cell is 0 or
// whose level is not below levelCount, misaligned records and arrays, and a game past the limits
// above. Reads only inside the image; `module` must be loaded.
bool CheckGameData(const LibModule* module, uint32_t address);

// Looks up GetGameData in the loaded `module`, calls it and checks the record it returns; an
// accepted record's image is then sealed, so that no plug-in code can change what was checked.
// The record, valid and as checked while `module` stays loaded (the program's own writes aside);
// null when there is no such export, the call fails or the record is refused.
GameData* GetValidGameData(const LibModule* module);

// Loads the plug-in `fileName` (a plain name in the working folder) and gets its valid record.
// On success sets `*record` and returns the module, which the caller releases with LibRelease;
// otherwise releases what it loaded, leaves `*record` untouched and returns null.
LibModule* LoadGamePlugin(const char* fileName, GameData** record);
