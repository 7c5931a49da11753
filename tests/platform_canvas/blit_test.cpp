// Blits, stretch blits, monochrome sources and raster operations.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

TEST(BlitMono, ZeroBitsTakeTheTextColourAndOneBitsTheBackground)
{
    MonoPtr glyph = MonoFromRows({"#.#", ".#."});
    SurfacePtr s = MakeSurface(5, 3);
    CvSetTextColor(s.get(), kRed);
    CvSetBkColor(s.get(), kGreen);
    CvBlitMono(s.get(), 1, 1, 3, 2, glyph.get(), 0, 0, CvRopSrcCopy);
    EXPECT_EQ(Picture(s.get()), Rows({".....", ".rgr.", ".grg."}));
}

TEST(BlitMono, OrThenAndLeavesOnlyTheInkInTheColour)
{
    // Transparent text: ink to white OR'ed in, then ink in the colour AND'ed in over white.
    MonoPtr glyph = MonoFromRows({".#.", "###", ".#."});
    SurfacePtr s = SurfaceFromRows({"gb#", "bg#", "g.b"});
    CvSetTextColor(s.get(), kWhite);
    CvSetBkColor(s.get(), kBlack);
    CvBlitMono(s.get(), 0, 0, 3, 3, glyph.get(), 0, 0, CvRopSrcPaint);
    CvSetTextColor(s.get(), kRed);
    CvSetBkColor(s.get(), kWhite);
    CvBlitMono(s.get(), 0, 0, 3, 3, glyph.get(), 0, 0, CvRopSrcAnd);
    EXPECT_EQ(Picture(s.get()), Rows({"gr#", "rrr", "grb"}));
}

// Every raster operation, with a brush of one colour, and black, white and another colour for
// either bit of a monochrome source stretched by an uneven ratio and cut by a clip that starts
// mid-row: every target pixel must be the operation's truth table applied bit by bit to the
// brush, its own source bit's colour and its old value.
TEST(StretchBlitMono, EachSourceColourCombinesWithTheTargetAsTheOperationSays)
{
    MonoPtr glyph = MonoFromRows({"#..#.", ".##.#", "#.#.."});
    const uint32_t colours[] = {kBlack, kWhite, 0x3366CC};
    const uint32_t brush = 0x55AA33;
    auto combine = [brush](int rop, uint32_t src, uint32_t dst) {
        uint32_t result = 0;
        for (int bit = 0; bit < 24; ++bit) {
            int k = ((brush >> bit) & 1) << 2 | ((src >> bit) & 1) << 1 | ((dst >> bit) & 1);
            result |= uint32_t((rop >> k) & 1) << bit;
        }
        return result;
    };
    for (int rop = 0; rop < 256; ++rop)
        for (uint32_t text : colours)
            for (uint32_t back : colours) {
                SurfacePtr s = MakeSurface(9, 4);
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 9; ++x)
                        CvSetPixel(s.get(), x, y, uint32_t(0x10305 * (x + 9 * y + 1)) & 0xFFFFFF);
                SurfacePtr before = MakeSurface(9, 4);
                CvBlit(before.get(), 0, 0, 9, 4, s.get(), 0, 0, CvRopSrcCopy);
                CvSetTextColor(s.get(), text);
                CvSetBkColor(s.get(), back);
                CvSelectBrush(s.get(), CvSolidBrush(brush));
                const CvRect clip[] = {{0, 0, 9, 1}, {3, 1, 9, 4}};
                CvSelectClipRects(s.get(), clip, 2);
                CvStretchBlitMono(s.get(), 1, 0, 7, 4, glyph.get(), 0, 0, 5, 3, CvRop(rop));
                CvResetClip(s.get());
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 9; ++x) {
                        uint32_t old = CvGetPixel(before.get(), x, y);
                        bool inside = x >= 1 && x < 8 && (y == 0 || x >= 3);
                        int bit = CvGetMonoPixel(glyph.get(), (x - 1) * 5 / 7, y * 3 / 4);
                        uint32_t expected = inside ? combine(rop, bit ? back : text, old) : old;
                        ASSERT_EQ(CvGetPixel(s.get(), x, y), expected)
                            << std::hex << "rop " << rop << ", text " << text << ", back "
                            << back << std::dec << ", at " << x << "," << y;
                    }
            }
}

TEST(StretchBlit, ReplicatesEveryPixelByTheScale)
{
    SurfacePtr tile = SurfaceFromRows({"rg", "b#"});
    for (int scale : {1, 2, 3}) {
        SurfacePtr s = MakeSurface(2 * scale, 2 * scale);
        CvStretchBlit(s.get(), 0, 0, 2 * scale, 2 * scale, tile.get(), 0, 0, 2, 2, CvRopSrcCopy);
        for (int y = 0; y < 2 * scale; ++y)
            for (int x = 0; x < 2 * scale; ++x)
                EXPECT_EQ(CvGetPixel(s.get(), x, y), CvGetPixel(tile.get(), x / scale, y / scale))
                    << "scale " << scale << " at " << x << "," << y;
    }
}

TEST(StretchBlit, TakesSourceColumnOffsetTimesSourceSizeOverTargetSize)
{
    // Every column a colour of its own, so each target pixel names the source column it took.
    SurfacePtr source = MakeSurface(7, 1);
    for (int x = 0; x < 7; ++x)
        CvSetPixel(source.get(), x, 0, uint32_t(x + 1));
    const int sizes[][2] = {{7, 3}, {3, 7}, {5, 7}, {7, 5}, {6, 6}};
    // A copy and a combination with the black target give the same pixels by different paths;
    // the clip leaves out the third column.
    const CvRect clip[] = {{0, 0, 2, 1}, {3, 0, 9, 1}};
    for (CvRop rop : {CvRopSrcCopy, CvRopSrcPaint})
        for (const auto& size : sizes) {
            int srcWidth = size[0], width = size[1];
            SurfacePtr s = MakeSurface(width + 2, 1);
            CvSelectClipRects(s.get(), clip, 2);
            CvStretchBlit(s.get(), -1, 0, width, 1, source.get(), 0, 0, srcWidth, 1, rop);
            CvResetClip(s.get());
            for (int x = 0; x + 1 < width; ++x)
                EXPECT_EQ(CvGetPixel(s.get(), x, 0),
                          x == 2 ? 0u : uint32_t((x + 1) * srcWidth / width + 1))
                    << srcWidth << " onto " << width << " at " << x << ", rop " << int(rop);
        }
    // A vast source area squeezed into a few pixels: only its first column lies on the source.
    SurfacePtr s = MakeSurface(4, 1);
    CvStretchBlit(s.get(), 0, 0, 4, 1, source.get(), 0, 0, 1 << 26, 1, CvRopSrcCopy);
    EXPECT_EQ(CvGetPixel(s.get(), 0, 0), 1u);
    EXPECT_EQ(CvGetPixel(s.get(), 1, 0), 0u);
}

TEST(StretchBlit, CopiesOneSlotOfAStripOfGlyphs)
{
    // Three 2 x 2 glyphs side by side; the middle one is drawn at scale 2 with the origin moved.
    MonoPtr strip = MonoFromRows({"##.##.", "..#..#"});
    SurfacePtr s = MakeSurface(6, 4);
    CvSetWindowOrigin(s.get(), -1, 0);
    CvSetTextColor(s.get(), kWhite);
    CvSetBkColor(s.get(), kRed);
    CvStretchBlitMono(s.get(), 0, 0, 4, 4, strip.get(), 2, 0, 2, 2, CvRopSrcCopy);
    EXPECT_EQ(Picture(s.get()), Rows({".rr##.", ".rr##.", ".##rr.", ".##rr."}));
}

TEST(Blit, SkipsPixelsOutsideTheSourceAndHandlesOverlap)
{
    SurfacePtr source = SurfaceFromRows({"rg", "b#"});
    SurfacePtr s = MakeSurface(4, 3);
    CvBlit(s.get(), 0, 0, 4, 3, source.get(), -1, 0, CvRopSrcCopy);
    EXPECT_EQ(Picture(s.get()), Rows({".rg.", ".b#.", "...."}));
    CvBlit(s.get(), 0, 1, 4, 2, s.get(), 0, 0, CvRopSrcCopy);  // one row down, overlapping
    EXPECT_EQ(Picture(s.get()), Rows({".rg.", ".rg.", ".b#."}));
}

TEST(Rop, EveryCodeCombinesPatternSourceAndTarget)
{
    const uint32_t p = 0xF0F0F0, src = 0xCCCCCC, dst = 0xAAAAAA;
    struct Case {
        CvRop rop;
        uint32_t expected;
    } cases[] = {
        {CvRopSrcCopy, src},
        {CvRopSrcPaint, dst | src},
        {CvRopSrcAnd, dst & src},
        {CvRopSrcInvert, dst ^ src},
        {CvRopSrcErase, src & ~dst & 0xFFFFFF},
        {CvRopNotSrcCopy, ~src & 0xFFFFFF},
        {CvRopMergeCopy, src & p},
        {CvRopMergePaint, (dst | ~src) & 0xFFFFFF},
        {CvRopPatCopy, p},
        {CvRopPatInvert, dst ^ p},
        {CvRopDstInvert, ~dst & 0xFFFFFF},
        {CvRopPatternWhereSourceBlack, ((p & ~src) | (dst & src)) & 0xFFFFFF},
        {CvRopBlackness, 0},
        {CvRopWhiteness, 0xFFFFFF},
    };
    SurfacePtr one = MakeSurface(1, 1);
    CvSetPixel(one.get(), 0, 0, src);
    for (const Case& c : cases) {
        SurfacePtr s = MakeSurface(1, 1);
        CvSetPixel(s.get(), 0, 0, dst);
        CvSelectBrush(s.get(), CvSolidBrush(p));
        CvBlit(s.get(), 0, 0, 1, 1, one.get(), 0, 0, c.rop);
        EXPECT_EQ(CvGetPixel(s.get(), 0, 0), c.expected) << std::hex << int(c.rop);
        EXPECT_EQ(CvPixels(s.get())[0] >> 24, 0xFFu) << std::hex << int(c.rop);
    }
}

TEST(PatBlt, UsesTheSelectedBrushAlignedToTheSurface)
{
    SurfacePtr s = SurfaceFromRows({"####", "####"});
    const uint8_t stripes[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    CvSelectBrush(s.get(), CvMonoPatternBrush(stripes));
    CvSetTextColor(s.get(), kRed);
    CvSetBkColor(s.get(), kGreen);
    CvPatBlt(s.get(), 1, 0, 2, 2, CvRopPatCopy);
    EXPECT_EQ(Picture(s.get()), Rows({"#gg#", "#rr#"}));
}

}  // namespace
