/*
 * Board screens redrawn whole: the common frame, the level's cell size, the full board area.
 */
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"

void RedrawMainScreen()
{
    ResetScreen();
    ComputeCellSize();
    RedrawBoardArea(0);
}

void RedrawReplayScreen()
{
    RedrawMainScreen();
    DrawReplayTitle();
}
