// The number pass of the grid renderer: each piece's move count on the first cell of the piece.

#include <cstdio>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

// Picked per piece in DrawPieceNumber: LargeDigits takes 6 pixels per digit and a tall cell,
// SmallDigits 4 pixels per digit, and PlusMarks draws one plus per 4 pixels of width in place of a
// number that does not fit.
enum NumberSize { LargeDigits, SmallDigits, PlusMarks };

// The loop runs only while n >= 10, so 0 and any negative n count as 1 digit; for 345 it runs
// twice and gives 3.
int CountDigits(int n)
{
    int digits = 1;
    for (; n >= 10; n /= 10) {
        ++digits;
    }
    return digits;
}

// Cells of the same row, from this one rightwards, that carry the id.
int32_t CountRun(const uint8_t* pieces, int32_t k, int32_t j, int32_t columns)
{
    const uint8_t id = pieces[k + j * columns];
    int32_t run = 1;
    // Bounded by columns so that the run never wraps into the next row.
    while (k + run < columns && pieces[k + run + j * columns] == id) {
        ++run;
    }
    return run;
}

// The palette index of the number by the piece's first cell.
int GetNumberColor(uint8_t code, uint8_t id)
{
    // Hover cells take dark blue because their number sits on the white patch that DrawPieceNumber
    // lays first.
    if (GetCellKind(code) == KindHover) {
        return PalDarkBlue;
    }
    if (code == CellIceBlock) {
        return PalBlack;
    }
    if (code == CellMagnet) {
        if (!IsMasterId(id)) {
            return PalDarkGrey;
        }
        // A master magnet takes light cyan, or black when the master colour is light grey.
        return GetMasterColor() == PalLightGrey ? PalBlack : PalLightCyan;
    }
    return PalLightCyan;
}

void DrawPlusMarks(int32_t x, int32_t y, int count, int colorIndex)
{
    const CvPen& pen = pens[colorIndex];
    for (int q = 0; q < count; ++q) {
        DrawPenRange(x, y, 4 * q + 2, 5, 4 * q + 4, 5, pen);
        DrawPenRange(x, y, 4 * q + 3, 4, 4 * q + 3, 6, pen);
    }
}

// Writes the move count n of the piece whose first cell is (k, j).
void DrawPieceNumber(const uint8_t* elements, const uint8_t* pieces, int32_t x0, int32_t y0,
                     int32_t columns, int32_t rows, int32_t k, int32_t j, int n)
{
    const int32_t c = cellSize, b = bevelWidth;
    const int32_t i = k + j * columns;
    const uint8_t id = pieces[i];
    const int32_t x = x0 + k * c, y = y0 + j * c;
    const int digits = CountDigits(n);
    // The width spans the piece's run in this row, less one bevel. For example, with C 13, B 2 and
    // a one-cell run, the width is 11. Then n 7 (1 digit) gets LargeDigits, since 7 >= 6. n 42 (2
    // digits) fails 7 >= 12 but passes 8 >= 8, so it gets SmallDigits. n 123 gets PlusMarks with
    // (11 - 3) / 4 = 2 marks.
    const int32_t width = c * CountRun(pieces, k, j, columns) - b;
    // Large digits need room below in a small cell: the last row, or a cell below of the same
    // piece. Short-circuiting means the cell below is read only when j is not the last row.
    const bool tall = c >= 13 || j == rows - 1 || pieces[i + columns] == id;
    NumberSize size = PlusMarks;
    if (width - 4 >= 6 * digits && tall) {
        size = LargeDigits;
    } else if (width - 3 >= 4 * digits) {
        size = SmallDigits;
    }
    const int marks = size == PlusMarks && width - 3 > 0 ? (width - 3) / 4 : 0;
    const int color = GetNumberColor(elements[i], id);
    // The white patch matches the box of the chosen size, so the dark blue number stays readable.
    if (GetCellKind(elements[i]) == KindHover) {
        const CvBrush& white = brushes[PalWhite];
        switch (size) {
        case LargeDigits: FillCellRange(x, y, 2, 1, 2 + 6 * digits, 9, white); break;
        case SmallDigits: FillCellRange(x, y, 1, 2, 1 + 4 * digits, 8, white); break;
        case PlusMarks: FillCellRange(x, y, 1, 3, 1 + 4 * marks, 9, white); break;
        }
    }
    // Twelve bytes hold any int with its sign and the terminator.
    char text[12];
    std::snprintf(text, sizeof text, "%i", n);
    switch (size) {
    case LargeDigits: DrawBitmapText(text, x + 3, y + 1, palette[color], 0, 0); break;
    case SmallDigits: DrawBitmapText(text, x + 2, y + 3, palette[color], -1, 0); break;
    case PlusMarks: DrawPlusMarks(x, y, marks, color); break;
    }
}

}  // namespace

void DrawPieceNumbers(const uint8_t* elements, const uint8_t* pieces, int32_t x0, int32_t y0,
                      int32_t columns, int32_t rows, int32_t partial)
{
    if (!pieces || !UpNumberDisplay() || !IsBoardScreen()) {
        return;
    }
    // Indexed by id. Each piece is handled only at its first cell in row-major order, its topmost,
    // then leftmost, cell.
    bool considered[PieceIdValues] = {};
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t k = 0; k < columns; ++k) {
            const int32_t i = k + j * columns;
            const uint8_t id = pieces[i];
            if (!IsPieceId(id) || considered[id]) {
                continue;
            }
            // Set before the partial check, so that a later marked cell of the same piece never
            // writes the number in the wrong place.
            considered[id] = true;
            // An unchanged first cell still shows the piece's number.
            if (partial && GetCellMark(i) == MarkUntouched) {
                continue;
            }
            const int n = pieceMoveCount[id];
            // Pieces that have not moved get no number.
            if (n != 0) {
                DrawPieceNumber(elements, pieces, x0, y0, columns, rows, k, j, n);
            }
        }
    }
}
