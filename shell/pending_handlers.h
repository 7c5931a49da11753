#pragma once
// Routines of the screens, input and dialogs that the window procedure, the menu and the screen
// redraws reach but that are not built yet. Each is a named stub in pending_handlers.cpp that
// does nothing visible; whoever builds the routine moves it to its own file and deletes the stub.

#include <cstdint>

// The info screen and a help page (`page` 1 is the first), drawn over a screen that ResetScreen
// has just prepared.
void ShowInfoScreen();
void DrawHelpPage(int page);

// The scoreboard's frame, and one of its five views (screen type 8..12).
void ShowScoreboard();
void DrawScoreboardView(int view);

// The About dialog, modal over the main window.
void ShowAboutDialog();

// Replay delay and fast forward brought into range and the repeat intervals of the replay and
// undo buttons derived from them. At start-up after the settings are read.
void ClampReplaySettings();

// The in-window prompt: shows `text` with YES running `yes`; `reshow` asks again after a redraw.
// promptYes is the YES action of the prompt last shown (null before the first), which the close
// handler compares with the quit routine.
void ShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)());
void ReshowPrompt();
extern void (*promptYes)();
