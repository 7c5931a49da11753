#pragma once
// The tables through which the engine, the games side and the drawing call up into the shell.

// Fills the engine's upward table, the games' shell hooks and the drawing's hooks. Once at
// start-up, before the first game is listed.
void FillUpwardTables();
