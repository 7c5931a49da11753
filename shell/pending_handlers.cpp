#include "shell/pending_handlers.h"

// Stubs: each does nothing until its routine is built (see the header).

void ShowScoreboard() {}
void DrawScoreboardView(int view) {}
