// Rectangles, ellipses, rounded rectangles, arcs and pixels: which pixels each covers.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

// A surface with a white pen and a red brush selected.
SurfacePtr PenAndBrush(int width, int height)
{
    SurfacePtr s = MakeSurface(width, height);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    return s;
}

TEST(FillRect, CoversLeftAndTopButNotRightAndBottom)
{
    SurfacePtr s = MakeSurface(6, 5);
    // Right and bottom are exclusive: {1, 1, 4, 3} covers columns 1..3, rows 1..2.
    CvFillRect(s.get(), CvRect{1, 1, 4, 3}, CvSolidBrush(kWhite));
    EXPECT_EQ(Picture(s.get()), Rows({"......", ".###..", ".###..", "......", "......"}));
}

// A fill repeated over a fill of the same colour may be skipped, but never once anything drew
// in between: the second fill must cover whatever each drawing left.
TEST(FillRect, RepeatedFillCoversWhatWasDrawnInBetween)
{
    struct Case {
        const char* what;
        void (*draw)(CvSurface* s);
    } cases[] = {
        {"pixel", [](CvSurface* s) { CvSetPixel(s, 2, 2, kRed); }},
        {"line", [](CvSurface* s) { CvMoveTo(s, 0, 1), CvLineTo(s, 5, 1); }},
        {"rectangle", [](CvSurface* s) { CvRectangle(s, 1, 1, 4, 4); }},
        {"another fill", [](CvSurface* s) { CvFillRect(s, CvRect{1, 1, 3, 3}, CvSolidBrush(kRed)); }},
        {"blit", [](CvSurface* s) {
             SurfacePtr red = MakeSurface(2, 2);
             CvFillRect(red.get(), CvRect{0, 0, 2, 2}, CvSolidBrush(kRed));
             // The red 2 by 2 source lands on columns 3..4, rows 2..3.
             CvBlit(s, 3, 2, 2, 2, red.get(), 0, 0, CvRopSrcCopy);
         }},
        {"flood fill", [](CvSurface* s) { CvFloodFill(s, 0, 0, kWhite, CvFloodSurface); }},
    };
    // Each case fills white, draws, then fills white again; any pixel the draw changed must be
    // white once more.
    for (const Case& c : cases) {
        SurfacePtr s = PenAndBrush(6, 5);
        CvFillRect(s.get(), CvRect{0, 0, 6, 5}, CvSolidBrush(kWhite));
        c.draw(s.get());
        CvFillRect(s.get(), CvRect{0, 0, 6, 5}, CvSolidBrush(kWhite));
        EXPECT_EQ(Picture(s.get()), Rows({"######", "######", "######", "######", "######"})) << c.what;
    }
}

// Drawing beside a filled background may leave it known, so each drawing here touches the
// filled box only at one of its edge pixels, where a box test off by one would miss it.
TEST(FillRect, RepeatedFillCoversWhatTouchedTheEdgeOfTheBox)
{
    struct Case {
        const char* what;
        void (*draw)(CvSurface* s);
    } cases[] = {
        {"pixel at the top left", [](CvSurface* s) { CvSetPixel(s, 1, 1, kRed); }},
        {"pixel at the bottom right", [](CvSurface* s) { CvSetPixel(s, 4, 3, kRed); }},
        {"line ending in the last column",
         [](CvSurface* s) { CvMoveTo(s, 6, 2), CvLineTo(s, 3, 2); }},
        {"line up the first column", [](CvSurface* s) { CvMoveTo(s, 1, 5), CvLineTo(s, 1, 2); }},
        {"fill over the bottom row",
         [](CvSurface* s) { CvFillRect(s, CvRect{0, 3, 2, 5}, CvSolidBrush(kRed)); }},
        {"pattern fill over the right column",
         [](CvSurface* s) {
             const uint8_t rows[8] = {0, 0, 0, 0, 0, 0, 0, 0};
             // All pattern bits are clear, so every pixel takes one colour; the fill covers
             // columns 4..5, rows 0..1 and meets the box at (4, 1).
             CvFillRect(s, CvRect{4, 0, 6, 2}, CvMonoPatternBrush(rows));
         }},
        {"blit into the corner",
         [](CvSurface* s) {
             SurfacePtr red = MakeSurface(2, 2);
             CvFillRect(red.get(), CvRect{0, 0, 2, 2}, CvSolidBrush(kRed));
             // Only (4, 3) of the red square lies in the box.
             CvBlit(s, 4, 3, 2, 2, red.get(), 0, 0, CvRopSrcCopy);
         }},
        {"polygon reaching the top row",
         [](CvSurface* s) {
             const CvPoint corner[] = {{2, 0}, {4, 0}, {3, 1}};
             // The triangle reaches the box's top row at the vertex (3, 1).
             CvPolygon(s, corner, 3);
         }},
    };
    for (const Case& c : cases) {
        SurfacePtr s = PenAndBrush(6, 5);
        // A red pen makes lines and outlines differ from the white box.
        CvSelectPen(s.get(), CvSolidPen(kRed));
        // The box is columns 1..4, rows 1..3.
        CvFillRect(s.get(), CvRect{1, 1, 5, 4}, CvSolidBrush(kWhite));
        CvSetPixel(s.get(), 0, 4, kRed);  // outside the box: keeps it known
        // E.g. the line up column 1 from (1, 5) stops before (1, 2), so its only box pixel is (1,
        // 3).
        c.draw(s.get());
        CvFillRect(s.get(), CvRect{1, 1, 5, 4}, CvSolidBrush(kWhite));
        std::string rows = Picture(s.get());
        // Picture rows are 7 characters with the line feed, so row y's box columns 1..4 start at y
        // * 7 + 1, e.g. 15 for row 2.
        for (int y = 1; y < 4; ++y)
            EXPECT_EQ(rows.substr(size_t(y) * 7 + 1, 4), "####") << c.what << ", row " << y;
    }
}

TEST(FillRect, ReversedEdgesFillTheMirroredExtent)
{
    // Right before left fills right + 1 .. left: the slider mark of a lone cell relies on it.
    struct Case {
        CvRect rect;
        const char* row;
    } cases[] = {
        {{4, 0, 2, 1}, "...##."},   // columns 3..4
        {{3, 0, 3, 1}, "......"},   // empty
        {{0, 0, -3, 1}, "#....."},  // columns -2..0, of which only 0 is on the surface
        {{2, 0, 4, -1}, "..##.."},  // rows reversed too: row 0..0
    };
    for (const Case& c : cases) {
        SurfacePtr s = MakeSurface(6, 1);
        CvFillRect(s.get(), c.rect, CvSolidBrush(kWhite));
        EXPECT_EQ(Picture(s.get()), Rows({c.row})) << c.rect.left << ".." << c.rect.right;
    }
}

TEST(FrameRect, DrawsTheInnerBorderOnly)
{
    SurfacePtr s = MakeSurface(6, 5);
    // The frame is one pixel wide along the inside of the exclusive box: columns 0..4, rows 0..3.
    CvFrameRect(s.get(), CvRect{0, 0, 5, 4}, CvSolidBrush(kWhite));
    EXPECT_EQ(Picture(s.get()), Rows({"#####.", "#...#.", "#...#.", "#####.", "......"}));
}

TEST(Rectangle, OutlinesWithThePenAndFillsWithTheBrush)
{
    SurfacePtr s = PenAndBrush(6, 5);
    // The pen outlines columns 1..4 and rows 0..3; the brush fills the two-by-two inside.
    CvRectangle(s.get(), 1, 0, 5, 4);
    EXPECT_EQ(Picture(s.get()), Rows({".####.", ".#rr#.", ".#rr#.", ".####.", "......"}));
}

TEST(Rectangle, NullPenFillsOnePixelLessRightAndBottom)
{
    SurfacePtr s = PenAndBrush(6, 5);
    CvSelectPen(s.get(), CvNullPen());
    // Without a pen the brush covers columns 1..3 and rows 0..2.
    CvRectangle(s.get(), 1, 0, 5, 4);
    EXPECT_EQ(Picture(s.get()), Rows({".rrr..", ".rrr..", ".rrr..", "......", "......"}));
}

TEST(Rectangle, NullBrushLeavesTheInside)
{
    SurfacePtr s = SurfaceFromRows({"gggg", "gggg", "gggg"});
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvSelectBrush(s.get(), CvNullBrush());
    // The outline is drawn and the green inside is left.
    CvRectangle(s.get(), 0, 0, 4, 3);
    EXPECT_EQ(Picture(s.get()), Rows({"####", "#gg#", "####"}));
}

// Every small box, with and without the pen, under a clip that cuts it mid-row: outline pixels
// take the pen, the others inside the box the brush, and nothing outside the clip changes.
TEST(Rectangle, EveryBoxSizeKeepsTheOutlineAndInsideRuleUnderAClip)
{
    // Two clip rectangles: rows 0..2 across the surface, plus columns 4..8 below them, so the
    // boxes, all starting at (1, 1), are cut at column 4 from row 3 down.
    const CvRect clip[] = {{0, 0, 9, 3}, {4, 3, 9, 9}};
    for (int withPen = 0; withPen < 2; ++withPen)
        for (int w = 1; w <= 6; ++w)
            for (int h = 1; h <= 6; ++h) {
                SurfacePtr s = PenAndBrush(9, 9);
                if (!withPen)
                    CvSelectPen(s.get(), CvNullPen());
                CvSelectClipRects(s.get(), clip, 2);
                CvRectangle(s.get(), 1, 1, 1 + w, 1 + h);
                CvResetClip(s.get());
                // The null pen leaves the right column and the bottom row out.
                const int r = withPen ? 1 + w : w, b = withPen ? 1 + h : h;
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 9; ++x) {
                        const bool shown = y < 3 || x >= 4;
                        const bool inBox = x >= 1 && x < r && y >= 1 && y < b;
                        // With the pen and w = 3, h = 2: r = 4, b = 3, so rows 1 and 2 are both
                        // outline and no red shows; without it r = 3, b = 2 gives red at (1, 1)
                        // and (2, 1).
                        const bool outline = withPen && (x == 1 || x == r - 1 || y == 1 || y == b - 1);
                        const uint32_t expected = !shown || !inBox ? kBlack : outline ? kWhite : kRed;
                        // ASSERT ends the test at the first wrong pixel instead of reporting every
                        // later one.
                        ASSERT_EQ(CvGetPixel(s.get(), x, y), expected)
                            << "pen " << withPen << ", box " << w << "x" << h << ", at " << x << ","
                            << y;
                    }
            }
}

TEST(Ellipse, TouchesEverySideOfItsBoxAndNoMore)
{
    SurfacePtr s = PenAndBrush(7, 7);
    // The box 1..6 gives pixels in columns and rows 1..5: each side is touched, none of row or
    // column 6.
    CvEllipse(s.get(), 1, 1, 6, 6);
    EXPECT_EQ(Picture(s.get()), Rows({".......", "..###..", ".#rrr#.", ".#rrr#.", ".#rrr#.",
                                      "..###..", "......."}));
}

TEST(Ellipse, FlatAndThinEllipsesStillSpanTheirBox)
{
    SurfacePtr flat = PenAndBrush(12, 4);
    // A box two rows high leaves no inside, so only pen pixels show, yet they reach both ends.
    CvEllipse(flat.get(), 1, 1, 11, 3);
    EXPECT_EQ(Picture(flat.get()), Rows({"............", ".##########.", ".##########.",
                                         "............"}));
    SurfacePtr thin = PenAndBrush(3, 5);
    // A one-column box draws a one-pixel column spanning rows 1..3.
    CvEllipse(thin.get(), 1, 1, 2, 4);
    EXPECT_EQ(Picture(thin.get()), Rows({"...", ".#.", ".#.", ".#.", "..."}));
}

TEST(Ellipse, ReversedCornersDrawTheSameEllipse)
{
    SurfacePtr a = PenAndBrush(9, 8);
    SurfacePtr b = PenAndBrush(9, 8);
    CvEllipse(a.get(), 1, 1, 8, 7);
    CvEllipse(b.get(), 8, 7, 1, 1);
    EXPECT_EQ(Picture(a.get()), Picture(b.get()));
}

TEST(RoundRect, RoundsOnlyTheCorners)
{
    SurfacePtr s = PenAndBrush(10, 7);
    // Corner ellipses 4 by 4 cut only the single corner pixels of this 10 by 7 box.
    CvRoundRect(s.get(), 0, 0, 10, 7, 4, 4);
    EXPECT_EQ(Picture(s.get()), Rows({".########.", "#rrrrrrrr#", "#rrrrrrrr#", "#rrrrrrrr#",
                                      "#rrrrrrrr#", "#rrrrrrrr#", ".########."}));
}

TEST(RoundRect, CornersAsLargeAsTheBoxGiveTheEllipse)
{
    SurfacePtr round = PenAndBrush(9, 8);
    SurfacePtr ellipse = PenAndBrush(9, 8);
    // Corner sizes of 50 exceed the 7 by 6 box and must give exactly its ellipse.
    CvRoundRect(round.get(), 1, 1, 8, 7, 50, 50);
    CvEllipse(ellipse.get(), 1, 1, 8, 7);
    EXPECT_EQ(Picture(round.get()), Picture(ellipse.get()));
}

TEST(Arc, RunsCounterClockwiseFromTheStartRayToTheEndRay)
{
    // The right half of a circle, from its bottom point round to one column left of its top.
    SurfacePtr s = MakeSurface(9, 9);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    // The start ray points at (4, 7), the bottom, and the end ray at (3, 1), just left of the top;
    // on screen, counter-clockwise from the bottom runs up the right side.
    CvArc(s.get(), 1, 1, 8, 8, 4, 7, 3, 1);
    EXPECT_EQ(Picture(s.get()), Rows({".........", "...###...", "......#..", ".......#.",
                                      ".......#.", ".......#.", "......#..", "....##...",
                                      "........."}));
}

TEST(Arc, EqualRaysDrawTheWholeOutline)
{
    SurfacePtr arc = MakeSurface(9, 9);
    SurfacePtr ellipse = MakeSurface(9, 9);
    CvSelectPen(arc.get(), CvSolidPen(kWhite));
    CvSelectPen(ellipse.get(), CvSolidPen(kWhite));
    // A null brush leaves only the outline to compare.
    CvSelectBrush(ellipse.get(), CvNullBrush());
    // Start and end rays both point at (8, 4), so the arc goes all the way round.
    CvArc(arc.get(), 1, 1, 8, 8, 8, 4, 8, 4);
    CvEllipse(ellipse.get(), 1, 1, 8, 8);
    EXPECT_EQ(Picture(arc.get()), Picture(ellipse.get()));
}

TEST(Pixels, SetAndGetUseColourValuesAndRespectTheClip)
{
    SurfacePtr s = MakeSurface(4, 3);
    // CvSetPixel returns the colour it set.
    EXPECT_EQ(CvSetPixel(s.get(), 1, 2, 0x123456), 0x123456u);
    EXPECT_EQ(CvGetPixel(s.get(), 1, 2), 0x123456u);
    // The stored form of 0x123456 is 0xFF563412: red and blue bytes swapped and 0xFF on top, as
    // Picture undoes.
    EXPECT_EQ(CvPixels(s.get())[2 * 4 + 1], 0xFF563412u);
    // Off-surface reads and writes return CvInvalidColor, and so do clipped ones after the
    // intersect.
    EXPECT_EQ(CvGetPixel(s.get(), 4, 0), CvInvalidColor);
    EXPECT_EQ(CvSetPixel(s.get(), -1, 0, kWhite), CvInvalidColor);
    CvIntersectClipRect(s.get(), 0, 0, 1, 1);
    EXPECT_EQ(CvSetPixel(s.get(), 1, 2, kWhite), CvInvalidColor);
    EXPECT_EQ(CvGetPixel(s.get(), 1, 2), CvInvalidColor);
}

TEST(Shapes, CoordinatesBeyondTheDrawableRangeDrawNothing)
{
    SurfacePtr s = PenAndBrush(4, 4);
    // Coordinates of 2^28 or 2^29 drop the whole shape, even the part over the surface, whereas a
    // line of 100000000 is cut to fit.
    CvRectangle(s.get(), -(1 << 28), 0, 4, 4);
    CvEllipse(s.get(), 0, 0, 4, 1 << 28);
    CvFillRect(s.get(), CvRect{0, 0, 1 << 29, 4}, CvSolidBrush(kWhite));
    EXPECT_EQ(Picture(s.get()), Rows({"....", "....", "....", "...."}));
}

}  // namespace
