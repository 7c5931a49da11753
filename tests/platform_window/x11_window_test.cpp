// The real X path: a window on an X server of the test's own, its paint read back from the
// server's image, and the server's echo of a pointer warp.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "tests/platform_window/test_window.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;

CvSurface* picture;

void PaintProc(const WinMessage* message)
{
    if (message->kind == WinMsgPaint)
        WinPaintFromBackBuffer();
}

class X11WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display = TestStartXServer();
        if (display < 0)
            return;
        TestStartupOnXServer(display);
        WinCreateWindow(50, 40, kWidth, kHeight, false);
        // Quadrants of four colours, and a white line along the last row.
        picture = CvCreateSurface(kWidth, kHeight);
        const uint32_t colours[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};  // 0x00BBGGRR
        for (int y = 0; y < kHeight; y++)
            for (int x = 0; x < kWidth; x++) {
                uint32_t quadrant = colours[(y >= kHeight / 2) * 2 + (x >= kWidth / 2)];
                CvSetPixel(picture, x, y, y == kHeight - 1 ? 0xFFFFFF : quadrant);
            }
        WinSetBackBuffer(picture);
        WinSetWindowProc(PaintProc);
        WinShowWindow(false);
    }

    static void TearDownTestSuite()
    {
        if (display < 0)
            return;
        WinShutdown();
        CvDestroySurface(picture);
        TestStopXServer();
    }

    void SetUp() override
    {
        if (display < 0)
            GTEST_SKIP() << "no Xvfb to start";
    }

    // Runs the program's loop for a while: paints are dispatched to the procedure above.
    static std::vector<WinMessage> Pump(int milliseconds)
    {
        std::vector<WinMessage> others;
        for (int round = 0; round < milliseconds / 10; round++) {
            TestProcessEvents(10);
            WinMessage message;
            while (WinPeekMessage(&message))
                if (message.kind == WinMsgPaint)
                    WinDispatchMessage(&message);
                else if (message.kind == WinMsgMouseMove)
                    others.push_back(message);
        }
        return others;
    }

    // The client area as the server shows it, 0x00RRGGBB per pixel; empty when it cannot be read.
    static std::vector<uint32_t> GrabClient()
    {
        int x = 0, y = 0;
        WinClientToScreen(&x, &y);
        std::vector<uint32_t> shot(size_t(kWidth) * kHeight);
        if (!TestGrabScreen(x, y, kWidth, kHeight, shot.data()))
            shot.clear();
        return shot;
    }

    // A paint copies the invalidated rectangles only: what the back buffer changed elsewhere stays
    // off the screen until it is invalidated too. Runs in the first test's X session.
    static void ExpectAPaintCopiesOnlyTheInvalidatedRectangles()
    {
        CvSurface* saved = CvCreateSurface(kWidth, kHeight);
        CvBlit(saved, 0, 0, kWidth, kHeight, picture, 0, 0, CvRopSrcCopy);
        CvFillRect(picture, CvRect{0, 0, kWidth, kHeight}, CvSolidBrush(0x808080));
        const WinRect first{10, 10, 20, 15}, second{100, 90, 130, 100};
        WinInvalidate(&first);
        WinInvalidate(&second);
        Pump(300);
        std::vector<uint32_t> shot = GrabClient();
        ASSERT_FALSE(shot.empty());
        auto at = [&](int px, int py) { return shot[size_t(py) * kWidth + px]; };
        EXPECT_EQ(at(10, 10), 0x808080u);
        EXPECT_EQ(at(19, 14), 0x808080u);
        EXPECT_EQ(at(100, 90), 0x808080u);
        EXPECT_EQ(at(129, 99), 0x808080u);
        // Joined into one box they would have covered these.
        EXPECT_EQ(at(20, 14), 0xFF0000u);
        EXPECT_EQ(at(60, 50), 0xFF0000u);
        EXPECT_EQ(at(99, 95), 0xFFFF00u);
        EXPECT_EQ(at(130, 95), 0xFFFF00u);
        CvBlit(picture, 0, 0, kWidth, kHeight, saved, 0, 0, CvRopSrcCopy);
        CvDestroySurface(saved);
        WinInvalidate(nullptr);
        Pump(300);
    }

    static int display;
};

int X11WindowTest::display = -1;

TEST_F(X11WindowTest, ThePaintedBackBufferIsWhatTheServerShows)
{
    ASSERT_STREQ(TestWindowSystemName(), "xcb");
    WinInvalidate(nullptr);
    Pump(500);
    std::vector<uint32_t> shot = GrabClient();
    ASSERT_FALSE(shot.empty());
    auto at = [&](int px, int py) { return shot[size_t(py) * kWidth + px]; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);  // read back as 0x00RRGGBB
    EXPECT_EQ(at(kWidth - 1, 0), 0x00FF00u);
    EXPECT_EQ(at(0, kHeight - 2), 0x0000FFu);
    EXPECT_EQ(at(kWidth - 1, kHeight - 2), 0xFFFF00u);
    EXPECT_EQ(at(kWidth / 2 - 1, kHeight / 2 - 1), 0xFF0000u);
    EXPECT_EQ(at(kWidth / 2, kHeight / 2), 0xFFFF00u);
    EXPECT_EQ(at(kWidth / 3, kHeight - 1), 0xFFFFFFu);
    ExpectAPaintCopiesOnlyTheInvalidatedRectangles();
}

TEST_F(X11WindowTest, TheServersEchoOfAWarpIsDropped)
{
    int x = 20, y = 20;
    WinClientToScreen(&x, &y);
    WinSetPointerPos(x, y);
    EXPECT_TRUE(Pump(300).empty());
    int px = 0, py = 0;
    WinGetPointerPos(&px, &py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
    // The echo used up the warp's entry: a move to the same spot afterwards is input again.
    TestSendPointerMove(x, y, false);
    EXPECT_EQ(Pump(20).size(), 1u);
}

}  // namespace
