// Holes swallow pieces that stand wholly on them; removal of fallen and destroyed pieces.
#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/rules.h"
#include "engine/sound.h"

void RunHoleTest(uint8_t* removalMarks)
{
    // Only a piece with a cell on a hole can end up falling; the other marks the test leaves
    // are never read.
    if (!std::memchr(floorLayer, FloorHole, cellCount))
        return;
    for (int cell = 0; cell < cellCount; ++cell) {
        uint8_t id = pieceLayer[cell];
        if (id == NoPiece)
            continue;
        uint8_t& mark = removalMarks[id];
        if (mark == RemovalUnseen && !IsHoverCell(elementLayer[cell]))
            mark = RemovalFalls;
        if (mark == RemovalFalls && floorLayer[cell] != FloorHole)
            mark = RemovalStays;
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
