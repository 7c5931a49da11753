#pragma once
// Routines of the screens, input and dialogs that the window procedure, the menu and the screen
// redraws reach but that are not built yet. Each is a named stub in pending_handlers.cpp that
// does nothing visible; whoever builds the routine moves it to its own file and deletes the stub.

#include <cstdint>

// The teleporter's clue screen, drawn over a screen that ResetScreen has just prepared.
void ShowTeleporterScreen();

// The teleporter state recomputed after the board's cell size, its picture beside the board, and
// its part-found box shown again.
void UpdateTeleporterState();
void DrawTeleporter();
void ShowPartFoundPopup();
void AnnounceTeleporterPart();
