#pragma once
// The display scale and the screen areas. The window layout writes them for every client size;
// all drawing reads them. Until the first layout they hold the values of a 640 x 480 client.

#include <cstdint>

#include "platform/canvas/canvas.h"

// The design area is 640 x 480 design units; a design unit is windowScale pixels.
constexpr int designWidth = 640;
constexpr int designHeight = 480;

// Display scale s, 1 and up.
extern uint8_t windowScale;

// Client pixels of the centred 640s x 480s area's top-left corner.
extern int32_t originX;
extern int32_t originY;

// {0, 0, client width, client height}.
extern CvRect windowArea;

// {0, 0, w - 140s, h - 40s}: the board; its right edge is where the button panel begins.
extern CvRect boardArea;

// The status box at the lower right.
extern CvRect statusArea;

// The right panel below the level buttons.
extern CvRect panelArea;

// Client pixels of the top-left cell of the current level's board: (51s, 21s).
constexpr int boardOriginX = 51;
constexpr int boardOriginY = 21;
