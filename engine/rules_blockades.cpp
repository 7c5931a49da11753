// Blockades and their switch squares swap places on every toggle.
#include "engine/board.h"
#include "engine/rules.h"

void ToggleBlockades(int mode)
{
    for (int cell = 0; cell < cellCount; ++cell) {
        if (IsBlockadeCell(elementLayer[cell])) {
            elementLayer[cell] = CellEmpty;
            pieceLayer[cell] = NoPiece;
            floorLayer[cell] = FloorSwitch;
        } else if (elementLayer[cell] == CellEmpty && floorLayer[cell] == FloorSwitch) {
            // The id stays: a switch square of the level may carry the id of its blockade.
            elementLayer[cell] = CellBlockade;
            floorLayer[cell] = FloorPlain;
        } else {
            continue;
        }
        if (markLayer[cell] == MarkUntouched)
            TouchCell(cell, mode);
    }
}
