#pragma once
// The floor square painter: under a board's cells (from the floor layer) and, through the cell
// painter table, for the floor codes that pictures and raw level maps hold in their element map.

#include <cstdint>

// Draws the FloorCode `floor` of the cell at (x, y). `code` is what stands on the square: 0x20
// draws the bare square, anything else only the small mark shown with "view hidden" on. Codes
// whose low four bits name no floor draw nothing.
void DrawFloorSquare(int32_t x, int32_t y, int32_t floor, int32_t code);
