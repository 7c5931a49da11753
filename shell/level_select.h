#pragma once
// Level selection: making a level current on the board, the level step buttons and RESET BOARD.

// The number of levels of the current game (0 when none is current), at most 48.
int GetLevelCount();

// Makes level `index` (0-based, below the level count) current on the main screen: the board
// block sized for it, the level decoded afresh with an empty list, the panel buttons set, and a
// stored best solution loaded as the redo part with the board at the start. Nothing happens
// while the engine waits in a step or the automatic replay, or for an index outside the game.
void SelectLevel(int index);

// The actions of "<<", "<", ">" and ">>": 10 or 1 levels back or forward, wrapping around.
void StepLevelBack10();
void StepLevelBack1();
void StepLevelForward1();
void StepLevelForward10();

// RESET BOARD: the level's start, the recorded moves kept as the redo part. Nothing happens while
// the engine waits.
void ResetBoard();
