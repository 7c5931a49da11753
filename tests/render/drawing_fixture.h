#pragma once
// Drawing set up for a client size as the program would have it: scale and areas as the window
// layout computes them, the back buffer, palette and fonts, and every hook cleared. Invalidated
// rectangles are recorded.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"

// Lays out the areas for a w x h client (w, h at least 640 x 480 count as such for the scale),
// makes or resizes the back buffer to w x h and fills it black, clears renderHooks and the
// engine's upward table and the recorded invalidations.
void StartDrawingForTest(int clientWidth, int clientHeight);

// Drawing for a 640 x 480 client with the back buffer dark grey and cells of `cell` pixels: the
// sheet on which painter tests set out cells apart from each other.
void StartCellSheet(int cell);

// Rectangles passed to the window's invalidation since StartDrawingForTest.
extern std::vector<CvRect> invalidatedRects;

// A surface of its own, destroyed with it.
using Picture = std::unique_ptr<CvSurface, void (*)(CvSurface*)>;

// The back buffer's colour at (x, y) without the top byte.
uint32_t PixelAt(int x, int y);

// A copy of the back buffer's w x h pixels from (x, y), for a golden picture.
Picture CropBackBuffer(int x, int y, int w, int h);
