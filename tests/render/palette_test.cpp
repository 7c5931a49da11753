// The palette's brushes and pens, the pattern brushes and the board background colour.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

TEST(Palette, EveryIndexHasABrushAndAPenOfItsStoredColour)
{
    StartDrawingForTest(640, 480);
    // Two stored values are checked exactly. The loop below only compares the brushes and pens
    // with the table.
    EXPECT_EQ(palette[PalLightCyan], 0xFFF750u);
    EXPECT_EQ(palette[PalWhite], 0xFFF7FFu);
    for (int i = 0; i < paletteSize; ++i) {
        // Index i gets its own column of pixels. Its brush fills row 0, and its pen draws from row
        // 1 towards row 3; the line is checked at row 2, so the test does not depend on whether
        // the end point is drawn.
        CvFillRect(backBuffer, {i, 0, i + 1, 1}, brushes[i]);
        CvSelectPen(backBuffer, pens[i]);
        CvMoveTo(backBuffer, i, 1);
        CvLineTo(backBuffer, i, 3);
        EXPECT_EQ(PixelAt(i, 0), palette[i]) << "brush " << i;
        EXPECT_EQ(PixelAt(i, 2), palette[i]) << "pen " << i;
    }
}

TEST(Palette, ColoursOutsideTheTableAreBlack)
{
    StartDrawingForTest(640, 480);
    // Both 17 and -1 give 0.
    EXPECT_EQ(GetPaletteColor(17), 0u);
    EXPECT_EQ(GetPaletteColor(-1), 0u);
}

TEST(PatternBrushes, HoverPairsTakeTheTextAndBackgroundColoursShiftedTwoPerRow)
{
    StartDrawingForTest(640, 480);
    const uint32_t first = 0x0000FF, second = 0x00FF00;
    CvSetTextColor(backBuffer, first);
    CvSetBkColor(backBuffer, second);
    // Text colour and background colour are distinct, so each pixel shows which half of the
    // pattern it fell in. For example, (3,5) gives 1 + 5 = 6, even, which is the background
    // colour; (4,5) gives 2 + 5 = 7, odd, which is the text colour.
    CvFillRect(backBuffer, {3, 5, 3 + 16, 5 + 16}, hoverBrush);
    for (int y = 5; y < 21; ++y)
        for (int x = 3; x < 19; ++x) {
            // The pattern is aligned to the back buffer's pixel grid, not to the rectangle.
            uint32_t expected = ((x % 8) / 2 + y % 8) % 2 == 0 ? second : first;
            ASSERT_EQ(PixelAt(x, y), expected) << x << "," << y;
        }
}

TEST(PatternBrushes, HoleCoverIsStripesOfDarkGreyAndBlack)
{
    StartDrawingForTest(640, 480);
    // The white fill first means that any pixel the brush left untouched would show as white, not
    // as the black the pattern expects.
    CvFillRect(backBuffer, {0, 0, 640, 480}, brushes[PalWhite]);
    CvFillRect(backBuffer, {2, 1, 12, 17}, holeCoverBrush);
    for (int y = 1; y < 17; ++y) {
        // The stripe is keyed to y mod 8 of the buffer, not of the rectangle. So y = 3 and 4 are
        // grey even though the rectangle starts at y = 1, and y = 8 is grey as row 0.
        int row = y % 8;
        uint32_t expected = row == 0 || row == 3 || row == 4 || row == 7 ? 0x505050u : 0u;
        for (int x = 2; x < 12; ++x)
            ASSERT_EQ(PixelAt(x, y), expected) << x << "," << y;
    }
}

TEST(Palette, NormalPieceBrushFollowsTheSetting)
{
    StartDrawingForTest(640, 480);
    // The brush built here is the one PaintCell saves and restores around master cells.
    CreateNormalPieceBrush(0x607F90);
    CvFillRect(backBuffer, {0, 0, 1, 1}, normalPieceBrush);
    EXPECT_EQ(PixelAt(0, 0), 0x607F90u);
}

TEST(BoardBackground, BlackBackgroundSwapsBackgroundAndContrast)
{
    StartDrawingForTest(640, 480);
    // With the hook as the drawing start leaves it, the background is dark grey and the contrast
    // black. The hook's answer then swaps the two.
    EXPECT_EQ(GetBoardBackground(), PalDarkGrey);
    EXPECT_EQ(GetBoardContrast(), PalBlack);
    renderHooks.blackBackground = [] { return 1; };
    EXPECT_EQ(GetBoardBackground(), PalBlack);
    EXPECT_EQ(GetBoardContrast(), PalDarkGrey);
}

}  // namespace
