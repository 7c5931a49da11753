/*
 * Marks pieces for destruction and changed cells for repaint.
 */
#include "engine/board.h"
#include "engine/rules.h"

void DestroyPiece(uint8_t* removalMarks, uint8_t id)
{
    if (id != NoPiece)
        removalMarks[id] = RemovalDestroyed;
}

void TouchCell(int cell, int mode)
{
    // Otherwise only an untouched cell gets MarkRedraw, so existing marks survive.
    if (IsVisibleMode(mode))
        InvalidateCell(cell);
    else if (markLayer[cell] == MarkUntouched)
        SetMark(cell, MarkRedraw);
}
