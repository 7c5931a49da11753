#include "shell/pending_handlers.h"

// Stubs: each does nothing until its routine is built (see the header).

void (*promptYes)();
static void (*promptReshow)();

void ShowInfoScreen() {}
void DrawHelpPage(int page) {}
void ShowScoreboard() {}
void DrawScoreboardView(int view) {}
void ShowAboutDialog() {}
void ClampReplaySettings() {}

// Keeps the routines so that the close handler can tell the quit prompt; shows nothing yet.
void ShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)())
{
    promptYes = yes;
    promptReshow = reshow;
}

void ReshowPrompt()
{
    if (promptReshow) promptReshow();
}
