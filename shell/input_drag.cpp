/*
 * Keeps a piece drag going by confining the pointer to dragBox, a small box in screen pixels.
 * StartDrag centres the box on the press. HandleDragMove turns the pointer reaching an edge of the
 * box into one step of the selected piece. FollowDraggedPiece moves the box by one cell in the
 * step's direction and recentres it on the piece when it has slipped off. A step that leaves the
 * level solved with a better result than the stored record saves the best solution, and an error
 * box is shown if that save fails.
 */
#include "shell/input_drag.h"

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "games/best_solution.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/window/window.h"
#include "render/cell_geometry.h"
#include "render/view_areas.h"
#include "shell/drag.h"
#include "texts/texts.h"

namespace {

// The screen position of the client area's top-left pixel.
void GetClientOrigin(int* x, int* y)
{
    *x = 0;
    *y = 0;
    WinClientToScreen(x, y);
}

void ConfineToDragBox()
{
    WinConfinePointer(&dragBox);
}

// Clamps the pointer into the box, putting it back on the edge's middle when it left; then at
// most one step, the horizontal one first. 1 when a step was made.
int StepTowardEdge(int x, int y)
{
    const int m = mouseSens;
    if (x < dragBox.left) {
        x = dragBox.left;
        // A pointer outside the box is clamped onto the edge it crossed and moved to that edge's
        // middle, m from the corner of a box 2m + 1 wide.
        WinSetPointerPos(dragBox.left, dragBox.top + m);
    } else if (x >= dragBox.right) {
        x = dragBox.right - 1;
        WinSetPointerPos(dragBox.right - 1, dragBox.top + m);
    }
    if (y < dragBox.top) {
        y = dragBox.top;
        WinSetPointerPos(dragBox.left + m, dragBox.top);
    } else if (y >= dragBox.bottom) {
        y = dragBox.bottom - 1;
        WinSetPointerPos(dragBox.left + m, dragBox.bottom - 1);
    }
    // The horizontal step is tried first. The vertical step is tried only when no horizontal step
    // was made, including when a horizontal step was refused.
    int stepped = 0;
    if (x == dragBox.left)
        stepped = StepSelectedPiece(DirLeft, Interactive);
    else if (x == dragBox.right - 1)
        stepped = StepSelectedPiece(DirRight, Interactive);
    if (stepped) return 1;
    if (y == dragBox.top) return StepSelectedPiece(DirUp, Interactive);
    if (y == dragBox.bottom - 1) return StepSelectedPiece(DirDown, Interactive);
    return 0;
}

// No record, fewer moves, or with steps shown equal moves and fewer steps.
bool BeatsStoredRecord()
{
    if (levelIndex >= kScoreSlots) return false;
    const LevelScoreRecord& record = scoreHeader.levelScores[levelIndex];
    // A stored move count of 0 means there is no record.
    if (record.moves == 0 || record.moves > moveCount) return true;
    return expertMode && record.moves == moveCount && record.steps > stepCount;
}

void CentreDragBoxOnCell(int cell, int ox, int oy)
{
    const int m = mouseSens;
    const int c = cellSize;
    const int s = windowScale;
    const int col = cell % boardWidth;
    const int row = cell / boardWidth;
    // (2col + 1) × c / 2 is the cell's centre, which keeps the half pixel for odd cells; with c =
    // 25 and col 2 it gives 62.
    dragBox.left = ox + boardOriginX * s + ((2 * col + 1) * c) / 2 - m;
    dragBox.top = oy + boardOriginY * s + ((2 * row + 1) * c) / 2 - m;
    dragBox.right = dragBox.left + 2 * m + 1;
    dragBox.bottom = dragBox.top + 2 * m + 1;
}

}  // namespace

void StartDrag(int x, int y)
{
    // The point is converted to screen coordinates because the box and the confinement are in
    // screen pixels.
    WinClientToScreen(&x, &y);
    const int m = mouseSens;
    // With m = 3 and a press at (200, 150), the box is (197, 147)-(204, 154), 7 pixels square.
    dragBox = {x - m, y - m, x + m + 1, y + m + 1};
    ConfineToDragBox();
    dragging = 1;
}

void HandleDragMove(int x, int y)
{
    WinClientToScreen(&x, &y);
    if (!StepTowardEdge(x, y)) return;
    moveEnd = movePosition;
    if (levelSolved && BeatsStoredRecord() && !SaveBestSolution())
        ShowError(edition->messages.solutionWriteFailed);
}

void FollowDraggedPiece(int direction)
{
    const int c = cellSize;
    const int s = windowScale;
    // Returns early because the column and row below are divided by c.
    if (c == 0) return;
    switch (direction) {
    case DirLeft: dragBox.left -= c; dragBox.right -= c; break;
    case DirRight: dragBox.left += c; dragBox.right += c; break;
    case DirUp: dragBox.top -= c; dragBox.bottom -= c; break;
    default: dragBox.top += c; dragBox.bottom += c; break;
    }
    int ox, oy;
    GetClientOrigin(&ox, &oy);
    // Truncated toward zero, as the box's corner may lie a little left of or above the board.
    const int col = (dragBox.left - ox - boardOriginX * s) / c;
    const int row = (dragBox.top - oy - boardOriginY * s) / c;
    // Checks whether the cell under the box's top-left corner still belongs to the selected piece.
    // If it does not, the box is recentred on the piece's first cell; if the piece has no cell,
    // the shifted box is kept.
    bool onPiece = col >= 0 && col < boardWidth && row >= 0 && row < boardHeight &&
                   pieceLayer[col + row * boardWidth] == selectedPiece;
    if (!onPiece) {
        int cell = FindFirstCellOf(selectedPiece);
        if (cell >= 0) CentreDragBoxOnCell(cell, ox, oy);
    }
    ConfineToDragBox();
    // The pointer is put at the box's centre, m in from its top-left corner.
    WinSetPointerPos(dragBox.left + mouseSens, dragBox.top + mouseSens);
}

void MoveDragBox(int dx, int dy)
{
    dragBox.left += dx;
    dragBox.right += dx;
    dragBox.top += dy;
    dragBox.bottom += dy;
    // The pointer is confined again, now to the moved box.
    ConfineToDragBox();
}
