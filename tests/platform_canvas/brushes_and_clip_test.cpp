// Pattern brushes, the window origin and clipping.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

// Columns alternate in pairs and each row is shifted by two: the hover pattern's layout.
const uint8_t kPairs[8] = {0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66};

TEST(PatternBrush, TakesTheTextAndBackgroundColoursAtFillTime)
{
    SurfacePtr s = MakeSurface(8, 2);
    CvBrush brush = CvMonoPatternBrush(kPairs);
    CvSetTextColor(s.get(), kRed);
    CvSetBkColor(s.get(), kBlue);
    // A set pattern bit takes the background colour and a clear one the text colour: row 0 is
    // 0x33, bits 0 0 1 1 from the left, giving r r b b.
    CvFillRect(s.get(), CvRect{0, 0, 8, 1}, brush);
    CvSetTextColor(s.get(), kBlack);
    CvSetBkColor(s.get(), kWhite);
    // The same brush now reads black and white: row 1 is 0x99, 1 0 0 1, giving # . . #.
    CvFillRect(s.get(), CvRect{0, 1, 8, 2}, brush);
    EXPECT_EQ(Picture(s.get()), Rows({"rrbbrrbb", "#..##..#"}));
}

TEST(PatternBrush, StaysAlignedToTheSurfaceUnderAWindowOrigin)
{
    SurfacePtr shifted = MakeSurface(10, 4);
    SurfacePtr plain = MakeSurface(10, 4);
    CvBrush brush = CvMonoPatternBrush(kPairs);
    CvSetWindowOrigin(shifted.get(), -3, -1);
    CvFillRect(shifted.get(), CvRect{0, 0, 5, 2}, brush);   // device 3..7, rows 1..2
    CvFillRect(plain.get(), CvRect{3, 1, 8, 3}, brush);
    // The pattern is indexed by device pixel, so a fill moved by the origin matches one drawn at
    // the device coordinates directly.
    EXPECT_EQ(Picture(shifted.get()), Picture(plain.get()));
    EXPECT_EQ(Picture(plain.get()), Rows({"..........", "...##..#..", "....##....", ".........."}));
}

TEST(PatternBrush, ColourPatternsKeepTheirOwnColours)
{
    SurfacePtr tile = SurfaceFromRows({"rg", "b#"});
    CvBrush brush = CvBitmapBrush(tile.get());
    SurfacePtr s = MakeSurface(5, 3);
    CvSetTextColor(s.get(), kWhite);
    CvSelectBrush(s.get(), brush);
    CvSelectPen(s.get(), CvNullPen());
    // The tile's own colours repeat from device (0, 0); the white text colour is not used, and the
    // surface clips the box.
    CvRectangle(s.get(), 0, 0, 6, 4);
    EXPECT_EQ(Picture(s.get()), Rows({"rgrgr", "b#b#b", "rgrgr"}));
}

TEST(PatternBrush, MonoBitmapPatternRepeatsASmallBitmap)
{
    MonoPtr bits = MonoFromRows({"#.", ".#"});
    SurfacePtr s = MakeSurface(4, 2);
    CvSetTextColor(s.get(), kRed);
    CvSetBkColor(s.get(), kGreen);
    // From MonoFromRows '#' is bit 0 and takes the text colour red, '.' the background green.
    CvFillRect(s.get(), CvRect{0, 0, 4, 2}, CvMonoBitmapBrush(bits.get()));
    EXPECT_EQ(Picture(s.get()), Rows({"rgrg", "grgr"}));
}

TEST(WindowOrigin, MovesEveryPrimitive)
{
    SurfacePtr s = MakeSurface(6, 5);
    CvSetWindowOrigin(s.get(), -2, -1);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    CvRectangle(s.get(), 0, 0, 3, 3);
    CvSetPixel(s.get(), -2, -1, kGreen);
    // Logical (1, 1) is device (3, 2), the one brush pixel inside the outline; logical (-2, -1)
    // landed on device (0, 0).
    EXPECT_EQ(CvGetPixel(s.get(), 1, 1), kRed);
    EXPECT_EQ(Picture(s.get()), Rows({"g.....", "..###.", "..#r#.", "..###.", "......"}));
}

TEST(Clip, IntersectedRectanglesNarrowTheDrawableArea)
{
    SurfacePtr s = MakeSurface(6, 4);
    CvIntersectClipRect(s.get(), 1, 0, 5, 4);
    CvIntersectClipRect(s.get(), 0, 1, 4, 3);
    // The two clips intersect to columns 1..3 and rows 1..2.
    CvFillRect(s.get(), CvRect{0, 0, 6, 4}, CvSolidBrush(kWhite));
    EXPECT_EQ(Picture(s.get()), Rows({"......", ".###..", ".###..", "......"}));
    CvResetClip(s.get());
    // After the reset the full column 0 can be drawn again.
    CvFillRect(s.get(), CvRect{0, 0, 1, 4}, CvSolidBrush(kRed));
    EXPECT_EQ(Picture(s.get()), Rows({"r.....", "r###..", "r###..", "r....."}));
}

TEST(Clip, IntersectTakesLogicalCoordinatesAndKeepsDevicePlaces)
{
    SurfacePtr s = MakeSurface(6, 3);
    CvSetWindowOrigin(s.get(), -2, 0);
    CvIntersectClipRect(s.get(), 0, 0, 2, 3);  // device columns 2..3
    // The clip was stored in device columns, so clearing the origin leaves it in place.
    CvSetWindowOrigin(s.get(), 0, 0);
    CvFillRect(s.get(), CvRect{0, 1, 6, 2}, CvSolidBrush(kWhite));
    EXPECT_EQ(Picture(s.get()), Rows({"......", "..##..", "......"}));
}

TEST(Clip, RegionOfOverlappingRectanglesPaintsEachPixelOnce)
{
    // Inverting twice would undo itself where the rectangles overlap.
    SurfacePtr s = MakeSurface(6, 3);
    const CvRect region[] = {{0, 0, 3, 2}, {2, 1, 5, 3}};
    CvSelectClipRects(s.get(), region, 2);
    CvPatBlt(s.get(), 0, 0, 6, 3, CvRopDstInvert);
    EXPECT_EQ(Picture(s.get()), Rows({"###...", "#####.", "..###."}));
    // An empty region leaves nothing drawable, unlike CvResetClip: the second inversion changes no
    // pixel.
    CvSelectClipRects(s.get(), nullptr, 0);
    CvPatBlt(s.get(), 0, 0, 6, 3, CvRopDstInvert);
    EXPECT_EQ(Picture(s.get()), Rows({"###...", "#####.", "..###."}));
}

TEST(Clip, CutsLinesEllipsesAndBlits)
{
    SurfacePtr s = MakeSurface(6, 4);
    SurfacePtr red = SurfaceFromRows({"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"});
    CvIntersectClipRect(s.get(), 2, 1, 4, 3);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvSelectBrush(s.get(), CvSolidBrush(kGreen));
    CvEllipse(s.get(), 0, 0, 6, 4);
    CvMoveTo(s.get(), 0, 1);
    CvLineTo(s.get(), 6, 1);
    // Only device (3, 2) of the 3 by 2 blit is inside the clip of columns 2..3, rows 1..2.
    CvBlit(s.get(), 3, 2, 3, 2, red.get(), 0, 0, CvRopSrcCopy);
    EXPECT_EQ(Picture(s.get()), Rows({"......", "..##..", "..gr..", "......"}));
}

}  // namespace
