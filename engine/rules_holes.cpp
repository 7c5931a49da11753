// Holes swallow pieces that stand wholly on them; removal of fallen and destroyed pieces.
#include "engine/board.h"
#include "engine/rules.h"
#include "engine/sound.h"

void RunHoleTest(uint8_t* removalMarks)
{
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
    for (int cell = 0; cell < cellCount; ++cell) {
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
    return leftSwitch;
}
