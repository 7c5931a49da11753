// The sixteen connection shapes. Joined sides get no edge and no strip, and the face runs on to
// the cell edge there; the marks stand at corners whose diagonal neighbour is not of the piece.

#include "engine/board.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"

namespace {

// The corner pixel at the top left, where the neighbour across the corner is not of the piece.
void DrawUpperLeftMark(const CvPen& pen, int32_t x, int32_t y, int32_t solid)
{
    if (!solid) {
        // The mark is a single pixel at column 0, row 0. It is drawn after the face fill, which
        // covers that pixel in the shapes that join both left and up, so it puts back the corner
        // of the border.
        DrawPenRange(x, y, 0, 0, 0, 0, pen);
    }
}

// The short top line at the upper right corner.
void DrawUpperRightMark(const CvPen& pen, int32_t x, int32_t y, int32_t solid)
{
    if (!solid) {
        // This runs along row 0 from column I-1 to C-1, the part of the top edge that the face
        // reaches only when the piece joins right. For example, with C 20 and I 16 it draws
        // columns 15 to 19.
        DrawPenRange(x, y, innerSize - 1, 0, cellSize - 1, 0, pen);
    }
}

// The short left line at the lower left corner.
void DrawLowerLeftMark(const CvPen& pen, int32_t x, int32_t y, int32_t solid)
{
    if (!solid) {
        // This mirrors the upper-right mark down column 0, rows I-1 to C-1, the stretch of the
        // left edge that a downward join lets the face fill.
        DrawPenRange(x, y, 0, innerSize - 1, 0, cellSize - 1, pen);
    }
}

// With a zero bevelWidth no strip is drawn, so the cell shows only its face and border. Of the
// mask, only the up and down bits reach the right strip.
void DrawStripRight(int32_t mask, int32_t x, int32_t y)
{
    if (bevelWidth > 0) {
        DrawRightBevel(mask, x, y);
    }
}

void DrawStripBottom(int32_t mask, int32_t x, int32_t y)
{
    if (bevelWidth > 0) {
        DrawBottomBevel(mask, x, y);
    }
}

void DrawShapeNone(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    DrawBlockCell(pen, brush, x, y);
}

void DrawShapeLeft(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int i = innerSize;
    FillCellRange(x, y, 0, 0, i - 1, i - 1, brush);
    DrawPenRange(x, y, 0, 0, i - 1, 0, pen);
    DrawPenRange(x, y, 0, i - 1, i - 1, i - 1, pen);
    DrawPenRange(x, y, i - 1, 0, i - 1, i - 1, pen);
    // Mask 0 keeps the right strip clear of the cell's top and bottom edges. JoinLeft on the
    // bottom strip lets it run out to the joined left edge.
    DrawStripRight(0, x, y);
    DrawStripBottom(JoinLeft, x, y);
}

void DrawShapeRight(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int c = cellSize, i = innerSize;
    // The face spans columns 0 to C-1, over the place of the right strip, which is why no right
    // strip is drawn.
    FillCellRange(x, y, 0, 0, c - 1, i - 1, brush);
    DrawPenRange(x, y, 0, 0, 0, i - 1, pen);
    DrawPenRange(x, y, 0, 0, c - 1, 0, pen);
    DrawPenRange(x, y, 0, i - 1, c - 1, i - 1, pen);
    DrawStripBottom(JoinRight, x, y);
}

void DrawShapeLeftRight(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int c = cellSize, i = innerSize;
    // Rows 0 and I-1 are left out of the fill because the two pen lines below take them.
    FillCellRange(x, y, 0, 1, c - 1, i - 2, brush);
    DrawPenRange(x, y, 0, 0, c - 1, 0, pen);
    DrawPenRange(x, y, 0, i - 1, c - 1, i - 1, pen);
    DrawStripBottom(JoinLeft | JoinRight, x, y);
}

void DrawShapeUp(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int i = innerSize;
    // The top row is drawn with the border and then covered by the face but for its two ends.
    DrawPenRange(x, y, 0, 0, i - 1, 0, pen);
    FillCellRange(x, y, 1, 0, i - 2, i - 2, brush);
    DrawPenRange(x, y, 0, 0, 0, i - 1, pen);
    DrawPenRange(x, y, i - 1, 0, i - 1, i - 1, pen);
    DrawPenRange(x, y, 0, i - 1, i - 1, i - 1, pen);
    // JoinUp carries the right strip up to the cell's top edge, where the neighbour above
    // continues it. The bottom strip keeps both its ends closed.
    DrawStripRight(JoinUp, x, y);
    DrawStripBottom(0, x, y);
}

void DrawShapeLeftUp(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t solid)
{
    const int i = innerSize;
    FillCellRange(x, y, 0, 0, i - 1, i - 1, brush);
    DrawPenRange(x, y, i - 1, 0, i - 1, i - 1, pen);
    DrawPenRange(x, y, 0, i - 1, i - 1, i - 1, pen);
    // The mark is drawn after the fill, because the fill covers pixel (0, 0).
    DrawUpperLeftMark(pen, x, y, solid);
    DrawStripRight(JoinUp, x, y);
    DrawStripBottom(JoinLeft, x, y);
}

void DrawShapeRightUp(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t solid)
{
    const int c = cellSize, i = innerSize;
    FillCellRange(x, y, 0, 0, c - 1, i - 1, brush);
    DrawPenRange(x, y, 0, 0, 0, i - 1, pen);
    DrawPenRange(x, y, 0, i - 1, c - 1, i - 1, pen);
    // There is no right strip: the face covers columns up to C-1, and the upper-right mark closes
    // the top edge beyond the inner square.
    DrawUpperRightMark(pen, x, y, solid);
    DrawStripBottom(JoinRight, x, y);
}

void DrawShapeLeftRightUp(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                          int32_t solid)
{
    const int c = cellSize, i = innerSize;
    // The fill stops at row I-2, leaving row I-1 for the bottom border line.
    FillCellRange(x, y, 0, 0, c - 1, i - 2, brush);
    DrawPenRange(x, y, 0, i - 1, c - 1, i - 1, pen);
    DrawUpperLeftMark(pen, x, y, solid);
    DrawUpperRightMark(pen, x, y, solid);
    DrawStripBottom(JoinLeft | JoinRight, x, y);
}

void DrawShapeDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int c = cellSize, i = innerSize;
    // The face runs down to row C-1 over the place of the bottom strip, so only the right strip is
    // drawn.
    FillCellRange(x, y, 0, 0, i - 1, c - 1, brush);
    DrawPenRange(x, y, 0, 0, i - 1, 0, pen);
    DrawPenRange(x, y, 0, 0, 0, c - 1, pen);
    DrawPenRange(x, y, i - 1, 0, i - 1, c - 1, pen);
    DrawStripRight(JoinDown, x, y);
}

void DrawShapeLeftDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                       int32_t solid)
{
    const int c = cellSize, i = innerSize;
    FillCellRange(x, y, 0, 0, i - 1, c - 1, brush);
    DrawPenRange(x, y, 0, 0, i - 1, 0, pen);
    DrawPenRange(x, y, i - 1, 0, i - 1, c - 1, pen);
    DrawLowerLeftMark(pen, x, y, solid);
    DrawStripRight(JoinDown, x, y);
}

void DrawShapeRightDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                        int32_t solid)
{
    const int c = cellSize;
    // DrawCellToCorner lays the face over the whole cell, with its inner corner, so no strip call
    // is needed. The left and top borders are then drawn over that face.
    DrawCellToCorner(pen, brush, x, y, solid);
    DrawPenRange(x, y, 0, 0, 0, c - 1, pen);
    DrawPenRange(x, y, 0, 0, c - 1, 0, pen);
}

void DrawShapeLeftRightDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                            int32_t solid)
{
    // Only the top edge is unjoined. The lower-left mark then closes the left edge below the inner
    // square.
    DrawCellToCorner(pen, brush, x, y, solid);
    DrawPenRange(x, y, 0, 0, cellSize - 1, 0, pen);
    DrawLowerLeftMark(pen, x, y, solid);
}

void DrawShapeUpDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t)
{
    const int c = cellSize, i = innerSize;
    // Columns 0 and I-1 are kept out of the fill for the two side borders.
    FillCellRange(x, y, 1, 0, i - 2, c - 1, brush);
    DrawPenRange(x, y, 0, 0, 0, c - 1, pen);
    DrawPenRange(x, y, i - 1, 0, i - 1, c - 1, pen);
    DrawStripRight(JoinUp | JoinDown, x, y);
}

void DrawShapeLeftUpDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                         int32_t solid)
{
    const int c = cellSize, i = innerSize;
    // The fill stops at column I-2, and the pen line at column I-1 is the only border.
    FillCellRange(x, y, 0, 0, i - 2, c - 1, brush);
    DrawPenRange(x, y, i - 1, 0, i - 1, c - 1, pen);
    DrawUpperLeftMark(pen, x, y, solid);
    DrawLowerLeftMark(pen, x, y, solid);
    DrawStripRight(JoinUp | JoinDown, x, y);
}

void DrawShapeRightUpDown(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                          int32_t solid)
{
    // The left edge is the only border line here. The upper-right mark closes the top edge beyond
    // the inner square.
    DrawCellToCorner(pen, brush, x, y, solid);
    DrawPenRange(x, y, 0, 0, 0, cellSize - 1, pen);
    DrawUpperRightMark(pen, x, y, solid);
}

void DrawShapeAll(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y, int32_t solid)
{
    // With all four sides joined there are no border lines. Three corners get marks, and the
    // fourth, at the bottom right, gets DrawCellToCorner's inner corner.
    DrawCellToCorner(pen, brush, x, y, solid);
    DrawUpperLeftMark(pen, x, y, solid);
    DrawUpperRightMark(pen, x, y, solid);
    DrawLowerLeftMark(pen, x, y, solid);
}

}  // namespace

// The table is indexed directly by the connection mask, so the mask must stay within 0..15. For
// example, left and down give 1 | 8 = 9, which selects DrawShapeLeftDown.
const ShapePainter shapePainters[16] = {
    DrawShapeNone,            //  0 no joins: the block cell
    DrawShapeLeft,            //  1 left
    DrawShapeRight,           //  2 right
    DrawShapeLeftRight,       //  3 left, right
    DrawShapeUp,              //  4 up
    DrawShapeLeftUp,          //  5 left, up
    DrawShapeRightUp,         //  6 right, up
    DrawShapeLeftRightUp,     //  7 left, right, up
    DrawShapeDown,            //  8 down
    DrawShapeLeftDown,        //  9 left, down
    DrawShapeRightDown,       // 10 right, down
    DrawShapeLeftRightDown,   // 11 left, right, down
    DrawShapeUpDown,          // 12 up, down
    DrawShapeLeftUpDown,      // 13 left, up, down
    DrawShapeRightUpDown,     // 14 right, up, down
    DrawShapeAll,             // 15 all four
};
