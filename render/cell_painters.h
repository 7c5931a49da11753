#pragma once
// The painters of single cells: the table that picks a painter by cell code, the sixteen
// connection shapes, the bevel strips and the shades of master pieces. Every painter draws one
// cell into the back buffer at the pixel (x, y) of its top-left corner with the current cell
// geometry (cellSize C, bevelWidth B, innerSize I) and invalidates nothing.

#include <array>
#include <cstdint>

#include "platform/canvas/canvas.h"

// 1 while the cell being painted takes the master shades for its strips. The grid renderer clears
// it before every painter call; some painters set it from cellIsMaster.
extern int32_t useMasterShade;
// 1 while the cell being painted belongs to a master piece; set by the grid renderer.
extern int32_t cellIsMaster;

// Paints one cell: (x, y) its top-left pixel, `code` its CellCode, `pieceId` its PieceId (0x20
// when the caller has no piece layer).
using CellPainter = void (*)(int32_t x, int32_t y, int32_t code, int32_t pieceId);

// Painters of the codes 0x10..0xFF at [code - 0x10]; null for the codes that are not drawn.
constexpr int CellPainterCount = 240;
extern const std::array<CellPainter, CellPainterCount> cellPainters;

// The painter of `code`, or null when the code is not drawn (also below 0x10).
CellPainter FindCellPainter(int code);

// Paints one connection shape with the outline pen and face brush given; `solid` (the
// solid-corner variants) leaves out the inner-corner marks.
using ShapePainter = void (*)(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                              int32_t solid);

// Shape painters indexed by the connection mask (1 left, 2 right, 4 up, 8 down).
extern const ShapePainter shapePainters[16];

// Palette indices of the master shades for the current master colour.
int GetMasterLightShade();
int GetMasterDarkShade();

// Palette indices of the strips: light below the face, dark to its right; both follow
// useMasterShade and the black background.
int GetLightShade();
int GetDarkShade();

// The master colour as a palette index; a stored value beyond the palette counts as the default.
int GetMasterColorIndex();

// The light bottom and dark right strip of the cell at (x, y); of `mask` only the bits on the
// strip's ends count (left and right for the bottom strip, up and down for the right one).
void DrawBottomBevel(int32_t mask, int32_t x, int32_t y);
void DrawRightBevel(int32_t mask, int32_t x, int32_t y);

// The cell without joins: bordered face and both strips. The base of most element painters.
void DrawBlockCell(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y);

// The face over the whole cell with the inner corner at the bottom right unless `solid`.
void DrawCellToCorner(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                      int32_t solid);

// The CellPainter of the kind-coded cells (barriers, standard pieces, frames, eliminators, hover
// blocks, ankh cells, sliders, hole covers, blockades).
void DrawPieceCell(int32_t x, int32_t y, int32_t code, int32_t pieceId);

// True when DrawPieceCell paints every pixel of the cell for `code` (a piece code it accepts),
// so that a full redraw need not fill the background under it.
bool PieceCellCoversCell(int32_t code);

// The yellow rails of sliders; `mask` gives the joined ends.
void DrawHorizontalBar(int32_t x, int32_t y, int32_t mask);
void DrawVerticalBar(int32_t x, int32_t y, int32_t mask);

// ---- Drawing helpers shared by the painters --------------------------------------------------
// Cell-relative, ranges inclusive: columns c0..c1 and rows r0..r1 of the cell at (x, y).

// Fills the range with `brush`; a reversed range fills its mirror, as the rectangle fill does.
void FillCellRange(int32_t x, int32_t y, int c0, int r0, int c1, int r1, const CvBrush& brush);

// A one-pixel line in the colour of `pen` along a row (r0 == r1) or a column; an empty range
// draws nothing.
void DrawPenRange(int32_t x, int32_t y, int c0, int r0, int c1, int r1, const CvPen& pen);
