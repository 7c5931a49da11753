#pragma once
// Routines of the screens, input and dialogs that the window procedure, the menu and the screen
// redraws reach but that are not built yet. Each is a named stub in pending_handlers.cpp that
// does nothing visible; whoever builds the routine moves it to its own file and deletes the stub.

#include <cstdint>

// The scoreboard's frame, and one of its five views (screen type 8..12).
void ShowScoreboard();
void DrawScoreboardView(int view);
