// Sun blocks and ice blocks: a sun block melts the ice-block cells it touches, and the melted
// piece falls apart into fragments that need ids of their own.
#include <cstdlib>
#include <cstring>

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/pieces.h"

// The id for a fragment split off piece `from`: it goes on moving with the step and, split off
// the piece being moved, continues the current move.
static uint8_t AllocateFragmentId(uint8_t from, uint8_t* movingSet)
{
    uint8_t id = AllocatePieceId(IsMasterId(from));
    if (id == NoPiece)
        return NoPiece;
    if (movingSet[from])
        movingSet[id] = 1;
    if (from == selectedPiece || carriedFlags[from])
        carriedFlags[id] = 1;
    return id;
}

// Gives every cell of id `from` 4-connected to `start` the id `to`; the first fragment keeps its
// id and is marked for redraw instead. `stack` holds cellCount entries.
static void LabelFragment(int start, uint8_t from, uint8_t to, bool first, uint8_t* seen,
                          uint16_t* stack)
{
    int depth = 0;
    seen[start] = 1;
    stack[depth++] = static_cast<uint16_t>(start);
    while (depth > 0) {
        int cell = stack[--depth];
        if (first && markLayer[cell] == MarkUntouched)
            SetMark(cell, MarkRedraw);
        for (int direction = DirLeft; direction <= DirDown; ++direction) {
            int neighbor = GetNeighborCell(cell, direction);
            if (neighbor < 0 || seen[neighbor] || pieceLayer[neighbor] != from)
                continue;
            seen[neighbor] = 1;
            stack[depth++] = static_cast<uint16_t>(neighbor);
        }
        if (!first)
            SetPieceAt(cell, to);
    }
}

static void SplitIntoFragments(uint8_t id, int mode, uint8_t* movingSet)
{
    size_t cells = cellCount;
    auto* stack = static_cast<uint16_t*>(ReallocOrQuit(nullptr, cells * 3));
    uint8_t* seen = reinterpret_cast<uint8_t*>(stack + cells);
    std::memset(seen, 0, cells);
    bool first = true;
    for (size_t cell = 0; cell < cells; ++cell) {
        if (pieceLayer[cell] != id || seen[cell])
            continue;
        uint8_t fragmentId = id;
        if (first && IsVisibleMode(mode))
            InvalidateCell(static_cast<int>(cell));
        if (!first)
            fragmentId = AllocateFragmentId(id, movingSet);
        LabelFragment(static_cast<int>(cell), id, fragmentId, first, seen, stack);
        first = false;
    }
    std::free(stack);
}

// What the melt water does to the floor of the melted cell; 1 on a blockade switch.
static int FloodMeltedCell(int cell, int mode, uint8_t* removalMarks)
{
    switch (floorLayer[cell]) {
    case FloorPlain:
    case FloorIce:
        MakeWaterAt(cell, mode, removalMarks);
        return 0;
    case FloorTrap:
        elementLayer[cell] = CellFrame;
        return 0;
    case FloorSwitch:
        return 1;
    default:
        return 0;
    }
}

int MeltIceBlockCell(int cell, int mode, uint8_t* movingSet, uint8_t* removalMarks)
{
    uint8_t id = pieceLayer[cell];
    elementLayer[cell] = CellEmpty;
    pieceLayer[cell] = NoPiece;
    if (id != NoPiece)
        SplitIntoFragments(id, mode, movingSet);
    TouchCell(cell, mode);
    return FloodMeltedCell(cell, mode, removalMarks);
}

void ApplySunBlockRule(int cell, ResolveCall* call)
{
    uint8_t own = pieceLayer[cell];
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0 || elementLayer[neighbor] != CellIceBlock)
            continue;
        DestroyPiece(call->removalMarks, own);
        if (MeltIceBlockCell(neighbor, call->mode, call->movingSet, call->removalMarks))
            call->toggle = true;
    }
    if (floorLayer[cell] == FloorIce) {
        DestroyPiece(call->removalMarks, own);
        MakeWaterAt(cell, call->mode, call->removalMarks);
    }
}

void ApplyIceBlockRule(int cell, ResolveCall* call)
{
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0 || elementLayer[neighbor] != CellSunBlock)
            continue;
        DestroyPiece(call->removalMarks, pieceLayer[neighbor]);
        if (elementLayer[cell] != CellIceBlock)
            continue;
        if (MeltIceBlockCell(cell, call->mode, call->movingSet, call->removalMarks))
            call->toggle = true;
    }
}
