// The cell painters: every connection shape of every kind-coded element, the strips and shades,
// hover and slider details, and the table that picks a painter per code.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

// Read by the captureless hooks installed in StartCells; tests change them between paints.
int masterColorSetting = 4;
int blackBackgroundSetting = 0;

// Every sheet starts from the standard look: master colour 4, no black background, no master shade
// and a cell that is not the master.
void StartCells(int cell)
{
    StartCellSheet(cell);
    masterColorSetting = 4;
    blackBackgroundSetting = 0;
    renderHooks.masterColor = [] { return masterColorSetting; };
    renderHooks.blackBackground = [] { return blackBackgroundSetting; };
    useMasterShade = 0;
    cellIsMaster = 0;
}

// ASSERT_NE returns from PaintCell when no painter exists, so a missing code fails without a call
// through null; the fourth argument is 0x30 for a master cell and 0x31 otherwise.
void PaintCell(int code, int x, int y, int master = 0)
{
    useMasterShade = 0;
    cellIsMaster = master;
    const CellPainter painter = FindCellPainter(code);
    ASSERT_NE(painter, nullptr) << std::hex << code;
    painter(x, y, code, master ? 0x30 : 0x31);
}

// One row per element kind, one column per connection mask, each cell apart from the others so
// that its open sides show; then master cells of the kinds whose look follows the master colour.
void DrawPieceSheet(int cell)
{
    StartCells(cell);
    // Three pixels between cells, so a side left open by a join shows the background next to it.
    const int pitch = cell + 3;
    const int kinds[] = {0x1, 0x3, 0x4, 0x5, 0x6, 0x7, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
    int row = 0;
    for (int kind : kinds) {
        for (int mask = 0; mask < 16; ++mask) {
            // Kind in the high nibble, connection mask in the low one: kind 0x4 with mask 0xA
            // gives 0x4A.
            const int code = kind << 4 | mask;
            // Codes drawn by another painter are skipped, which leaves their column empty.
            if (FindCellPainter(code) == DrawPieceCell)
                PaintCell(code, 2 + mask * pitch, 2 + row * pitch);
        }
        ++row;
    }
    // The same eight master codes twice on one row: columns 0 to 7 in light blue, 8 to 15 in
    // magenta.
    masterColorSetting = PalLightBlue;
    const int masterCodes[] = {0x40, 0x4A, 0x70, 0x7A, 0x90, 0x9A, 0xD0, 0xDA};
    for (int n = 0; n < 8; ++n)
        PaintCell(masterCodes[n], 2 + n * pitch, 2 + row * pitch, 1);
    masterColorSetting = PalMagenta;
    for (int n = 0; n < 8; ++n)
        PaintCell(masterCodes[n], 2 + (n + 8) * pitch, 2 + row * pitch, 1);
    ++row;
    blackBackgroundSetting = 1;
    // The row is filled black first, since the black-background look is meant to be seen on black.
    CvFillRect(backBuffer, {0, 2 + row * pitch - 1, 640, 2 + (row + 1) * pitch - 1},
               brushes[PalBlack]);
    const int darkCodes[] = {0x40, 0x4A, 0x4F, 0x5A, 0x90, 0x9A, 0x9F, 0xB3, 0xC0, 0xCC, 0xE5};
    for (int n = 0; n < 11; ++n)
        PaintCell(darkCodes[n], 2 + n * pitch, 2 + row * pitch);
}

TEST(PieceCells, EveryShapeOfEveryKindAtASmallCellSize)
{
    DrawPieceSheet(8);
    // 16 columns of pitch 11 plus the 2-pixel margin give 178 pixels; 13 kind rows, the master row
    // and the dark row give 15 rows.
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 16 * 11 + 2, 15 * 11 + 2).get(),
                              "painters_pieces_small"));
}

TEST(PieceCells, EveryShapeOfEveryKindAtALargeCellSize)
{
    DrawPieceSheet(20);
    // At cell 20 the pitch is 23, so 16 * 23 + 2 = 370 pixels wide.
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 16 * 23 + 2, 15 * 23 + 2).get(),
                              "painters_pieces_large"));
}

// Pixels named by palette index at C = 20 (B = 3, I = 17), the cell at (0, 0) on dark grey.
struct PixelCase {
    const char* what;
    int code;
    int master;
    int masterColor;
    int black;
    int x, y;
    // -2 expects the colour of normalPieceBrush, the face as the painter filled it.
    int expected;  // palette index; -1: the background left as it was
};

// Example: the right strip of a lone cell is the polygon (17, 1), (19, 3), (19, 19), (17, 17), so
// at column 19 it starts at row 3 and (19, 2) keeps the background.
const PixelCase pixelCases[] = {
    {"standard face border", 0x40, 0, 4, 0, 0, 0, PalYellow},
    {"standard face corner", 0x40, 0, 4, 0, 16, 16, PalYellow},
    {"right strip top corner", 0x40, 0, 4, 0, 17, 1, PalBlack},
    {"right strip slant leaves", 0x40, 0, 4, 0, 19, 2, -1},
    {"right strip lower corner", 0x40, 0, 4, 0, 19, 19, PalBlack},
    {"bottom strip left end", 0x40, 0, 4, 0, 1, 17, PalLightGrey},
    {"bottom strip slant leaves", 0x40, 0, 4, 0, 2, 19, -1},
    {"bottom strip far end", 0x40, 0, 4, 0, 18, 19, PalLightGrey},
    {"right join: face to the edge", 0x42, 0, 4, 0, 19, 8, -2},
    {"right join: square strip end", 0x42, 0, 4, 0, 19, 19, PalLightGrey},
    {"left join: strip from column 0", 0x41, 0, 4, 0, 0, 19, PalLightGrey},
    {"black background: dark strip", 0x40, 0, 4, 1, 18, 10, PalDarkGrey},
    {"notch dark half", 0x4A, 0, 4, 0, 17, 19, PalBlack},
    {"notch light diagonal", 0x4A, 0, 4, 0, 18, 18, PalLightGrey},
    {"notch corner edge", 0x4A, 0, 4, 0, 16, 19, PalYellow},
    {"solid corner: no notch", 0x5A, 0, 4, 0, 18, 18, -2},
    {"all joins: corner pixel", 0x4F, 0, 4, 0, 0, 0, PalYellow},
    {"all joins solid: face", 0xFF, 0, 4, 0, 0, 0, PalYellow},
    {"up join: top row open", 0x44, 0, 4, 0, 8, 0, -2},
    {"up join: top row ends", 0x44, 0, 4, 0, 16, 0, PalYellow},
    {"master eliminator light strip", 0x70, 1, 13, 0, 8, 18, PalLightBlue},
    {"master eliminator dark strip", 0x70, 1, 13, 0, 18, 8, PalDarkBlue},
    {"master standard keeps grey", 0x40, 1, 13, 0, 8, 18, PalLightGrey},
    {"master hole cover, magenta", 0xD0, 1, 14, 0, 18, 8, PalMagenta},
    {"hover: one-pixel dark strip", 0x90, 0, 4, 0, 17, 10, PalBlack},
    {"hover: one-pixel light strip", 0x90, 0, 4, 0, 10, 17, PalLightGrey},
    {"hover: beyond the strips", 0x90, 0, 4, 0, 18, 18, -1},
    {"hover: border", 0x90, 0, 4, 0, 0, 5, PalYellow},
    {"horizontal slider alone: mark", 0xB0, 0, 4, 0, 7, 9, PalYellow},
    {"horizontal slider alone: mark end", 0xB0, 0, 4, 0, 9, 9, PalYellow},
    {"horizontal slider alone: one row", 0xB0, 0, 4, 0, 8, 8, -2},
    {"vertical slider alone: mark", 0xC0, 0, 4, 0, 9, 7, PalYellow},
    {"vertical slider alone: one column", 0xC0, 0, 4, 0, 8, 8, -2},
    {"joined slider: rail to column 0", 0xB3, 0, 4, 0, 0, 7, PalYellow},
    {"joined slider: rail to column 19", 0xB3, 0, 4, 0, 19, 9, PalYellow},
    {"blockade border brown", 0xE0, 0, 4, 0, 0, 0, PalBrown},
    {"blue barrier face", 0x30, 0, 4, 0, 5, 5, PalDarkBlue},
};

TEST(PieceCells, PixelsOfTheEdgeCases)
{
    // StartCells inside the loop, so no case inherits the previous one's settings.
    for (const PixelCase& c : pixelCases) {
        StartCells(20);
        masterColorSetting = c.masterColor;
        blackBackgroundSetting = c.black;
        const int background = c.black ? PalBlack : PalDarkGrey;
        CvFillRect(backBuffer, {0, 0, 40, 40}, brushes[background]);
        CvFillRect(backBuffer, {0, 0, 40, 40}, brushes[background]);
        // For master cases the face brush becomes the master colour, which is what -2 then
        // expects.
        if (c.master)
            normalPieceBrush = brushes[c.masterColor];
        PaintCell(c.code, 0, 0, c.master);
        const uint32_t pixel = PixelAt(c.x, c.y);
        // -1 and -2 are the only indexes given a meaning of their own; any other value is looked
        // up in the palette.
        if (c.expected == -1)
            EXPECT_EQ(pixel, palette[background]) << c.what;
        else if (c.expected == -2)
            EXPECT_EQ(pixel, normalPieceBrush.color) << c.what;
        else
            EXPECT_EQ(pixel, palette[c.expected]) << c.what;
    }
}

TEST(PieceCells, WithoutBevelNoStripOrNotchIsDrawn)
{
    // At cell size 5 the face reaches (4, 3) with only a yellow edge pixel at (4, 4), and (5, 5),
    // outside the cell, keeps the background.
    StartCells(5);
    PaintCell(0x4A, 0, 0);
    EXPECT_EQ(PixelAt(4, 4), palette[PalYellow]);  // the corner's one edge pixel
    EXPECT_EQ(PixelAt(4, 3), normalPieceBrush.color);
    EXPECT_EQ(PixelAt(5, 5), palette[PalDarkGrey]);
}

TEST(PieceCells, HoverLeavesTheBevelAsItWas)
{
    StartCells(20);
    PaintCell(0x9F, 0, 0);
    // The values StartCells(20) gave, 3 and 17, so the hover code's one-pixel strips leave the
    // shared bevel globals unchanged.
    EXPECT_EQ(bevelWidth, 3);
    EXPECT_EQ(innerSize, 17);
}

TEST(CellPainterTable, OnlyTheInvalidAndTheEmptyCodesHaveNoPainter)
{
    // The codes from 0x10 to 0xFF that have no painter; every other code in that range must have
    // one.
    auto invalid = [](int code) {
        return code == 0x1F || code == 0x20 || code == 0x22 || (code >= 0x2B && code <= 0x2F) ||
               code == 0x58 || code == 0x5C || (code >= 0x80 && code <= 0x8F) ||
               (code >= 0xF1 && code <= 0xF4) || code == 0xF8 || code == 0xFC;
    };
    for (int code = 0; code < 0x10; ++code)
        EXPECT_EQ(FindCellPainter(code), nullptr) << code;
    for (int code = 0x10; code <= 0xFF; ++code)
        EXPECT_EQ(FindCellPainter(code) == nullptr, invalid(code)) << std::hex << code;
    // Codes above 0xFF get no painter either.
    EXPECT_EQ(FindCellPainter(0x100), nullptr);
}

TEST(MasterShades, FollowTheMasterColour)
{
    StartCells(20);
    // Each row is master colour, light shade, dark shade; 200, outside the palette, gets 15 and
    // 14, the same pair as 14.
    const int cases[][3] = {{4, 15, 4}, {13, 13, 2}, {9, 8, 9}, {14, 15, 14}, {200, 15, 14}};
    for (const auto& c : cases) {
        masterColorSetting = c[0];
        EXPECT_EQ(GetMasterLightShade(), c[1]) << c[0];
        EXPECT_EQ(GetMasterDarkShade(), c[2]) << c[0];
    }
    masterColorSetting = 200;
    EXPECT_EQ(GetMasterColorIndex(), PalDarkRed);
}

}  // namespace

namespace {

// The back buffer's pixels of the square (0, 0)-(n, n).
std::vector<uint32_t> SquarePixels(int n)
{
    // Copies the top-left n-by-n square row by row; CvStride is added to a uint32_t pointer, so it
    // is taken as pixels per row.
    std::vector<uint32_t> pixels;
    const uint32_t* buffer = CvPixels(backBuffer);
    for (int y = 0; y < n; ++y)
        pixels.insert(pixels.end(), buffer + y * CvStride(backBuffer),
                      buffer + y * CvStride(backBuffer) + n);
    return pixels;
}

// The strips and the notch are filled polygons with an outline in their own colour; whatever way
// they are drawn, their pixels must be those of the polygon call, at every cell size and for
// every combination of mitred and squared ends.
struct BevelPolygon {
    const char* what;
    // Draws the strip for one connection mask at cell (0, 0).
    void (*draw)(int mask);
    int (*shade)();
    int count;
    // Writes the polygon's corners for that mask at the current cellSize, bevelWidth and
    // innerSize.
    void (*corners)(int mask, CvPoint* out);
};

const BevelPolygon bevelPolygons[] = {
    {"bottom strip", [](int mask) { DrawBottomBevel(mask, 0, 0); }, GetLightShade, 4,
     [](int mask, CvPoint* p) {
         // Bit 1 joins left and bit 2 right; a joined end runs square to the cell's edge, a free
         // end is mitred: at C = 20, mask 0 gives (1, 17), (16, 17), (18, 19), (3, 19).
         const int c = cellSize, b = bevelWidth, i = innerSize;
         p[0] = {mask & 1 ? 0 : 1, i};
         p[1] = {mask & 2 ? c - 1 : i - 1, i};
         p[2] = {mask & 2 ? c - 1 : i + b - 2, i + b - 1};
         p[3] = {mask & 1 ? 0 : b, i + b - 1};
     }},
    {"right strip", [](int mask) { DrawRightBevel(mask, 0, 0); }, GetDarkShade, 4,
     [](int mask, CvPoint* p) {
         // Bit 4 joins up and bit 8 down, in the same way: at C = 20, mask 0 gives (17, 1), (19,
         // 3), (19, 19), (17, 17).
         const int c = cellSize, b = bevelWidth, i = innerSize;
         p[0] = {i, mask & 4 ? 0 : 1};
         p[1] = {i + b - 1, mask & 4 ? 0 : b};
         p[2] = {i + b - 1, mask & 8 ? c - 1 : i + b - 1};
         p[3] = {i, mask & 8 ? c - 1 : i};
     }},
};

}  // namespace

TEST(PieceCells, StripsAndNotchesHaveThePixelsOfTheirPolygonsAtEveryCellSize)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= 32; ++cell)
        cells.push_back(cell);
    // Every size from 1 to 32 and a few large ones, so rounding at small and large bevels is both
    // covered.
    cells.insert(cells.end(), {45, 70, 101, 160, 255});
    for (int cell : cells) {
        StartCells(cell);
        // Two pixels beyond the cell, so anything drawn outside its square also fails the
        // comparison.
        const int n = cell + 2;
        for (const BevelPolygon& bevel : bevelPolygons) {
            for (int mask = 0; mask < 16; ++mask) {
                CvFillRect(backBuffer, {0, 0, n, n}, brushes[PalDarkGrey]);
                bevel.draw(mask);
                const std::vector<uint32_t> drawn = SquarePixels(n);
                CvFillRect(backBuffer, {0, 0, n, n}, brushes[PalDarkGrey]);
                CvPoint corners[4];
                bevel.corners(mask, corners);
                // The reference uses the same shade function as the painter, so only the shapes
                // can differ.
                SelectPaletteColor(bevel.shade());
                CvPolygon(backBuffer, corners, bevel.count);
                ASSERT_EQ(drawn, SquarePixels(n)) << bevel.what << ", cell " << cell << ", mask "
                                                  << mask;
            }
        }
        // The notch at the corner of a face that runs on right and down: two triangles.
        if (bevelWidth < 2)
            continue;
        // The reference notch: a teal cell with yellow lines from (I - 1, I - 1) down to row C - 1
        // and across to column C - 1, then two triangles on the corner square.
        const int c = cellSize, i = innerSize;
        CvFillRect(backBuffer, {0, 0, n, n}, brushes[PalDarkGrey]);
        DrawCellToCorner(pens[PalYellow], brushes[PalTeal], 0, 0, 0);
        const std::vector<uint32_t> drawn = SquarePixels(n);
        CvFillRect(backBuffer, {0, 0, n, n}, brushes[PalDarkGrey]);
        FillCellRange(0, 0, 0, 0, c - 1, c - 1, brushes[PalTeal]);
        DrawPenRange(0, 0, i - 1, i - 1, i - 1, c - 1, pens[PalYellow]);
        DrawPenRange(0, 0, i - 1, i - 1, c - 1, i - 1, pens[PalYellow]);
        const CvPoint dark[3] = {{i, i}, {i, c - 1}, {c - 1, c - 1}};
        SelectPaletteColor(GetDarkShade());
        CvPolygon(backBuffer, dark, 3);
        // The light triangle is drawn last, so the shared diagonal ends up light, as the pixel
        // case at (18, 18) expects.
        const CvPoint light[3] = {{i, i}, {c - 1, i}, {c - 1, c - 1}};
        SelectPaletteColor(GetLightShade());
        CvPolygon(backBuffer, light, 3);
        ASSERT_EQ(drawn, SquarePixels(n)) << "notch, cell " << cell;
    }
}

// A full board redraw leaves the background out under the cells said to cover their square: each
// such cell, in every look it can take, must leave no pixel of its square unpainted.
TEST(PieceCells, ACellSaidToCoverItsSquareLeavesNoPixelOfIt)
{
    // A colour in no palette, so any pixel still holding it was left unpainted.
    const CvBrush sentinel = CvSolidBrush(0x010203);  // in no palette
    int covering = 0;
    for (int cell : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 16, 21, 33, 48, 70}) {
        // Bit 0 of look turns on the black background, bit 1 makes the cell a master: four looks
        // per size.
        for (int look = 0; look < 4; ++look) {
            StartCells(cell);
            blackBackgroundSetting = look & 1;
            const int master = look >> 1;
            for (int code = 0x10; code <= 0xFF; ++code) {
                if (FindCellPainter(code) != DrawPieceCell || !PieceCellCoversCell(code))
                    continue;
                ++covering;
                CvFillRect(backBuffer, {0, 0, cell, cell}, sentinel);
                // Read back from the surface rather than taken from the brush, so the comparison
                // uses the stored pixel value.
                const uint32_t unpainted = CvPixels(backBuffer)[0];
                PaintCell(code, 0, 0, master);
                for (uint32_t pixel : SquarePixels(cell))
                    ASSERT_NE(pixel, unpainted)
                        << "code " << std::hex << code << std::dec << ", cell " << cell
                        << ", look " << look;
            }
        }
    }
    // At least one covering code must be checked, or the loop above would pass with nothing
    // tested.
    EXPECT_GT(covering, 0);
}
