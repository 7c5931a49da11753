#pragma once
// The window-menu entries of the game list: the "Change Game" submenu with one item per game,
// "Edit Records...", "About..." and a separator before the system's own entries.

#include <cstddef>

// `firstTime` 1: creates the submenu and inserts the four entries at the top of the window menu.
// 0: empties the submenu at position 0 and re-arms the folder watch. Either way the submenu then
// gets one item per game of gameList, command p + 1 for entry p, for the first 255 entries.
void FillGameMenu(int firstTime);

// The menu text of a title: every '&' doubled so that the menu shows the character itself; cut
// (never inside a pair) to fit `size` bytes, terminated.
void FormatGameMenuText(const char* title, char* buffer, size_t size);
