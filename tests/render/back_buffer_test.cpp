// The back buffer follows the client size and keeps its picture while the size stays.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "render/back_buffer.h"
#include "render/palette.h"

namespace {

TEST(ResizeBackBuffer, TakesTheNewClientSizeAndKeepsThePictureWhenTheSizeIsUnchanged)
{
    StartDrawingForTest(640, 480);
    // The surface pointer is kept so the test can check later that a resize changes the surface in
    // place instead of swapping it.
    CvSurface* surface = backBuffer;
    CvSetPixel(backBuffer, 5, 5, palette[PalYellow]);
    // The size matches the current one, so the pixel set at (5, 5) must survive the call.
    EXPECT_TRUE(ResizeBackBuffer(640, 480));
    EXPECT_EQ(CvGetPixel(backBuffer, 5, 5), palette[PalYellow]);

    EXPECT_TRUE(ResizeBackBuffer(801, 603));
    EXPECT_EQ(backBuffer, surface) << "the window keeps showing the same surface";
    EXPECT_EQ(CvWidth(backBuffer), 801);
    EXPECT_EQ(CvHeight(backBuffer), 603);
    // At 801 x 603 the last pixel is (800, 602); writing and reading it back shows the grown
    // surface is usable to its edge.
    CvSetPixel(backBuffer, 800, 602, palette[PalWhite]);
    EXPECT_EQ(CvGetPixel(backBuffer, 800, 602), palette[PalWhite]);

    // A negative width makes the resize fail and return false.
    EXPECT_FALSE(ResizeBackBuffer(-1, 480));
    EXPECT_EQ(CvWidth(backBuffer), 801) << "a size that cannot be made leaves the old picture";
}

}  // namespace
