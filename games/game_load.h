#pragma once
// The current game: its library, record and file lock; loading a plug-in as the current game, its
// title screen and its perfect score.

#include <cstdint>

#include "plugin/game_data.h"

struct FileHandle;
struct GameItem;
struct LibModule;

extern LibModule* gameModule;    // loaded while the game is current
extern GameData* gameData;       // the record inside gameModule
extern GameLevel* levelTable;    // its levels
extern FileHandle* gameFileLock; // the library file, open for reading (others may only read)

// The n of the n × n level overview; left as it was by a one-level game.
extern int32_t gridSize;

// The total score of a player who matched every record move count.
extern int32_t perfectScore;

// Makes the plug-in of `item` (a gameList entry) the current game and shows its title screen.
// The current game again only shows its title screen; a plug-in that does not load or gives no
// valid record shows "Unable to load game dll" and leaves the current game as it was.
void LoadGame(GameItem* item);

// A "Change Game" command: the current game's player, scoreboard view and statistics file are
// saved, then `item` is loaded (the current game again only shows its title screen).
void SwitchGame(GameItem* item);

// The current game's title screen with level index 0.
void ShowGameTitle();

// perfectScore from the record move counts.
void ComputePerfectScore();

// The gridSize of a game of `levelCount` levels (2..48); 0 for one level (the size stays).
int32_t GridSizeForLevelCount(int32_t levelCount);

// Closes the current game: its file lock, then edited record move counts written back and the
// library released; afterwards no game is current. For the end of the process and of tests.
void CloseCurrentGame();
