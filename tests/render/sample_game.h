#pragma once
// The sample game plug-in from the play folder, for drawing tests and benchmarks that draw its
// board. Needs no test framework, so benchmark programs compile it too.

struct GameData;

// The sample game's record, loaded on the first call and released when the program ends; null
// when it did not load.
const GameData* LoadSampleGame();

// Makes the sample game's first level the current one: the board sized for it, the level decoded
// and the cell size computed for the areas already laid out. False when the game did not load.
bool StartSampleLevel();

// Draws the current board's cells at the board's origin, on a freshly filled background unless
// `partial` (then only the marked cells, as after a step).
void DrawCurrentBoard(int partial);
