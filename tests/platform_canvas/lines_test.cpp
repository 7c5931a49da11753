// Lines, polylines and polygons: end points, slopes, fill rules.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

// A black surface with a solid white pen selected; no brush is set here.
SurfacePtr WhitePen(int width, int height)
{
    SurfacePtr s = MakeSurface(width, height);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    return s;
}

TEST(LineTo, ExcludesTheEndPointInEveryDirection)
{
    struct Case {
        CvPoint from, to;
        std::string picture;
    } cases[] = {
        {{0, 1}, {4, 1}, Rows({".....", "####.", ".....", "....."})},
        {{4, 1}, {0, 1}, Rows({".....", ".####", ".....", "....."})},
        {{2, 0}, {2, 3}, Rows({"..#..", "..#..", "..#..", "....."})},
        {{0, 0}, {3, 3}, Rows({"#....", ".#...", "..#..", "....."})},
        {{4, 3}, {1, 0}, Rows({".....", "..#..", "...#.", "....#"})},
        // Halfway ties go to the smaller row, whichever way the line runs.
        {{0, 0}, {4, 2}, Rows({"##...", "..##.", ".....", "....."})},
        {{4, 2}, {0, 0}, Rows({".#...", "..##.", "....#", "....."})},
        {{0, 3}, {2, 0}, Rows({".....", ".#...", ".#...", "#...."})},
        {{2, 2}, {2, 2}, Rows({".....", ".....", ".....", "....."})},
    };
    // Each case draws on a fresh surface; the start pixel is drawn and the end one is not, e.g.
    // 4,2 -> 0,0 covers (4,2), (3,1), (2,1), (1,0).
    for (const Case& c : cases) {
        SurfacePtr s = WhitePen(5, 4);
        CvMoveTo(s.get(), c.from.x, c.from.y);
        CvLineTo(s.get(), c.to.x, c.to.y);
        EXPECT_EQ(Picture(s.get()), c.picture)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST(LineTo, ContinuesFromTheLastEndPoint)
{
    SurfacePtr s = WhitePen(5, 4);
    CvMoveTo(s.get(), 0, 0);
    CvLineTo(s.get(), 3, 0);
    // The second segment starts on the already white (3, 0).
    CvLineTo(s.get(), 3, 3);
    EXPECT_EQ(Picture(s.get()), Rows({"####.", "...#.", "...#.", "....."}));
    // CvMoveTo returns the previous position, here the last end point (3, 3).
    EXPECT_EQ(CvMoveTo(s.get(), 0, 0).y, 3);
}

TEST(LineTo, NullPenDrawsNothingAndLongLinesAreClipped)
{
    SurfacePtr s = WhitePen(4, 3);
    CvSelectPen(s.get(), CvNullPen());
    CvMoveTo(s.get(), 0, 0);
    CvLineTo(s.get(), 3, 0);
    CvSelectPen(s.get(), CvSolidPen(kWhite));
    CvMoveTo(s.get(), -100000000, 1);
    // End points a hundred million pixels off the surface still give the whole of row 1.
    CvLineTo(s.get(), 100000000, 1);
    EXPECT_EQ(Picture(s.get()), Rows({"....", "####", "...."}));
}

TEST(Polyline, DrawsEveryVertexButTheLast)
{
    SurfacePtr s = WhitePen(5, 4);
    const CvPoint points[] = {{0, 0}, {3, 0}, {3, 3}, {1, 3}};
    CvPolyline(s.get(), points, 4);
    // The last vertex (1, 3) is an excluded end point, so row 3 shows columns 2 and 3 only.
    EXPECT_EQ(Picture(s.get()), Rows({"####.", "...#.", "...#.", "..##."}));
    CvPolyline(s.get(), points, 1);  // a single point is no segment
    // Neither polyline call moved the current position to a vertex: x must still be 0, not the 1
    // of the last vertex.
    EXPECT_EQ(CvMoveTo(s.get(), 0, 0).x, 0);
}

TEST(Polygon, FillsInsideThenOutlinesEveryEdgeAndVertex)
{
    SurfacePtr s = WhitePen(6, 5);
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    const CvPoint triangle[] = {{0, 0}, {4, 0}, {0, 4}};
    CvPolygon(s.get(), triangle, 3);
    // The closing edges cover the vertices (4, 0) and (0, 4) that a lone LineTo would leave out;
    // the brush fills what the pen does not.
    EXPECT_EQ(Picture(s.get()), Rows({"#####.", "#rr#..", "#r#...", "##....", "#....."}));
}

TEST(Polygon, NullPenFillsWithoutTheRightAndBottomEdges)
{
    SurfacePtr s = MakeSurface(6, 5);
    CvSelectPen(s.get(), CvNullPen());
    CvSelectBrush(s.get(), CvSolidBrush(kWhite));
    const CvPoint square[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}};
    CvPolygon(s.get(), square, 4);
    // Without a pen the square 1..4 by 1..3 fills columns 1..3 and rows 1..2.
    EXPECT_EQ(Picture(s.get()), Rows({"......", ".###..", ".###..", "......", "......"}));
}

TEST(Polygon, AlternateLeavesDoublyWoundAreasOpenWindingFillsThem)
{
    // A square and a smaller one inside it, both clockwise, joined at a corner.
    const CvPoint path[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0},
                            {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
    const char* ring[] = {"######", "######", "##..##", "##..##", "######", "######"};
    for (CvFillMode mode : {CvFillAlternate, CvFillWinding}) {
        SurfacePtr s = MakeSurface(6, 6);
        CvSelectPen(s.get(), CvNullPen());
        CvSelectBrush(s.get(), CvSolidBrush(kWhite));
        CvSetPolyFillMode(s.get(), mode);
        // The inner square is wound twice: alternate counts it even and leaves it open, while
        // winding counts 2 and fills it; the joining diagonal runs both ways and cancels.
        CvPolygon(s.get(), path, 10);
        std::string expected = Rows({ring[0], ring[1], ring[2], ring[3], ring[4], ring[5]});
        if (mode == CvFillWinding)
            expected = Rows({"######", "######", "######", "######", "######", "######"});
        EXPECT_EQ(Picture(s.get()), expected) << int(mode);
    }
}

}  // namespace
