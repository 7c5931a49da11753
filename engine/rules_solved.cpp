// The solved test: the master pieces cover the destination squares exactly.
#include "engine/board.h"
#include "engine/move_list.h"
#include "engine/rules.h"
#include "engine/upcalls.h"

int IsBoardSolved()
{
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
