// Polarity: magnets and anti-magnets repel, magnet squares hold their own kind, and polarity
// switches flip the pieces they touch together with the squares under them.
#include <algorithm>

#include "engine/board.h"
#include "engine/pieces.h"
#include "engine/resolver.h"
#include "engine/sound.h"

int IsPolarityConflict(int cell, uint8_t code)
{
    if (floorLayer[cell] == FloorMagnet && code == CellMagnet)
        return 1;
    if (floorLayer[cell] == FloorAntiMagnet && code == CellAntiMagnet)
        return 1;
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor >= 0 && elementLayer[neighbor] == code)
            return 1;
    }
    return 0;
}

static uint8_t GetFlippedSquare(uint8_t floor)
{
    if (floor == FloorMagnet)
        return FloorAntiMagnet;
    if (floor == FloorAntiMagnet)
        return FloorMagnet;
    return floor;
}

// A switch entering a magnet square turns it round and is used up.
static void TurnSquareUnderSwitch(int cell, uint8_t* removalMarks)
{
    uint8_t floor = floorLayer[cell];
    if (floor != FloorMagnet && floor != FloorAntiMagnet)
        return;
    DestroyPiece(removalMarks, pieceLayer[cell]);
    floorLayer[cell] = GetFlippedSquare(floor);
    RequestSound(SoundPolarity);
}

namespace {

// How often each piece turns round in one entered cell's rules: only the cell's own piece and its
// four neighbours' can be named, so a short list does instead of a table of every id.
struct FlipCounts {
    uint8_t ids[5];
    int counts[5];
    int size = 0;

    int& Of(uint8_t id)
    {
        for (int i = 0; i < size; ++i)
            if (ids[i] == id)
                return counts[i];
        ids[size] = id;
        counts[size] = 0;
        return counts[size++];
    }

    int Find(uint8_t id) const
    {
        for (int i = 0; i < size; ++i)
            if (ids[i] == id)
                return counts[i];
        return 0;
    }
};

}  // namespace

static void FlipPieces(const FlipCounts& flips, int mode)
{
    // Only the cells of the pieces that flip are visited.
    CellRange cells = EmptyCellRange;
    for (int i = 0; i < flips.size; ++i)
        if (flips.counts[i] != 0)
            cells = UniteCellRanges(cells, pieceRanges[flips.ids[i]]);
    cells.last = std::min(cells.last, cellCount - 1);
    for (int cell = cells.first; cell <= cells.last; ++cell) {
        int count = flips.Find(pieceLayer[cell]);
        if (count == 0)
            continue;
        if (count % 2 != 0) {
            elementLayer[cell] = elementLayer[cell] == CellMagnet ? CellAntiMagnet : CellMagnet;
            floorLayer[cell] = GetFlippedSquare(floorLayer[cell]);
        }
        if (IsVisibleMode(mode))
            RequestSound(SoundPolarity);
        TouchCell(cell, mode);
    }
}

void ApplyPolarityRules(int cell, int mode, uint8_t* removalMarks)
{
    FlipCounts flips;
    uint8_t own = pieceLayer[cell];
    bool isSwitch = elementLayer[cell] == CellPolaritySwitch;
    if (isSwitch)
        TurnSquareUnderSwitch(cell, removalMarks);
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0)
            continue;
        uint8_t code = elementLayer[neighbor];
        uint8_t other = pieceLayer[neighbor];
        if (code == CellPolaritySwitch && !isSwitch &&
            removalMarks[other] != RemovalDestroyed) {
            ++flips.Of(own);
            DestroyPiece(removalMarks, other);
        }
        if (isSwitch && (code == CellMagnet || code == CellAntiMagnet)) {
            flips.Of(other) = 1;
            DestroyPiece(removalMarks, own);
        }
    }
    if (flips.Find(NoPiece) != 0)
        flips.Of(NoPiece) = 0;  // cells of no piece never flip
    FlipPieces(flips, mode);
}
