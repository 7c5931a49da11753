#pragma once
// The level overview: pages of up to 24 level thumbnails in an n × n grid, from which a level is
// chosen with a click. Page one (screen 6) holds levels 1 to 24 and, in a game of more, the cell
// that leads on; page two (screen 7) the cell that leads back and levels 25 to 48.

// The LEVEL button: the page that holds the current level.
void ShowLevelGrid();

// Shows page `screenType` (6 or 7) of the overview.
void ShowLevelGridPage(int screenType);

// Draws the page that `screen` names over the board area and invalidates it.
void DrawLevelGrid();

// A press at the client point (x, y) on an overview page: turns the page or selects the level
// under it. False when the press is to be ignored altogether (an empty cell beyond the last
// level); true when it goes on to the button scan.
bool ClickLevelGrid(int x, int y);
