// Lines, polylines and the label box.
#include <gtest/gtest.h>

#include <cstring>

#include "drawing_fixture.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/primitives.h"

namespace {

TEST(DrawLine, LeavesOutTheEndPoint)
{
    StartDrawingForTest(640, 480);
    CvSelectPen(backBuffer, pens[PalWhite]);
    // The pixel at (5,3) is the last one drawn. The end point (6,3) keeps the buffer's 0.
    DrawLine(2, 3, 6, 3);
    EXPECT_EQ(PixelAt(2, 3), palette[PalWhite]);
    EXPECT_EQ(PixelAt(5, 3), palette[PalWhite]);
    EXPECT_EQ(PixelAt(6, 3), 0u);
}

TEST(DrawPolyline, JoinsCountSegmentsAndLeavesOutTheLastPoint)
{
    StartDrawingForTest(640, 480);
    CvSelectPen(backBuffer, pens[PalYellow]);
    // The first argument counts segments, and the points follow. Here there are two segments,
    // (1,1)-(4,1) and (4,1)-(4,5), and the final point (4,5) is left out.
    DrawPolyline(2, 1, 1, 4, 1, 4, 5);
    EXPECT_EQ(PixelAt(1, 1), palette[PalYellow]);
    EXPECT_EQ(PixelAt(4, 1), palette[PalYellow]);  // the corner is drawn as the next start
    EXPECT_EQ(PixelAt(4, 4), palette[PalYellow]);
    EXPECT_EQ(PixelAt(4, 5), 0u);
    // Zero segments with a single point draw nothing.
    DrawPolyline(0, 10, 10);
    EXPECT_EQ(PixelAt(10, 10), 0u);
}

TEST(DrawLabelBox, CentresOnHalfTheWidthPlusOneScaleUnitPastTheOffset)
{
    // The same text drawn directly where the centring should put it gives the same picture.
    struct Case {
        int s, w, textDx, textDy, size;
        const char* text;
    };
    // Each case is scale, box width, text offsets and font size. For the last case, the centre is
    // 10 + 150 + (2 + 1) * 3 = 169, the size is 2 * 3 = 6, and the one character starts at 169 -
    // 24 = 145, at y 10 + 7 * 3 = 31.
    const Case cases[] = {{1, 41, 0, 4, 1, "YES"}, {2, 82, 0, 4, 1, "NO"},
                          {1, 140, -1, 0, 1, "AB"}, {3, 301, 2, 7, 2, "<"}};
    for (const Case& c : cases) {
        StartDrawingForTest(640 * c.s, 480 * c.s);
        DrawLabelBox(10, 10, c.w, 40 * c.s, c.textDx, c.textDy, PalDarkRed, c.text, c.size,
                     PalWhite);
        PngPicture boxed = TakePicture(backBuffer);
        // The reference clears the buffer, fills the same box and draws the text where the formula
        // puts it. Each character is counted as 8 * size pixels wide, so half the text is 4 * size
        // per character.
        CvFillRect(backBuffer, {0, 0, 640 * c.s, 480 * c.s}, brushes[PalBlack]);
        CvFillRect(backBuffer, {10, 10, 10 + c.w, 10 + 40 * c.s}, brushes[PalDarkRed]);
        // For "YES" at scale 1 in a box 41 wide: 10 + 20 + 1 = 31. The text starts at 31 - 12 =
        // 19.
        int centre = 10 + c.w / 2 + (c.textDx + 1) * c.s;
        int size = c.size * c.s;
        DrawBitmapText(c.text, centre - 4 * size * int(strlen(c.text)), 10 + c.textDy * c.s,
                       palette[PalWhite], size, 0);
        EXPECT_TRUE(TakePicture(backBuffer).pixels == boxed.pixels) << c.text << " at s " << c.s;
    }
}

TEST(DrawLabelBox, Golden)
{
    StartDrawingForTest(640, 480);
    DrawLabelBox(0, 0, 140, 8, -1, 0, PalBlack, "LEVEL NAME", 1, PalWhite);
    DrawLabelBox(0, 10, 41, 21, 0, 4, PalDarkGreen, "YES", 1, PalWhite);
    DrawLabelBox(50, 10, 90, 32, 0, 9, PalDarkRed, "L: 7", 2, PalWhite);
    // 140 by 42 is just enough for the three boxes. The widest ends at 50 + 90 = 140, and the
    // lowest ends at 10 + 32 = 42.
    CvSurface* crop = CvCreateSurface(140, 42);
    CvBlit(crop, 0, 0, 140, 42, backBuffer, 0, 0, CvRopSrcCopy);
    EXPECT_TRUE(MatchesGolden(crop, "label_boxes"));
    CvDestroySurface(crop);
}

}  // namespace

// Holes overlapping each other, touching, reaching past the area and empty: every pixel of the
// area outside all holes is filled, and nothing else.
TEST(FillRectExcept, FillsTheAreaOutsideEveryHoleAndNothingElse)
{
    StartDrawingForTest(640, 480);
    const CvRect area{10, 10, 70, 50};
    // The first two holes overlap; the second ends at x 30 where the third starts. The first and
    // fourth reach past the area. The fifth is one pixel. The last two are empty: one has zero
    // width, and one has right below left.
    const CvRect holes[] = {{5, 5, 20, 20},  {15, 15, 30, 25}, {30, 15, 40, 25}, {50, 30, 80, 60},
                            {60, 12, 61, 13}, {45, 40, 45, 45}, {35, 40, 30, 45}};
    const int count = int(sizeof holes / sizeof holes[0]);
    // n runs from 0, which fills the whole area, up to all holes. Each pass uses only the first n
    // holes.
    for (int n = 0; n <= count; ++n) {
        CvFillRect(backBuffer, {0, 0, 100, 100}, brushes[PalBlack]);
        FillRectExcept(area, holes, n, brushes[PalWhite]);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                // Half-open containment, with left and top inside and right and bottom outside.
                // Under this test an empty or inverted hole contains no pixel.
                bool inHole = false;
                for (int i = 0; i < n; ++i)
                    inHole = inHole || (x >= holes[i].left && x < holes[i].right &&
                                        y >= holes[i].top && y < holes[i].bottom);
                const bool filled = x >= area.left && x < area.right && y >= area.top &&
                                    y < area.bottom && !inHole;
                ASSERT_EQ(PixelAt(x, y), filled ? palette[PalWhite] : palette[PalBlack])
                    << n << " holes, at " << x << "," << y;
            }
    }
}
