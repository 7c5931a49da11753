#include "games/players.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "shell/screens.h"

namespace {

// The main panel's buttons and the replay panel's: every screen shows the ones not hidden.
constexpr int kLastPanelButton = BtnExit;
constexpr int kFirstReplayButton = BtnReplayPanel;
constexpr int kLastReplayButton = BtnCounterMinus1000;

}  // namespace

void ClearScreen()
{
    WinInvalidate(nullptr);
    // The grey board area is filled below, over whatever the buttons drew there: the black goes
    // only around it.
    bool greyBoard = !GetBlackBackground();
    if (greyBoard)
        FillRectAround(windowArea, boardArea, GetPaletteBrush(PalBlack));
    else
        CvFillRect(backBuffer, windowArea, GetPaletteBrush(PalBlack));
    for (int i = 0; i <= kLastPanelButton; ++i) DrawButton(i);
    for (int i = kFirstReplayButton; i <= kLastReplayButton; ++i) DrawButton(i);
    if (greyBoard) CvFillRect(backBuffer, boardArea, GetPaletteBrush(PalDarkGrey));
    DrawPlayerName();
}

void ResetScreen()
{
    ClearScreen();
    DrawLevelTitle();
    DrawMoveStatus();
}
