#pragma once
// The commands of the window menu.

// Runs window-menu command `id`: 1..gameCount switches to game id − 1 of the game list, 256 the
// Edit Records dialog, 257 the About dialog; any other id does nothing. From the window procedure.
void HandleMenuCommand(int id);
