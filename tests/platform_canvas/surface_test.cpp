// Surfaces: sizes, the pixel layout the window shows, and resizing the back buffer.
#include <gtest/gtest.h>

#include "picture.h"

namespace {

TEST(Surface, RefusesSizesBeyondTheLimits)
{
    const int sizes[][2] = {{-1, 4}, {4, -1}, {32768, 1}, {1, 32768}, {20000, 20000}};
    for (const auto& size : sizes)
        EXPECT_FALSE(MakeSurface(size[0], size[1])) << size[0] << " x " << size[1];
    SurfacePtr empty = MakeSurface(0, 0);
    ASSERT_TRUE(empty);
    CvFillRect(empty.get(), CvRect{0, 0, 5, 5}, CvSolidBrush(kWhite));
    EXPECT_EQ(CvGetPixel(empty.get(), 0, 0), CvInvalidColor);
}

TEST(Surface, PixelsAreOpaqueRgbRowsOfTheWidth)
{
    SurfacePtr s = MakeSurface(3, 2);
    EXPECT_EQ(CvStride(s.get()), 3);
    CvFillRect(s.get(), CvRect{2, 1, 3, 2}, CvSolidBrush(0x00A0B0C0));  // blue A0, green B0, red C0
    EXPECT_EQ(CvPixels(s.get())[0], 0xFF000000u);
    EXPECT_EQ(CvPixels(s.get())[5], 0xFFC0B0A0u);
}

TEST(Surface, ResizeGivesNewBlackPixelsAndKeepsTheDrawingState)
{
    SurfacePtr s = MakeSurface(2, 2);
    CvFillRect(s.get(), CvRect{0, 0, 2, 2}, CvSolidBrush(kWhite));
    CvSelectBrush(s.get(), CvSolidBrush(kRed));
    CvSetWindowOrigin(s.get(), -1, 0);
    ASSERT_TRUE(CvResize(s.get(), 4, 3));
    EXPECT_EQ(Picture(s.get()), Rows({"....", "....", "...."}));
    EXPECT_EQ(CvSelectedBrush(s.get()).color, kRed);
    CvSelectPen(s.get(), CvNullPen());
    CvRectangle(s.get(), 0, 0, 3, 2);
    EXPECT_EQ(Picture(s.get()), Rows({".rr.", "....", "...."}));
    EXPECT_FALSE(CvResize(s.get(), -5, 3));
    EXPECT_EQ(CvWidth(s.get()), 4);
}

TEST(Surface, NullHandlesAreIgnored)
{
    CvFillRect(nullptr, CvRect{0, 0, 1, 1}, CvSolidBrush(kWhite));
    CvEllipse(nullptr, 0, 0, 2, 2);
    CvBlit(nullptr, 0, 0, 1, 1, nullptr, 0, 0, CvRopSrcCopy);
    EXPECT_FALSE(CvFloodFill(nullptr, 0, 0, 0, CvFloodBorder));
    EXPECT_EQ(CvPixels(nullptr), nullptr);
    EXPECT_EQ(CvNearestColor(nullptr, 0xFF505050), 0x505050u);
}

}  // namespace
