#include "render/startup.h"

#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"

bool StartRendering(int clientWidth, int clientHeight)
{
    LoadFontBitmaps();
    CreatePatternBrushes();
    if (!CreateBackBuffer(clientWidth, clientHeight))
        return false;
    CreatePaletteObjects();
    CreateNormalPieceBrush(GetNormalColor());
    return true;
}

static int GetDisplayScale()
{
    return windowScale;
}

static int GetCellSize()
{
    return cellSize;
}

void FillEngineDrawingUpcalls()
{
    upcalls.displayScale = GetDisplayScale;
    upcalls.cellSize = GetCellSize;
}
