// Floor squares: a coloured square inside the cell, smaller when something stands on it.

#include "render/floor_painters.h"

#include "engine/board.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/element_painters.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

struct FloorLook {
    int color;    // palette index of the square, or masterFloor
    int quarter;  // palette index of the two-tone quarters, or noQuarters
};

constexpr int masterFloor = -1;
constexpr int noQuarters = -1;
constexpr int noFloor = -2;

// Looks by the low four bits of the floor code; the others are invalid codes that never reach
// the painter, and draw nothing should one come.
constexpr FloorLook floorLooks[16] = {
    {noFloor, noQuarters},           // 0 plain floor
    {masterFloor, noQuarters},       // 1 '!' destination
    {noFloor, noQuarters},           // 2 invalid
    {PalTeal, noQuarters},           // 3 '#' water
    {PalWhite, noQuarters},          // 4 '$' ice
    {PalOrange, noQuarters},         // 5 '%' glue
    {PalYellow, noQuarters},         // 6 '&' blockade switch
    {PalDarkGreen, noQuarters},      // 7 ''' trap
    {PalBlack, noQuarters},          // 8 '(' hole
    {PalLightBlue, PalLightCyan},    // 9 ')' magnet square
    {PalPurple, PalMagenta},         // 10 '*' anti-magnet square
    {noFloor, noQuarters},           // 11..15 invalid
    {noFloor, noQuarters},
    {noFloor, noQuarters},
    {noFloor, noQuarters},
    {noFloor, noQuarters},
};

}  // namespace

void DrawFloorSquare(int32_t x, int32_t y, int32_t floor, int32_t code)
{
    const FloorLook& look = floorLooks[floor & 15];
    if (look.color == noFloor) {
        return;
    }
    const int color = look.color == masterFloor ? GetMasterColorIndex() : look.color;
    const bool bare = code == CellEmpty;
    const int i = innerSize;
    int first, last;
    if (bare) {
        first = bevelWidth;
        last = i - 1;
        if ((floor & 15) == (FloorHole & 15) && GetBlackBackground()) {
            // A light grey frame keeps the black hole visible on the black background.
            FillCellRange(x, y, first, first, last, last, brushes[PalLightGrey]);
            ++first;
            --last;
        }
    } else {
        if (!GetViewHidden()) {
            return;
        }
        const int d = (cellSize - 1) / 3;
        first = d;
        last = i - d - 1;
        if ((floor & 15) == (FloorIce & 15) && code == CellIceBlock) {
            // White ice under the white ice block gets a black edge.
            FillCellRange(x, y, first, first, last, last, brushes[PalBlack]);
            ++first;
            --last;
        }
    }
    FillCellRange(x, y, first, first, last, last, brushes[color]);
    if (look.quarter != noQuarters) {
        DrawTwoToneCell(0, look.quarter, x + first, y + first, bare ? 1 : 2);
    }
}
