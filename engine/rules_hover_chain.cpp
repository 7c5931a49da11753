// The legacy hover chain: in old game data a pushed line of single hover blocks keeps its ids on
// the cells, and the move counts travel with the blocks.
#include "engine/board.h"
#include "engine/resolver.h"

// 1 when `cell` lies on the board in the line of `from` along the step of `delta`.
static bool IsInLine(int from, int cell, int delta)
{
    if (cell < 0 || cell >= cellCount)
        return false;
    bool horizontal = delta == 1 || delta == -1;
    return !horizontal || cell / boardWidth == from / boardWidth;
}

void ShiftHoverChainIds(int cell, int delta, MovingSet movingSet)
{
    int target = cell + delta;
    uint8_t id = pieceLayer[cell];
    if (id == selectedPiece) {
        SetPieceAt(target, id);
        return;
    }
    // The target was left by the block in front, whose id stays on it.
    if (markLayer[target] > MarkRedraw && IsHoverCell(markLayer[target])) {
        SetPieceAt(target, pieceLayer[target]);
        return;
    }
    // The front block of the line: it takes the id of the rearmost block, and each block's
    // move count moves one block forward.
    uint16_t frontCount = pieceMoveCount[id];
    int rear = cell;
    for (int behind = cell - delta; IsInLine(cell, behind, delta); behind -= delta) {
        uint8_t behindId = pieceLayer[behind];
        if (!movingSet[behindId] || behindId == selectedPiece)
            break;
        pieceMoveCount[pieceLayer[rear]] = pieceMoveCount[behindId];
        rear = behind;
    }
    SetPieceAt(target, pieceLayer[rear]);
    pieceMoveCount[pieceLayer[rear]] = frontCount;
}
