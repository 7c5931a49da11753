#pragma once
// The main and replay screens' own pieces: the board area with the boxes shown over it, the move
// status at the lower right, and the level's name and number.

// Draws the board at (51s, 21s) with the board's cell geometry; a full redraw (partial 0) first
// fills the board area, shows the all-solved icon once every level is solved, the teleporter
// button and the key strip, and afterwards the teleporter picture. Both kinds then show again the
// part-found box, the milestone box and the prompt, whichever is up. Invalidates nothing.
void RedrawBoardArea(int partial);

// Redraws the status box (moves, steps, the stored best) and invalidates it.
void DrawMoveStatus();

// Draws the level's name in two lines on the right panel and "LEVEL: n" at the lower left, and
// invalidates both boxes.
void DrawLevelTitle();

// The two lines a level name is shown in: a name of up to 17 bytes goes whole on line 2;
// a longer one splits at its last blank among indices 17..1 (line 1 before it, line 2 after it),
// or without one shows its first 17 bytes on line 2. Line 2 is cut to 17 bytes; both buffers
// hold at least levelTitleLine bytes.
constexpr int levelTitleLine = 18;
void SplitLevelName(const char* name, char* line1, char* line2);
