// Cells left in a shift: traps spring, blockade switches toggle.
#include "engine/board.h"
#include "engine/rules.h"
#include "engine/sound.h"

void ApplyVacatedCellRules(int cell, uint8_t leftCode, ResolveCall* call)
{
    // Hover blocks float over traps and switches without touching them.
    if (IsHoverCell(leftCode))
        return;
    if (floorLayer[cell] == FloorTrap) {
        elementLayer[cell] = CellFrame;
        call->changed = true;
        TouchCell(cell, call->mode);
        if (IsVisibleMode(call->mode))
            RequestSound(SoundTrap);
    } else if (floorLayer[cell] == FloorSwitch) {
        call->toggle = true;
    }
}
