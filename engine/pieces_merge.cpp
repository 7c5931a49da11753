// Magnets, anti-magnets and ice blocks that touch a cell of their own code become one piece.
#include <algorithm>

#include "engine/board.h"
#include "engine/pieces.h"
#include "engine/resolver.h"
#include "engine/sound.h"

void MergePieces(uint8_t a, uint8_t b, int mode, uint8_t* movingSet)
{
    if (IsVisibleMode(mode))
        RequestSound(SoundStick);
    // A master piece never turns into an ordinary one; between equals the mover survives.
    bool keepB = !IsMasterId(a) && IsMasterId(b);
    uint8_t survivor = keepB ? b : a;
    uint8_t victim = keepB ? a : b;
    if (lastMovedPiece == victim)
        lastMovedPiece = survivor;
    if (selectedPiece == victim)
        selectedPiece = survivor;
    if (movingSet[victim]) {
        movingSet[victim] = 0;
        movingSet[survivor] = 1;
    }
    pieceMoveCount[survivor] += pieceMoveCount[victim];
    pieceMoveCount[victim] = 0;
    CellRange both = UniteCellRanges(pieceRanges[victim], pieceRanges[survivor]);
    int last = std::min(both.last, cellCount - 1);
    for (int cell = both.first; cell <= last; ++cell) {
        if (pieceLayer[cell] != victim && pieceLayer[cell] != survivor)
            continue;
        SetPieceAt(cell, survivor);
        TouchCell(cell, mode);
    }
    if (victim != NoPiece && victim != survivor)
        pieceRanges[victim] = EmptyCellRange;
}

void MergeWithLikeNeighbors(int cell, int mode, MovingSet movingSet)
{
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0)
            continue;
        // Re-read each time: a merge may have renamed this cell's piece.
        uint8_t own = pieceLayer[cell];
        uint8_t other = pieceLayer[neighbor];
        if (own == NoPiece || other == NoPiece || other == own)
            continue;
        if (elementLayer[neighbor] == elementLayer[cell])
            MergePieces(own, other, mode, movingSet);
    }
}
