#pragma once
// The window layout: display scale, centred design area, board, status and panel areas, button
// positions and the level overview's geometry, for a client size. The areas themselves live in
// render/view_areas.h, which all drawing reads.

#include <cstdint>

// One cell of the level overview's n × n grid (n = gridSize) in pixels, and the cell size of the
// level thumbnails (at least 4). Written only by ComputeLevelGridLayout.
extern uint16_t gridCellWidth;
extern uint16_t gridCellHeight;
extern uint8_t gridThumbCell;

// Lays everything out for a client area of `width` × `height` pixels (smaller sizes count as
// 640 × 480) and redraws the current screen. At start-up and after every change of the client
// size; a game must be current.
void LayoutWindow(int width, int height);

// The same without the redraw: the scale, the areas, the overview and the buttons. For
// LayoutWindow and for tests.
void ComputeWindowLayout(int width, int height);

// The overview grid for the current board area and gridSize. Nothing while gridSize is not set.
void ComputeLevelGridLayout();
