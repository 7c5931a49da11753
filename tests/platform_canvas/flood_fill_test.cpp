// Flood fill up to a border colour or over a surface colour.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

TEST(FloodFill, BorderKindStopsAtTheBorderColourOnly)
{
    SurfacePtr s = SurfaceFromRows({
        "..#...",
        ".#g#..",
        ".#..#.",
        "..##..",
        "......",
    });
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    // The border kind fills from (2, 2) every 4-connected pixel that is not white, whatever its
    // colour.
    EXPECT_TRUE(CvFloodFill(s.get(), 2, 2, kWhite, CvFloodBorder));
    // The green pixel is no border; the gaps at the corners are diagonal, so nothing leaks.
    EXPECT_EQ(Picture(s.get()), Rows({"..#...", ".#r#..", ".#rr#.", "..##..", "......"}));
}

TEST(FloodFill, SurfaceKindFillsTheFourConnectedRegionOfOneColour)
{
    SurfacePtr s = SurfaceFromRows({
        "##.#",
        "#..#",
        "##.#",
        "#.##",
    });
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    // From (2, 0) only black pixels reached through edges are filled; black (1, 3) touches them
    // only at a corner and stays.
    EXPECT_TRUE(CvFloodFill(s.get(), 2, 0, kBlack, CvFloodSurface));
    EXPECT_EQ(Picture(s.get()), Rows({"##r#", "#rr#", "##r#", "#.##"}));
}

TEST(FloodFill, FillingWithTheSameColourEnds)
{
    SurfacePtr s = MakeSurface(5, 4);
    CvSelectBrush(s.get(), CvSolidBrush(kBlack));
    // The brush equals the colour filled over, so the fill must end and still report success.
    EXPECT_TRUE(CvFloodFill(s.get(), 0, 0, kBlack, CvFloodSurface));
    CvSelectBrush(s.get(), CvSolidBrush(kGreen));
    // No white border exists, so the whole surface turns green.
    EXPECT_TRUE(CvFloodFill(s.get(), 4, 3, kWhite, CvFloodBorder));
    EXPECT_EQ(Picture(s.get()), Rows({"ggggg", "ggggg", "ggggg", "ggggg"}));
}

TEST(FloodFill, PatternsTestThePixelsAsTheyWereBeforeTheFill)
{
    // Half the pattern is the colour being filled over: it must not stop or restart the fill.
    SurfacePtr s = SurfaceFromRows({"....", "....", "####"});
    const uint8_t checks[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CvSelectBrush(s.get(), CvMonoPatternBrush(checks));
    CvSetTextColor(s.get(), kBlack);
    CvSetBkColor(s.get(), kRed);
    EXPECT_TRUE(CvFloodFill(s.get(), 0, 0, kBlack, CvFloodSurface));
    // Row 0 is 0xAA: set bits take the background red, clear ones the text black.
    EXPECT_EQ(Picture(s.get()), Rows({"r.r.", ".r.r", "####"}));
}

TEST(FloodFill, RefusesAStartThatDoesNotQualifyOrIsClipped)
{
    SurfacePtr s = SurfaceFromRows({"#...", "#..."});
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    // The start is the border colour itself.
    EXPECT_FALSE(CvFloodFill(s.get(), 0, 0, kWhite, CvFloodBorder));
    // (1, 0) is black, not the white surface colour.
    EXPECT_FALSE(CvFloodFill(s.get(), 1, 0, kWhite, CvFloodSurface));
    // (9, 0) lies off the 4-wide surface.
    EXPECT_FALSE(CvFloodFill(s.get(), 9, 0, kWhite, CvFloodBorder));
    CvIntersectClipRect(s.get(), 1, 0, 3, 2);
    // (3, 1) is outside the clip of columns 1..2.
    EXPECT_FALSE(CvFloodFill(s.get(), 3, 1, kWhite, CvFloodBorder));
    // The fill stays inside the clip, leaving column 3 black.
    EXPECT_TRUE(CvFloodFill(s.get(), 1, 1, kWhite, CvFloodBorder));
    EXPECT_EQ(Picture(s.get()), Rows({"#rr.", "#rr."}));
}

TEST(FloodFill, StartsAtALogicalPointUnderTheWindowOrigin)
{
    SurfacePtr s = SurfaceFromRows({"..#..", "..#.."});
    CvSelectBrush(s.get(), CvSolidBrush(kGreen));
    CvSetWindowOrigin(s.get(), -3, 0);
    // Logical (0, 0) is device (3, 0), right of the white column, so only that side fills.
    EXPECT_TRUE(CvFloodFill(s.get(), 0, 0, kWhite, CvFloodBorder));
    EXPECT_EQ(Picture(s.get()), Rows({"..#gg", "..#gg"}));
}

TEST(FloodFill, StopsAtTwoHalfCircleArcsThatMeetInTheMiddle)
{
    // A white disc split by an S of two arcs; the fill takes the left part only.
    SurfacePtr s = MakeSurface(17, 17);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvSelectBrush(s.get(), CvSolidBrush(kWhite));
    CvEllipse(s.get(), 2, 2, 15, 15);
    CvSelectPen(s.get(), CvSolidPen(kRed));
    // Arguments are the box, then points on the start and end rays.
    CvArc(s.get(), 5, 8, 12, 15, 8, 14, 7, 8);  // right half, bottom round to the top
    CvArc(s.get(), 5, 2, 12, 8, 8, 2, 9, 7);    // left half, top round to the bottom
    CvSelectBrush(s.get(), CvSolidBrush(kGreen));
    // The seed lies left of the S; any 4-connected gap where the arcs meet around rows 7 and 8
    // would let green into the right part.
    EXPECT_TRUE(CvFloodFill(s.get(), 7, 9, kWhite, CvFloodSurface));
    EXPECT_EQ(Picture(s.get()), Rows({
                                    ".................",
                                    ".................",
                                    "......#rr##......",
                                    "....grr######....",
                                    "...ggr########...",
                                    "...ggr########...",
                                    "..gggrr########..",
                                    "..gggggrrr#####..",
                                    "..gggggrrr#####..",
                                    "..ggggggggr####..",
                                    "..gggggggggr###..",
                                    "...ggggggggr##...",
                                    "...ggggggggr##...",
                                    "....ggggggr##....",
                                    "......ggrr#......",
                                    ".................",
                                    ".................",
                                }));
}

}  // namespace
