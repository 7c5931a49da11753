/*
 * Sets up the drawing state that the render tests share: it lays out the view areas for a client
 * size as the window layout would, makes or resizes the one back buffer and clears it, resets
 * every hook and routes the window's invalidations into invalidatedRects. The remaining helpers
 * read pixels from that buffer or copy regions of it.
 */
#include "drawing_fixture.h"

#include <algorithm>

#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/startup.h"
#include "render/view_areas.h"

std::vector<CvRect> invalidatedRects;

static void RecordInvalidation(int left, int top, int right, int bottom)
{
    invalidatedRects.push_back({left, top, right, bottom});
}

static void LayOutAreas(int w, int h)
{
    // Clamping first keeps the scale at least 1 and both origins non-negative for a client smaller
    // than the design size.
    w = std::max(w, designWidth);
    h = std::max(h, designHeight);
    int s = std::max(1, std::min(w / designWidth, h / designHeight));
    windowScale = uint8_t(s);
    originX = (w - designWidth * s) / 2;
    originY = (h - designHeight * s) / 2;
    windowArea = {0, 0, w, h};
    boardArea = {0, 0, w - 140 * s, h - 40 * s};
    statusArea = {w / 2, boardArea.bottom + 4 * s, w - 4 * s, h - 4 * s};
    panelArea = {boardArea.right + 5 * s, 90 * s, w - 5 * s, 440 * s};
}

void StartDrawingForTest(int clientWidth, int clientHeight)
{
    // Tests share these globals, so hooks and invalidations left by an earlier test are cleared
    // before anything draws.
    renderHooks = {};
    upcalls = {};
    upcalls.invalidateRect = RecordInvalidation;
    invalidatedRects.clear();
    LayOutAreas(clientWidth, clientHeight);
    // The back buffer outlives each test: it is made once and resized on later calls.
    if (!backBuffer)
        StartRendering(clientWidth, clientHeight);
    else
        ResizeBackBuffer(clientWidth, clientHeight);
    CreateNormalPieceBrush(GetNormalColor());
    InitButtonTable();
    CvSetWindowOrigin(backBuffer, 0, 0);
    CvResetClip(backBuffer);
    CvFillRect(backBuffer, {0, 0, clientWidth, clientHeight}, brushes[PalBlack]);
}

void StartCellSheet(int cell)
{
    StartDrawingForTest(640, 480);
    CvFillRect(backBuffer, {0, 0, 640, 480}, brushes[PalDarkGrey]);
    SetCellGeometry(cell);
}

uint32_t PixelAt(int x, int y)
{
    return CvGetPixel(backBuffer, x, y) & 0xFFFFFF;
}

Picture CropBackBuffer(int x, int y, int w, int h)
{
    Picture crop(CvCreateSurface(w, h), CvDestroySurface);
    CvBlit(crop.get(), 0, 0, w, h, backBuffer, x, y, CvRopSrcCopy);
    return crop;
}
