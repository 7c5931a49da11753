#pragma once
// The grid renderer: boards, help boards, level thumbnails and block-letter pictures are drawn
// cell by cell through the cell painters, with floor squares, ankhs and, on the board, the move
// count of every piece.

#include <cstdint>

#include "platform/canvas/canvas.h"

// Draws columns x rows cells, the cell in column k and row j at (x0 + k * C, y0 + j * C) with the
// cell geometry the caller has set (and, for centred screens, the window origin). `elements` is
// required; `pieces` and `floors` may be null (pictures, help boards and thumbnails keep their
// floor squares in the element map). A nonzero `partial` draws only the cells whose mark is not 0
// and first clears each of them to the board background; it reads the current board's mark layer,
// so it is only for the current board's layers. A full redraw leaves cells with nothing to draw as
// they were: the caller fills the area first. Each layer holds columns x rows bytes, row-major.
// Invalidates nothing.
// Grids are at most this many cells wide and high (boards and pictures have 8-bit sizes); a
// larger grid draws nothing.
constexpr int32_t maxGridSide = 255;

void DrawCellGrid(const uint8_t* elements, const uint8_t* pieces, const uint8_t* floors,
                  int32_t x0, int32_t y0, int32_t columns, int32_t rows, int32_t partial);

// Fills `area` with `brush` except the cells of that grid (as DrawCellGrid takes it) which a full
// DrawCellGrid will paint over entirely, so that the background goes once under a full redraw.
// Invalidates nothing.
void FillGridBackground(const uint8_t* elements, const uint8_t* pieces, int32_t x0, int32_t y0,
                        int32_t columns, int32_t rows, const CvRect& area, const CvBrush& brush);

// The move count of every piece written on its first cell; part of DrawCellGrid, drawn only with
// "number display" on, a piece layer and the main or replay screen on show.
void DrawPieceNumbers(const uint8_t* elements, const uint8_t* pieces, int32_t x0, int32_t y0,
                      int32_t columns, int32_t rows, int32_t partial);

// True while the main or the replay screen is on show: the screens of the current board.
bool IsBoardScreen();

// The mark of cell `index` of the current board for a partial redraw; 0 for a cell outside it.
uint8_t GetCellMark(int32_t index);
