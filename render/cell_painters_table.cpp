// The cell painter table: which painter draws each cell code. The codes without a painter are
// exactly the invalid codes and the empty code.

#include "render/cell_painters.h"
#include "render/element_painters.h"
#include "render/floor_painters.h"

namespace {

struct PainterRange {
    int first, last;  // codes, inclusive
    CellPainter painter;
};

constexpr PainterRange painterRanges[] = {
    {0x10, 0x1E, DrawPieceCell},       // light-blue barriers
    {0x1F, 0x1F, nullptr},             // invalid
    {0x20, 0x20, nullptr},             // empty: never looked up
    {0x21, 0x21, DrawFloorSquare},     // floor codes of pictures and raw level maps
    {0x22, 0x22, nullptr},             // invalid
    {0x23, 0x2A, DrawFloorSquare},
    {0x2B, 0x2F, nullptr},             // invalid
    {0x30, 0x3E, DrawPieceCell},       // blue barriers
    {0x3F, 0x3F, DrawPolaritySwitch},
    {0x40, 0x50, DrawPieceCell},       // standard cells; the keystone arrives as one
    {0x51, 0x51, DrawMagnet},
    {0x52, 0x52, DrawAntiMagnet},
    {0x53, 0x53, DrawMagicCell},
    {0x54, 0x54, DrawIceBlock},
    {0x55, 0x57, DrawPieceCell},       // solid-corner standard cells
    {0x58, 0x58, nullptr},             // invalid
    {0x59, 0x5B, DrawPieceCell},
    {0x5C, 0x5C, nullptr},             // invalid
    {0x5D, 0x7F, DrawPieceCell},       // solid corners, frames, eliminators
    {0x80, 0x8F, nullptr},             // invalid
    {0x90, 0xAE, DrawPieceCell},       // hover blocks, ankh cells
    {0xAF, 0xAF, DrawRoundPiece},
    {0xB0, 0xEF, DrawPieceCell},       // sliders, hole covers, blockades
    {0xF0, 0xF0, DrawSunBlock},
    {0xF1, 0xF4, nullptr},             // invalid
    {0xF5, 0xF7, DrawPieceCell},       // solid-corner blockades
    {0xF8, 0xF8, nullptr},             // invalid
    {0xF9, 0xFB, DrawPieceCell},
    {0xFC, 0xFC, nullptr},             // invalid
    {0xFD, 0xFF, DrawPieceCell},
};

constexpr int firstPaintedCode = 0x10;

constexpr std::array<CellPainter, CellPainterCount> BuildCellPainters()
{
    std::array<CellPainter, CellPainterCount> table{};
    for (const PainterRange& range : painterRanges) {
        for (int code = range.first; code <= range.last; ++code) {
            table[code - firstPaintedCode] = range.painter;
        }
    }
    return table;
}

// Every code from 0x10 to 0xFF is named by exactly one range, in order.
constexpr bool CoversEveryCode()
{
    int next = firstPaintedCode;
    for (const PainterRange& range : painterRanges) {
        if (range.first != next || range.last < range.first) {
            return false;
        }
        next = range.last + 1;
    }
    return next == firstPaintedCode + CellPainterCount;
}
static_assert(CoversEveryCode());

}  // namespace

const std::array<CellPainter, CellPainterCount> cellPainters = BuildCellPainters();

CellPainter FindCellPainter(int code)
{
    if (code < firstPaintedCode || code >= firstPaintedCode + CellPainterCount) {
        return nullptr;
    }
    return cellPainters[code - firstPaintedCode];
}
