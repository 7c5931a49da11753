// Holes swallow pieces that stand wholly on them; removal of fallen and destroyed pieces.
#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/rules.h"
#include "engine/sound.h"

// The hole test over the cells of one piece, in index order: hover cells before its first other
// cell are not looked at.
static void TestPieceOverHoles(uint8_t id, uint8_t* removalMarks)
{
    uint8_t& mark = removalMarks[id];
    int last = std::min(pieceRanges[id].last, cellCount - 1);
    for (int cell = pieceRanges[id].first; cell <= last; ++cell) {
        if (pieceLayer[cell] != id)
            continue;
        if (mark == RemovalUnseen && !IsHoverCell(elementLayer[cell]))
            mark = RemovalFalls;
        if (mark == RemovalFalls && floorLayer[cell] != FloorHole)
            mark = RemovalStays;
    }
}

void RunHoleTest(uint8_t* removalMarks)
{
    // A piece can only fall when its first cell other than a hover cell stands on a hole, so the
    // pieces worth testing have such a cell on a hole. For the others the test would leave 0 or 2,
    // which nothing reads.
    uint8_t tested[PieceIdValues] = {};
    const uint8_t* end = floorLayer + cellCount;
    for (const uint8_t* hole = floorLayer;
         (hole = static_cast<const uint8_t*>(std::memchr(hole, FloorHole, static_cast<size_t>(end - hole))));
         ++hole) {
        int cell = static_cast<int>(hole - floorLayer);
        uint8_t id = pieceLayer[cell];
        if (id == NoPiece || tested[id] || removalMarks[id] != RemovalUnseen || IsHoverCell(elementLayer[cell]))
            continue;
        tested[id] = 1;
        TestPieceOverHoles(id, removalMarks);
    }
}

int RemovePiece(uint8_t id, int mode, int fell)
{
    if (id == NoPiece)
        return 0;
    bool visible = IsVisibleMode(mode);
    int leftSwitch = 0;
    const CellRange cells = pieceRanges[id];
    int last = std::min(cells.last, cellCount - 1);
    for (int cell = cells.first; cell <= last; ++cell) {
        if (pieceLayer[cell] != id)
            continue;
        TouchCell(cell, mode);
        pieceLayer[cell] = NoPiece;
        if (GetCellKind(elementLayer[cell]) == KindHoleCover) {
            floorLayer[cell] = FloorPlain;  // the cover fills the hole under it
            if (visible && fell)
                RequestSound(SoundCover);
        } else if (visible && fell) {
            RequestSound(SoundFall);
        }
        if (floorLayer[cell] == FloorTrap) {
            elementLayer[cell] = CellFrame;
            if (visible)
                RequestSound(SoundTrap);
        } else {
            elementLayer[cell] = CellEmpty;
            if (floorLayer[cell] == FloorSwitch)
                leftSwitch = 1;
        }
    }
    pieceRanges[id] = EmptyCellRange;
    return leftSwitch;
}
