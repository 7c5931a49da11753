#include "games/players.h"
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
    InvalidateWholeClient();
    // The black goes only where nothing below paints: not into the grey board area (filled after
    // the buttons, over whatever they drew there) nor into the buttons' own rectangles.
    bool greyBoard = !GetBlackBackground();
    CvRect covered[buttonCount + 1];
    int count = greyBoard ? 1 : 0;
    covered[0] = boardArea;
    count = CollectCoveringButtons(0, kLastPanelButton, covered, count, buttonCount + 1);
    count = CollectCoveringButtons(kFirstReplayButton, kLastReplayButton, covered, count,
                                   buttonCount + 1);
    FillRectExcept(windowArea, covered, count, GetPaletteBrush(PalBlack));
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
