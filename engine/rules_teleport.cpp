// The teleport of level 48 of the teleporter game: a moved piece jumps into the diagonally
// opposite quadrant of the 15 x 15 board.
#include "engine/board.h"
#include "engine/rules.h"
#include "engine/rules_state.h"
#include "engine/upcalls.h"

// The inner square from (1, 1) to (13, 13) in reading order; the border never teleports.
constexpr int TeleportFirstCell = 16;
constexpr int TeleportLastCell = 208;
constexpr int TeleportHalf = 7;  // rows and columns below this lie in the upper or left half
// The two cells above the launch pad from which nothing teleports.
constexpr int TeleportBarredCells[] = {22, 37};

static int GetQuadrant(int cell)
{
    bool top = cell / TeleportBoardSide < TeleportHalf;
    bool left = cell % TeleportBoardSide < TeleportHalf;
    if (top)
        return left ? 0 : 1;
    return left ? 3 : 2;
}

// The quadrant of the last entered cell of the range decides the offset for all; -1 when no
// cell was entered or one stands on a barred cell.
static int FindTeleportQuadrant()
{
    int quadrant = -1;
    for (int cell = TeleportFirstCell; cell <= TeleportLastCell; ++cell) {
        if (markLayer[cell] != MarkEntered)
            continue;
        for (int barred : TeleportBarredCells) {
            if (cell == barred)
                return -1;
        }
        quadrant = GetQuadrant(cell);
    }
    return quadrant;
}

// Moved cells spread over several quadrants can aim off the board: that refuses too.
static bool AreTargetsFree(int offset)
{
    for (int cell = TeleportFirstCell; cell <= TeleportLastCell; ++cell) {
        if (markLayer[cell] != MarkEntered)
            continue;
        int target = cell + offset;
        if (target < 0 || target >= cellCount || elementLayer[target] != CellEmpty)
            return false;
    }
    return true;
}

static void MoveCellBy(int cell, int offset, int mode)
{
    if (markLayer[cell] > MarkRedraw) {
        // A trap or switch that the step left before the teleport does nothing.
        markLayer[cell] = MarkUntouched;
        return;
    }
    if (markLayer[cell] != MarkEntered)
        return;
    int target = cell + offset;
    elementLayer[target] = elementLayer[cell];
    SetPieceAt(target, pieceLayer[cell]);
    SetMark(target, MarkEntered);
    if (IsVisibleMode(mode)) {
        InvalidateCell(target);
        InvalidateCell(cell);
    }
    elementLayer[cell] = CellEmpty;
    pieceLayer[cell] = NoPiece;
}

static void FollowTeleportWithDragBox(int quadrant)
{
    int jump = TeleportHalf * UpCellSize();
    int dx = (quadrant == 0 || quadrant == 3) ? jump : -jump;
    int dy = (quadrant == 0 || quadrant == 1) ? jump : -jump;
    UpMoveDragBox(dx, dy);
}

int TeleportPiece(int mode)
{
    if (boardWidth != TeleportBoardSide || boardHeight != TeleportBoardSide)
        return 0;
    int quadrant = FindTeleportQuadrant();
    if (quadrant < 0)
        return 0;
    int offset = teleportOffsets[quadrant];
    if (!AreTargetsFree(offset))
        return 0;
    // Front first, so that no target is overwritten before it has moved.
    if (offset > 0) {
        for (int cell = TeleportLastCell; cell >= TeleportFirstCell; --cell)
            MoveCellBy(cell, offset, mode);
    } else {
        for (int cell = TeleportFirstCell; cell <= TeleportLastCell; ++cell)
            MoveCellBy(cell, offset, mode);
    }
    if (mode == Interactive && UpIsDragging())
        FollowTeleportWithDragBox(quadrant);
    return 1;
}
