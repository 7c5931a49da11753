// Pointer confinement, placement and capture as the drag relies on them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "tests/platform_window/test_window.h"

namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenTestWindow();
        WinClientToScreen(&originX, &originY);
        box = WinRect{originX + 95, originY + 95, originX + 106, originY + 106};  // 11 x 11
    }
    void TearDown() override
    {
        WinConfinePointer(nullptr);
        DrainQueue(600);  // lets unanswered warps expire for the next test
    }

    int PointerX()
    {
        int x = 0, y = 0;
        WinGetPointerPos(&x, &y);
        return x;
    }

    int originX = 0, originY = 0;
    WinRect box{};
};

TEST_F(PointerTest, ConfiningBringsThePointerIntoTheBox)
{
    WinSetPointerPos(originX + 10, originY + 200);
    WinConfinePointer(&box);
    int x = 0, y = 0;
    WinGetPointerPos(&x, &y);
    EXPECT_EQ(x, box.left);
    EXPECT_EQ(y, box.bottom - 1);
}

TEST_F(PointerTest, MovesBeyondTheBoxArriveClampedAndTheirWarpEchoesAreDropped)
{
    WinConfinePointer(&box);
    DrainQueue();
    struct Case {
        int x, y;          // screen, relative to the client origin
        int wantX, wantY;  // client position delivered
    };
    const Case cases[] = {
        {130, 100, 105, 100},  // right edge: the last column inside
        {50, 100, 95, 100},    // left edge
        {100, 20, 100, 95},    // top
        {100, 300, 100, 105},  // bottom edge: the last row inside
        {0, 0, 95, 95},        // a corner clamps both
    };
    for (const Case& c : cases) {
        TestSendPointerMove(originX + c.x, originY + c.y, true);
        // The window system reports the warp back as a move: it must not count again.
        std::vector<WinMessage> got = DrainQueue(20);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, WinMsgMouseMove);
        EXPECT_EQ(got[0].x, c.wantX);
        EXPECT_EQ(got[0].y, c.wantY);
        EXPECT_EQ(PointerX(), originX + c.wantX);
    }
    // A move inside the box is plain input.
    TestSendPointerMove(originX + 101, originY + 99, true);
    std::vector<WinMessage> got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, 101);
}

TEST_F(PointerTest, PlacingThePointerDropsOnlyItsOwnEcho)
{
    WinSetPointerPos(originX + 100, originY + 100);
    EXPECT_TRUE(DrainQueue(20).empty());  // the echo came and went
    TestSendPointerMove(originX + 100, originY + 100, false);  // the user, on the same spot
    std::vector<WinMessage> got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, 100);
}

TEST_F(PointerTest, LiftingTheConfinementFreesThePointer)
{
    WinConfinePointer(&box);
    WinConfinePointer(nullptr);
    TestSendPointerMove(originX + 200, originY + 10, false);
    std::vector<WinMessage> got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, 200);
    EXPECT_EQ(got[0].y, 10);
}

TEST_F(PointerTest, CaptureHoldsUntilReleased)
{
    EXPECT_FALSE(WinHasCapture());
    WinSetCapture();
    EXPECT_TRUE(WinHasCapture());
    WinReleaseCapture();
    EXPECT_FALSE(WinHasCapture());
}

}  // namespace
