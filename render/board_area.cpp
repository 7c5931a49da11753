/*
 * Redraws the main view's board area into the back buffer. A full redraw first refills the
 * background and repaints the all-solved button, the teleporter button and the key strip. The cell
 * grid, and on a full redraw the teleporter, come after that. Any enabled popup boxes are shown
 * last, so they stay above the board.
 */
#include "engine/board.h"
#include "engine/upcalls.h"
#include "plugin/game_data.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/grid.h"
#include "render/key_strip.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"

static void DrawTeleporterButton()
{
    int s = windowScale;
    DrawButton(BtnTeleporter);
    CvSelectPen(backBuffer, pens[PalBlack]);
    // Draws s one-pixel rows, so the bar is s pixels thick at any scale: at s = 2, rows 28 and 29
    // from x 28 to 50.
    for (int i = 0; i < s; ++i)
        DrawLine(14 * s, 14 * s + i, 25 * s, 14 * s + i);
    DrawBitmapText("\"", 19 * s, 15 * s, palette[PalBlack], s, 0);
}

static bool IsEveryLevelSolved()
{
    const GameData* game = GetCurrentGame();
    // A missing game never counts as solved. A game with zero levels and zero solved counts as
    // solved.
    return game && GetSolvedCount() == game->levelCount;
}

// The boxes drawn over the board survive its redraws by being shown again, in this order.
static void ReshowBoxes()
{
    if (buttons[BtnPartFound].state == Enabled)
        CallShowPartFoundPopup();
    if (buttons[BtnMilestone].state == Enabled)
        CallShowMilestoneMessage();
    if (buttons[BtnPromptBox].state == Enabled) {
        buttons[BtnPromptBox].state = Hidden;  // the re-show routine decides anew
        CallReshowPrompt();
    }
}

void RedrawBoardArea(int partial)
{
    int s = windowScale;
    // A nonzero partial skips the background and controls and is passed on to DrawCellGrid.
    if (!partial) {
        FillGridBackground(elementLayer, pieceLayer, boardOriginX * s, boardOriginY * s,
                           boardWidth, boardHeight, boardArea, brushes[GetBoardBackground()]);
        if (IsEveryLevelSolved())
            SetButtonState(BtnAllSolved, Enabled);
        if (buttons[BtnTeleporter].state == Enabled)
            DrawTeleporterButton();
        if (GetDrawControls())
            DrawKeyStrip();
    }
    if (elementLayer)
        DrawCellGrid(elementLayer, pieceLayer, floorLayer, boardOriginX * s, boardOriginY * s,
                     boardWidth, boardHeight, partial);
    // Drawn after the grid so the teleporter lies over the cells.
    if (!partial && teleporterState != 0)
        CallDrawTeleporter();
    ReshowBoxes();
}
