#pragma once
// The statistics file a game may name: the current player's best move count per level.

// Brings the current game's statistics file up to date: one line "%i\r\n" per level, 0 for an
// unsolved one. Nothing when the game names no file, the title screen shows (no scores are
// loaded), the file already holds that text, or it cannot be opened.
void WriteStatsFile();
