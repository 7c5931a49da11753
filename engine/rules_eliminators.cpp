// Eliminators: they drain water beside them and destroy each other, and vanish doing either.
#include "engine/board.h"
#include "engine/rules.h"
#include "engine/sound.h"

// Reads the kind of the element code, so every eliminator code counts, whatever its piece.
static bool IsEliminatorCell(int cell)
{
    return GetCellKind(elementLayer[cell]) == KindEliminator;
}

void ApplyEliminatorRule(int cell, ResolveCall* call)
{
    uint8_t own = pieceLayer[cell];
    // Each neighbour is checked, so one eliminator can drain several water cells and meet several
    // eliminators in one call.
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0)
            continue;
        // Water is tested first: an eliminator standing on water beside this cell has the water
        // drained and is not destroyed by this check.
        if (floorLayer[neighbor] == FloorWater) {
            floorLayer[neighbor] = FloorPlain;
            DestroyPiece(call->removalMarks, own);
            TouchCell(neighbor, call->mode);
            if (IsVisibleMode(call->mode))
                RequestSound(SoundDrain);
        } else if (IsEliminatorCell(neighbor) && pieceLayer[neighbor] != own) {
            DestroyPiece(call->removalMarks, own);
            DestroyPiece(call->removalMarks, pieceLayer[neighbor]);
            if (IsVisibleMode(call->mode))
                RequestSound(SoundEliminate);
        }
    }
}

void MakeWaterAt(int cell, int mode, uint8_t* removalMarks)
{
    floorLayer[cell] = FloorWater;
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0 || !IsEliminatorCell(neighbor))
            continue;
        DestroyPiece(removalMarks, pieceLayer[neighbor]);
        // The floor returns to plain on the first eliminator, yet the loop goes on, so every
        // eliminator beside is still destroyed.
        floorLayer[cell] = FloorPlain;
        if (IsVisibleMode(mode))
            RequestSound(SoundDrain);
    }
    // The water sound plays only when no eliminator drained the cell.
    if (floorLayer[cell] == FloorWater && IsVisibleMode(mode))
        RequestSound(SoundWater);
}
