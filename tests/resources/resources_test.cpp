/*
 * Checks the program's embedded bitmap resources. Each one must open as a well-formed BMP with the
 * expected width, height and bit depth, numbers without a resource must yield no bytes, the two
 * brush patterns must hold exact pixels, and every glyph cell of the font strips must carry ink. A
 * resource is found by number with FindResourceBytes and parsed into a BmpView, whose `sound` flag
 * is asserted before any size or pixel is read. Fonts are strips of equal-width cells side by
 * side, so slot n covers columns n * cellWidth up to (n + 1) * cellWidth.
 */
#include "resources/resources.h"

#include <gtest/gtest.h>

#include "bmp_view.h"

namespace {

using Bmp = BmpView;

Bmp OpenResource(int id) { return OpenBmp(FindResourceBytes(id)); }

// Ink of a font is the black pixels.
bool HasInk(const Bmp& font, int cellWidth, int slot, int firstRow, int endRow)
{
    // Scans the slot's own column span over rows firstRow to endRow - 1 and stops at the first
    // pixel whose colour is 0. Example: slot 2 of an 8-wide font covers columns 16 to 23.
    for (int y = firstRow; y < endRow; ++y)
        for (int x = slot * cellWidth; x < (slot + 1) * cellWidth; ++x)
            if (font.Rgb(x, y) == 0)
                return true;
    return false;
}

TEST(Resources, EveryPictureIsASoundBmpOfItsSize)
{
    struct Case { int id, width, height, bits; };
    // Font widths are glyph count times cell width, so 95 glyphs of 8 columns give 760 for
    // ResFont8. The tall sets keep their normal set's width and only add rows: 9 instead of 8, and
    // 18 instead of 16.
    const Case cases[] = {
        {ResFont8, 95 * 8, 8, 1},        {ResIcon, 32, 32, 4},
        {ResFontSmall, 189 * 6, 10, 1},  {ResGridLabels, 88 + 44, 9, 1},
        {ResFontDigits, 10 * 3, 5, 1},   {ResInfoBanner, 402, 19, 1},
        {ResHoverPattern, 8, 8, 1},      {ResHoleCoverPattern, 8, 8, 4},
        {ResTeleporterBase, 182, 102, 4}, {ResTeleporterGauge1, 11, 21, 4},
        {ResTeleporterGauge2, 11, 21, 4}, {ResTeleporterLabel, 32, 5, 1},
        {ResTeleporterKeypad, 14, 14, 4}, {ResTeleporterChipLabel, 8, 10, 1},
        {ResKeyStripLabels, 19, 19, 4},  {ResFont8High, 95 * 8, 9, 1},
        {ResFont16, 95 * 16, 16, 1},     {ResFont16High, 95 * 16, 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Bmp bmp = OpenResource(c.id);
        // Asserted, so a BMP that fails to parse stops the case before its fields are compared.
        ASSERT_TRUE(bmp.sound);
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(bmp.height, c.height);
        EXPECT_EQ(bmp.bits, c.bits);
    }
}

TEST(Resources, NumbersWithoutAPictureFindNothing)
{
    // Each of these numbers must give a null pointer and a size of zero, rather than any bytes.
    for (int id : {0, -1, 99, 109, 111, 113, 116, 122}) {
        ResourceBytes res = FindResourceBytes(id);
        EXPECT_EQ(res.data, nullptr) << id;
        EXPECT_EQ(res.size, 0u) << id;
    }
}

TEST(Resources, PatternsAreExact)
{
    Bmp hover = OpenResource(ResHoverPattern);
    Bmp holeCover = OpenResource(ResHoleCoverPattern);
    ASSERT_TRUE(hover.sound && holeCover.sound);
    // Hover indices follow (x / 2 + y) % 2, so each row alternates pairs of columns and shifts by
    // one pair per row: row 0 is 1,1,0,0,1,1,0,0 and row 1 is 0,0,1,1,0,0,1,1.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // 1 bits take the brush's second colour, the background colour.
            EXPECT_EQ(hover.Index(x, y), (x / 2 + y) % 2 == 0 ? 1 : 0) << x << "," << y;
            // The hole-cover pattern is checked by colour. Rows 0, 3, 4 and 7 are wholly 0x505050
            // and every other row is black.
            bool grey = y == 0 || y == 3 || y == 4 || y == 7;
            EXPECT_EQ(holeCover.Rgb(x, y), grey ? 0x505050u : 0u) << x << "," << y;
        }
    }
}

TEST(Fonts, EveryGlyphHasInkInsideItsCell)
{
    // Each strip must be exactly one cell tall and a whole number of cells wide, and no slot may
    // be blank.
    for (const FontCell& font : fontCells) {
        SCOPED_TRACE(font.resourceId);
        Bmp bmp = OpenResource(font.resourceId);
        ASSERT_TRUE(bmp.sound);
        ASSERT_EQ(bmp.height, font.cellHeight);
        ASSERT_EQ(bmp.width % font.cellWidth, 0);
        for (int slot = 0; slot < bmp.width / font.cellWidth; ++slot)
            EXPECT_TRUE(HasInk(bmp, font.cellWidth, slot, 0, font.cellHeight)) << "slot " << slot;
    }
}

TEST(Fonts, TallSetsCarryAccentsOfCapitalsInTheirExtraRows)
{
    // 8 x 9 has one row above the normal box, 16 x 18 two; slot = code - 161.
    struct Set { int id, cellWidth, extraRows; };
    const Set sets[] = {{ResFont8High, 8, 1}, {ResFont16High, 16, 2}};
    const int accented[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC,
                            0xCD, 0xCE, 0xCF, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD9, 0xDA,
                            0xDB, 0xDC, 0xDD};
    // Accented capitals must ink the rows above the normal box, and these codes must leave them
    // empty. Slot is code - 161, so 0xC0 (192) is slot 31.
    const int plain[] = {0xB1, 0xC6, 0xC7, 0xD7, 0xDE, 0xF7};
    for (const Set& set : sets) {
        SCOPED_TRACE(set.id);
        Bmp bmp = OpenResource(set.id);
        ASSERT_TRUE(bmp.sound);
        for (int code : accented)
            EXPECT_TRUE(HasInk(bmp, set.cellWidth, code - 161, 0, set.extraRows)) << code;
        for (int code : plain)
            EXPECT_FALSE(HasInk(bmp, set.cellWidth, code - 161, 0, set.extraRows)) << code;
    }
}

}  // namespace
