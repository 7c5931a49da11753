#include "shell/input_press.h"

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/upcalls.h"
#include "games/score_file.h"
#include "platform/files/files.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/view_areas.h"
#include "shell/input_buttons.h"
#include "shell/input_drag.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/screens.h"

namespace {

// While a prompt or the milestone message is up, only presses from this x on (up to the board
// area's right edge) can reach their buttons, at every scale.
constexpr int kBoxPressMinX = 100;
// On the replay screen the level buttons above this row are out of reach, at every scale.
constexpr int kReplayTopRows = 140;

// The screen on show when the press being handled began; its rules may have left it since.
ScreenType pressScreen = ScreenMain;

bool IsPromptOrMilestoneShowing()
{
    return buttons[BtnYes].state == Enabled || buttons[BtnMilestoneOk].state == Enabled;
}

// The board cell under the client point, or -1.
int FindBoardCell(int x, int y)
{
    const int s = windowScale;
    const int c = cellSize;
    const int bx = x - boardOriginX * s;
    const int by = y - boardOriginY * s;
    if (c == 0 || bx < 0 || by < 0) return -1;
    const int col = bx / c;
    const int row = by / c;
    if (col >= boardWidth || row >= boardHeight) return -1;
    return col + row * boardWidth;
}

// A press on the board: 1 when it goes on to the button scan.
bool PressOnBoard(int x, int y)
{
    const int cell = levelSolved || !elementLayer ? -1 : FindBoardCell(x, y);
    if (cell < 0) return true;
    const uint8_t code = elementLayer[cell];
    if (IsBlockadeCell(code) || code == CellEmpty) return false;
    if (IsLightBarrierCell(code)) {
        if (RemoveBarrierAt(cell % boardWidth, cell / boardWidth, Interactive))
            moveEnd = movePosition;
        return false;
    }
    // A cell without a piece keeps the selection: it may still be needed to redo a move.
    const uint8_t piece = pieceLayer[cell];
    if (piece == NoPiece) return false;
    selectedPiece = piece;
    StartDrag(x, y);
    return true;
}

bool IsOnOrBeyondBoardAreaEdge(int x, int y)
{
    return x >= boardArea.right || y >= boardArea.bottom;
}

// The rules of the screen on show: 1 when the press goes on to the button scan.
bool PressOnScreen(int x, int y)
{
    switch (screen) {
    case ScreenMain: return PressOnBoard(x, y);
    case ScreenReplay: return y >= kReplayTopRows;
    case ScreenTitle: LeaveTitleScreen(); return true;
    case ScreenInfo:
    case ScreenAllSolved:
    case ScreenTeleporter: ReturnToBoard(); return true;
    case ScreenLevelGrid:
    case ScreenLevelGridSecond: return ClickLevelGrid(x, y);
    default: return !IsOnOrBeyondBoardAreaEdge(x, y);  // scoreboard views and help pages
    }
}

}  // namespace

void LeaveTitleScreen()
{
    screen = ScreenMain;
    if (FileHandle* file = OpenScoreFile(ScoreFileRead)) FileClose(file);
    SelectLevel(0);
}

void ReturnToBoard()
{
    screen = ScreenMain;
    ComputeCellSize();
    UpRedrawBoardArea(0);
    UpInvalidateWindow();
}

bool PressBeganOnMainScreen()
{
    return pressScreen == ScreenMain;
}

void HandleLeftButtonDown(int x, int y)
{
    pressScreen = screen;
    if (IsPromptOrMilestoneShowing()) {
        if (x >= kBoxPressMinX && x < boardArea.right) PressButtonAt(x, y);
        return;
    }
    if (buttons[BtnPartFound].state == Enabled) {
        SetButtonState(BtnPartFound, Hidden);
        UpRedrawBoardArea(0);
        PressButtonAt(x, y);
        return;
    }
    if (PressOnScreen(x, y)) PressButtonAt(x, y);
}
