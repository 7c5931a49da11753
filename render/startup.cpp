/*
 * StartRendering keeps the order the palette needs: the pattern brushes before the back buffer,
 * and the palette objects after it. FillEngineDrawingUpcalls hands the engine the drawing routines
 * and two getters.
 */
#include "render/startup.h"

#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/key_strip.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"

bool StartRendering(int clientWidth, int clientHeight)
{
    LoadFontBitmaps();
    LoadKeyStripLabel();
    CreatePatternBrushes();
    // On failure it returns before CreatePaletteObjects, which needs the back buffer.
    if (!CreateBackBuffer(clientWidth, clientHeight))
        return false;
    CreatePaletteObjects();
    CreateNormalPieceBrush(GetNormalColor());
    return true;
}

// The upcall slot takes a function. Reading windowScale on each call lets the engine see later
// layout changes.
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
    upcalls.redrawBoardArea = RedrawBoardArea;
    upcalls.drawMoveStatus = DrawMoveStatus;
    upcalls.setButtonState = SetButtonState;
    upcalls.displayScale = GetDisplayScale;
    upcalls.cellSize = GetCellSize;
}
