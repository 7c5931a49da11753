// The solved test: the master pieces cover the destination squares exactly.
#include <algorithm>

#include "engine/board.h"
#include "engine/move_list.h"
#include "engine/rules.h"
#include "engine/upcalls.h"

// A master cell off a destination square settles the answer without a look at the whole board.
static bool HasMasterCellOffDestination()
{
    CellRange masters = EmptyCellRange;
    for (int id = FirstMasterId; id <= LastMasterId; ++id)
        masters = UniteCellRanges(masters, pieceRanges[id]);
    int last = std::min(masters.last, cellCount - 1);
    for (int cell = masters.first; cell <= last; ++cell) {
        if (IsMasterId(pieceLayer[cell]) && floorLayer[cell] != FloorDestination)
            return true;
    }
    return false;
}

int IsBoardSolved()
{
    if (HasMasterCellOffDestination())
        return 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (IsMasterId(pieceLayer[cell]) != (floorLayer[cell] == FloorDestination))
            return 0;
    }
    return 1;
}

void FinishSolvedLevel(int mode)
{
    levelSolved = 1;
    EnsureMoveListRoom();
    moveList[movePosition++] = MoveSolved;
    // Still the stored best before this solution: the status line shows the difference.
    UpReadStoredBest(levelIndex, &bestMovesRef, &bestStepsRef);
    UpDrawMoveStatus();
    if (!IsVisibleMode(mode))
        return;
    if (mode == Interactive)
        UpEndDrag();
    for (int cell = 0; cell < cellCount; ++cell) {
        if (floorLayer[cell] == FloorDestination)
            InvalidateCell(cell);
    }
}
