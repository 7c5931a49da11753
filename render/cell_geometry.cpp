#include "render/cell_geometry.h"

#include <algorithm>

#include "engine/board.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"

uint8_t cellSize = 16;
uint8_t bevelWidth = 3;
uint8_t innerSize = 13;

// The cell size is kept in 8 bits; a tiny board in a huge window would wrap to a nonsense size,
// so it is held at the largest size the byte can hold instead.
static uint8_t ClampCellSize(int cell)
{
    return uint8_t(std::clamp(cell, 1, 255));
}

static void DeriveBevelAndInner()
{
    bevelWidth = uint8_t((cellSize - 1) / 5);
    innerSize = uint8_t(cellSize - bevelWidth);
}

void SetCellGeometry(int cell)
{
    cellSize = ClampCellSize(cell);
    DeriveBevelAndInner();
}

void ComputeCellSize()
{
    // A board without cells has no size to fit; counting it as one cell keeps the divisions sound.
    int w = std::max<int>(boardWidth, 1);
    int h = std::max<int>(boardHeight, 1);
    int s = windowScale;
    int cell;
    if (windowArea.right == designWidth && windowArea.bottom == designHeight) {
        cell = std::min(400 / w + 1, 400 / h + 1);
        if (cell * h > 418)  // only the height is corrected
            --cell;
    } else {
        cell = std::min((boardArea.right - 55 * s) / w, (boardArea.bottom - 22 * s) / h);
    }
    cellSize = ClampCellSize(cell);
    CallUpdateTeleporterState();
    DeriveBevelAndInner();
}
