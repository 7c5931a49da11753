// The cell pass of the grid renderer: the code to paint, master cells, floor squares and ankhs.

#include "render/grid.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/element_painters.h"
#include "render/floor_painters.h"
#include "render/palette.h"
#include "render/primitives.h"

namespace {

// Codes from which the ankh is drawn over the cell.
constexpr uint8_t firstAnkhCode = 0xA0;
constexpr uint8_t lastAnkhCode = 0xAE;

// The keystone is drawn as a standard cell joined to the neighbours of its own piece.
uint8_t GetKeystoneCode(const uint8_t* pieces, int32_t k, int32_t j, int32_t columns,
                        int32_t rows)
{
    uint8_t mask = 0;
    if (pieces) {
        const int32_t i = k + j * columns;
        const uint8_t id = pieces[i];
        if (k > 0 && pieces[i - 1] == id) mask |= JoinLeft;
        if (k < columns - 1 && pieces[i + 1] == id) mask |= JoinRight;
        if (j > 0 && pieces[i - columns] == id) mask |= JoinUp;
        if (j < rows - 1 && pieces[i + columns] == id) mask |= JoinDown;
    }
    return static_cast<uint8_t>(KindStandard << 4 | mask);
}

}  // namespace

bool IsBoardScreen()
{
    const int screen = UpScreen();
    return screen == ScreenMain || screen == ScreenReplay;
}

namespace {

// A solved board on the main and replay screens shows its master pieces gone.
bool AreMastersHidden()
{
    return levelSolved && IsBoardScreen();
}

// Paints one cell of a master piece in the master colour. False when the cell stays unpainted.
bool PaintMasterCell(CellPainter painter, int32_t x, int32_t y, uint8_t code, uint8_t id)
{
    if (AreMastersHidden()) {
        return false;
    }
    const CvBrush normal = normalPieceBrush;
    normalPieceBrush = brushes[GetMasterColorIndex()];
    painter(x, y, code, id);
    normalPieceBrush = normal;
    return true;
}

// The code the cell is painted with: the keystone is painted as the standard cell it joins.
uint8_t GetPaintedCode(const uint8_t* elements, const uint8_t* pieces, int32_t k, int32_t j,
                       int32_t columns, int32_t rows)
{
    const uint8_t code = elements[k + j * columns];
    return code == CellKeystone ? GetKeystoneCode(pieces, k, j, columns, rows) : code;
}

CellPainter GetPainter(uint8_t code)
{
    return code == CellEmpty ? nullptr : FindCellPainter(code);
}

// True when the cell's painter will overwrite every pixel of the cell in a full redraw.
bool IsCellCovered(const uint8_t* elements, const uint8_t* pieces, int32_t k, int32_t j,
                   int32_t columns, int32_t rows)
{
    const uint8_t code = GetPaintedCode(elements, pieces, k, j, columns, rows);
    if (GetPainter(code) != DrawPieceCell || !PieceCellCoversCell(code)) {
        return false;
    }
    return !(pieces && IsMasterId(pieces[k + j * columns]) && AreMastersHidden());
}

void DrawGridCell(const uint8_t* elements, const uint8_t* pieces, const uint8_t* floors,
                  int32_t k, int32_t j, int32_t x, int32_t y, int32_t columns, int32_t rows)
{
    const int32_t i = k + j * columns;
    const uint8_t code = GetPaintedCode(elements, pieces, k, j, columns, rows);
    bool ankh = elements[i] == CellKeystone || (code >= firstAnkhCode && code <= lastAnkhCode);
    const uint8_t id = pieces ? pieces[i] : NoPiece;
    const CellPainter painter = GetPainter(code);
    if (painter) {
        useMasterShade = 0;
        cellIsMaster = pieces && IsMasterId(id);
        if (!cellIsMaster) {
            painter(x, y, code, id);
        } else if (!PaintMasterCell(painter, x, y, code, id)) {
            ankh = false;
        }
    }
    if (floors && floors[i] != FloorPlain) {
        DrawFloorSquare(x, y, floors[i], code);
    }
    if (ankh) {
        DrawAnkh(x, y);
    }
}

}  // namespace

uint8_t GetCellMark(int32_t index)
{
    if (!markLayer || index < 0 || index >= cellCount) {
        return MarkUntouched;
    }
    return markLayer[index];
}

void DrawCellGrid(const uint8_t* elements, const uint8_t* pieces, const uint8_t* floors,
                  int32_t x0, int32_t y0, int32_t columns, int32_t rows, int32_t partial)
{
    if (!elements || columns <= 0 || rows <= 0 || columns > maxGridSide || rows > maxGridSide) {
        return;
    }
    const int32_t c = cellSize;
    const CvBrush& background = brushes[GetBoardBackground()];
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t k = 0; k < columns; ++k) {
            const int32_t x = x0 + k * c;
            const int32_t y = y0 + j * c;
            if (partial) {
                if (GetCellMark(k + j * columns) == MarkUntouched) {
                    continue;
                }
                CvFillRect(backBuffer, {x, y, x + c, y + c}, background);
            }
            DrawGridCell(elements, pieces, floors, k, j, x, y, columns, rows);
        }
    }
    DrawPieceNumbers(elements, pieces, x0, y0, columns, rows, partial);
}

void FillGridBackground(const uint8_t* elements, const uint8_t* pieces, int32_t x0, int32_t y0,
                        int32_t columns, int32_t rows, const CvRect& area, const CvBrush& brush)
{
    if (!elements || columns <= 0 || rows <= 0 || columns > maxGridSide || rows > maxGridSide) {
        CvFillRect(backBuffer, area, brush);
        return;
    }
    const int32_t c = cellSize;
    const CvRect grid = {x0, y0, x0 + columns * c, y0 + rows * c};
    FillRectExcept(area, &grid, 1, brush);
    const int32_t top = std::max(grid.top, area.top);
    const int32_t bottom = std::min(grid.bottom, area.bottom);
    for (int32_t j = 0; j < rows; ++j) {
        const int32_t y = y0 + j * c;
        // A run of uncovered cells in a row goes as one rectangle.
        int32_t k = 0;
        while (k < columns) {
            if (IsCellCovered(elements, pieces, k, j, columns, rows)) {
                ++k;
                continue;
            }
            const int32_t first = k;
            while (k < columns && !IsCellCovered(elements, pieces, k, j, columns, rows)) {
                ++k;
            }
            const CvRect run = {std::max(x0 + first * c, area.left), std::max(y, top),
                                std::min(x0 + k * c, area.right), std::min(y + c, bottom)};
            if (run.left < run.right && run.top < run.bottom) {
                CvFillRect(backBuffer, run, brush);
            }
        }
    }
}
