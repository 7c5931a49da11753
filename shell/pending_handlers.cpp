#include "shell/pending_handlers.h"

// Stubs: each does nothing until its routine is built (see the header).

void ShowTeleporterScreen() {}
void UpdateTeleporterState() {}
void DrawTeleporter() {}
void ShowPartFoundPopup() {}
void AnnounceTeleporterPart() {}
