#include "render/cell_geometry.h"
#include "engine/upcalls.h"
#include "shell/pending_handlers.h"
#include "shell/screens.h"

void RedrawMainScreen()
{
    ResetScreen();
    ComputeCellSize();
    UpRedrawBoardArea(0);
}

void RedrawReplayScreen()
{
    RedrawMainScreen();
    DrawReplayTitle();
}
