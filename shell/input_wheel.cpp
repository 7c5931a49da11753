/*
 * Maps the wheel by screen. On the board screens, a negative delta undoes a move, and zero or a
 * positive delta redoes one. On the overview, the wheel turns between the two pages.
 */
#include "shell/input_wheel.h"

#include "engine/history.h"
#include "shell/level_overview.h"
#include "shell/screens.h"

void HandleMouseWheel(int delta)
{
    switch (screen) {
    case ScreenMain:
    case ScreenReplay:
        if (delta < 0)
            UndoLastMove();
        else
            ReplayMoveForward();
        break;
    case ScreenLevelGrid:
        if (delta >= 0) ShowLevelGridPage(ScreenLevelGridSecond);
        break;
    case ScreenLevelGridSecond:
        if (delta <= 0) ShowLevelGridPage(ScreenLevelGrid);
        break;
    default: break;
    }
}
