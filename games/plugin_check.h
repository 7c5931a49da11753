#pragma once
// Getting a game plug-in's record and checking it before anything reads it. The program reads the
// record in place, so besides the validity rule every string, array and level layer it points to
// must lie inside the plug-in's own image; a record that leaves it is refused like an invalid one.

#include <cstdint>

#include "plugin/game_data.h"

struct LibModule;

// True when the record at `address` (as GetGameData returned it) is valid and everything the
// program reads through it lies inside `module`'s image: the record, title, filePrefix, the text
// items, help pages with their lines and labels, recordMoves and levels (levelCount entries, each
// with its name, map and pieces), the title picture, statsFileName, extraText, a version-5
// legacyLevels, and every TextRef that is an address. Also refused: levelCount outside 1..48, a
// null title, filePrefix, recordMoves or levels, a negative count, a help page whose cell is 0 or
// whose level is not below levelCount, and misaligned records and arrays. Reads only inside the
// image; `module` must be loaded.
bool CheckGameData(const LibModule* module, uint32_t address);

// Looks up GetGameData in the loaded `module`, calls it and checks the record it returns. The
// record, valid while `module` stays loaded; null when there is no such export, the call fails or
// the record is refused.
GameData* GetValidGameData(const LibModule* module);

// Loads the plug-in `fileName` (a plain name in the working folder) and gets its valid record.
// On success sets `*record` and returns the module, which the caller releases with LibRelease;
// otherwise releases what it loaded, leaves `*record` untouched and returns null.
LibModule* LoadGamePlugin(const char* fileName, GameData** record);
