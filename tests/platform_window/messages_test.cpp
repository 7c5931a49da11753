// The main window's events as the window procedure sees them: fields, key numbers, the order of
// paint, and what a polling wait swallows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/window/keys.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "tests/platform_window/test_window.h"

namespace {

class MessagesTest : public ::testing::Test {
protected:
    // Each test gets the shared test window open before it runs.
    void SetUp() override { OpenTestWindow(); }
};

TEST_F(MessagesTest, PointerButtonsAndWheelCarryTheirFields)
{
    int originX = 0, originY = 0;
    // Converting client (0, 0) gives the screen origin. Pointer moves are sent in screen
    // coordinates, while buttons take client coordinates.
    WinClientToScreen(&originX, &originY);
    TestSendButton(1, true, 10, 20);
    TestSendPointerMove(originX + 15, originY + 25, true);
    TestSendButton(1, false, 30, 40);
    TestSendWheel(-240);
    TestSendButton(2, true, 50, 60);
    TestSendButton(2, false, 50, 60);

    std::vector<WinMessage> got = DrainQueue();
    EXPECT_TRUE(dispatched.empty());  // events only queue; the program runs when it fetches
    // The right press queues nothing of its own here, which is why six sends give five messages.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].kind, WinMsgLeftDown);
    EXPECT_EQ(got[0].x, 10);
    EXPECT_EQ(got[0].y, 20);
    EXPECT_EQ(got[1].kind, WinMsgMouseMove);
    EXPECT_EQ(got[1].x, 15);
    EXPECT_EQ(got[1].y, 25);
    EXPECT_EQ(got[2].kind, WinMsgLeftUp);
    EXPECT_EQ(got[2].x, 30);
    EXPECT_EQ(got[2].y, 40);
    EXPECT_EQ(got[3].kind, WinMsgWheel);
    EXPECT_EQ(got[3].wheelDelta, -240);
    EXPECT_EQ(got[4].kind, WinMsgContextMenu);  // on the release, at the screen point
    EXPECT_EQ(got[4].x, originX + 50);
    EXPECT_EQ(got[4].y, originY + 60);
}

TEST_F(MessagesTest, MovesOutsideTheClientAreaUnderCaptureAreNegative)
{
    int originX = 0, originY = 0;
    WinClientToScreen(&originX, &originY);
    // With capture on, a move left of and above the client arrives with negative client
    // coordinates.
    TestSendPointerMove(originX - 7, originY - 3, true);
    std::vector<WinMessage> got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, -7);
    EXPECT_EQ(got[0].y, -3);
}

TEST_F(MessagesTest, ConsecutiveMovesCoalesceIntoTheLatest)
{
    int originX = 0, originY = 0;
    WinClientToScreen(&originX, &originY);
    // Five moves without a button in between collapse into one message carrying the last point,
    // (4, 8).
    for (int i = 0; i < 5; i++)
        TestSendPointerMove(originX + i, originY + 2 * i, false);
    TestSendButton(1, true, 4, 8);
    TestSendPointerMove(originX + 9, originY + 9, true);
    std::vector<WinMessage> got = DrainQueue();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].kind, WinMsgMouseMove);
    EXPECT_EQ(got[0].x, 4);
    EXPECT_EQ(got[0].y, 8);
    EXPECT_EQ(got[1].kind, WinMsgLeftDown);
    // The move after the press stays separate, because the press lies between it and the earlier
    // moves.
    EXPECT_EQ(got[2].x, 9);
}

struct KeyCase {
    const char* name;
    bool shift, ctrl;
    int key;
};

TEST_F(MessagesTest, KeysArriveAsVirtualKeyNumbersWithShiftAndCtrl)
{
    // These are the virtual-key numbers: letters and digits use their upper-case ASCII codes, and
    // Num+7 is the numeric-pad key 0x67.
    const KeyCase cases[] = {
        {"Esc", false, false, 0x1B},  {"Left", false, false, 0x25}, {"Up", false, false, 0x26},
        {"Right", false, false, 0x27}, {"Down", false, false, 0x28}, {"Space", false, false, 0x20},
        {"Space", false, true, 0x20},  {"C", true, false, 0x43},     {"C", false, true, 0x43},
        {"D", true, false, 0x44},      {"E", true, false, 0x45},     {"F", true, false, 0x46},
        {"J", true, false, 0x4A},      {"M", true, false, 0x4D},     {"N", true, false, 0x4E},
        {"O", true, false, 0x4F},      {"P", true, false, 0x50},     {"S", true, false, 0x53},
        {"U", false, false, 0x55},     {"U", false, true, 0x55},     {"V", true, false, 0x56},
        {"V", false, true, 0x56},      {"7", false, false, 0x37},    {"Num+7", false, false, 0x67},
        {"F10", false, false, 0x79},   {"Return", false, false, 0x0D}, {"Tab", false, false, 0x09},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // `TestSendKey` returns false for a key name it does not know, which would make the checks
        // below meaningless.
        ASSERT_TRUE(TestSendKey(c.name, c.shift, c.ctrl));
        std::vector<WinMessage> got = DrainQueue();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, WinMsgKeyDown);
        EXPECT_EQ(got[0].key, c.key);
        EXPECT_EQ(got[0].shift, c.shift);
        EXPECT_EQ(got[0].ctrl, c.ctrl);
    }
}

TEST_F(MessagesTest, MenuKeyAndShiftF10OpenTheContextMenuInsteadOfAKey)
{
    for (bool menuKey : {true, false}) {
        // The Menu key alone and Shift+F10 each turn into exactly one context-menu message, with
        // no key-down.
        TestSendKey(menuKey ? "Menu" : "F10", !menuKey, false);
        std::vector<WinMessage> got = DrainQueue();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, WinMsgContextMenu);
    }
}

TEST_F(MessagesTest, CloseSizeAndActivationArriveAsMessages)
{
    TestSendClose();
    TestResizeWindow(400, 300);
    std::vector<WinMessage> got = DrainQueue(20);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, WinMsgClose);
    EXPECT_EQ(got[1].kind, WinMsgSize);
    EXPECT_EQ(got[1].width, 400);
    EXPECT_EQ(got[1].height, 300);
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    EXPECT_EQ(width, 400);  // closing is the program's decision: the window is still there

    // Losing the foreground also ends capture, as checked below.
    WinSetCapture();
    TestActivateOtherWindow();
    got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, WinMsgActivate);
    EXPECT_EQ(got[0].active, 0);
    EXPECT_FALSE(WinIsForeground());
    EXPECT_FALSE(WinHasCapture());

    TestActivateMainWindow();
    got = DrainQueue();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].active, 1);
    EXPECT_TRUE(WinIsForeground());
    // Restores the size expected by later tests and drains the size message this causes.
    TestResizeWindow(kTestClientWidth, kTestClientHeight);
    DrainQueue(20);
}

TEST_F(MessagesTest, TheBlockingFetchReturnsWhatWaitsInOrderAndPaintLast)
{
    // The whole client is invalidated first, yet the paint comes out after the key and the posted
    // command.
    WinInvalidate(nullptr);
    TestSendKey("Esc", false, false);
    WinMessage posted{};
    posted.kind = WinMsgSysCommand;
    posted.command = 257;
    WinPostMessage(&posted);
    WinMessage message;
    WinGetMessage(&message);
    EXPECT_EQ(message.kind, WinMsgKeyDown);
    WinGetMessage(&message);
    EXPECT_EQ(message.command, 257);
    WinGetMessage(&message);
    EXPECT_EQ(message.kind, WinMsgPaint);
    EXPECT_FALSE(WinPeekMessage(&message));
}

TEST_F(MessagesTest, PlacementKeepsTheRestoredFrameAndClientWhileMaximized)
{
    WinPlacement normal = WinGetPlacement();
    EXPECT_EQ(normal.maximized, 0);
    EXPECT_EQ(normal.left, 40);
    EXPECT_EQ(normal.top, 30);
    EXPECT_EQ(normal.clientWidth, kTestClientWidth);
    EXPECT_EQ(normal.clientHeight, kTestClientHeight);

    // Showing maximized reports the larger size, while the placement still holds the restored
    // position and client size.
    WinShowWindow(true);
    std::vector<WinMessage> got = DrainQueue(50);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().kind, WinMsgSize);
    EXPECT_GT(got.back().width, kTestClientWidth);
    WinPlacement maximized = WinGetPlacement();
    EXPECT_EQ(maximized.maximized, 1);
    EXPECT_EQ(maximized.left, normal.left);
    EXPECT_EQ(maximized.clientWidth, kTestClientWidth);
    EXPECT_EQ(maximized.clientHeight, kTestClientHeight);

    // Restoring brings the client back to the test size.
    WinShowWindow(false);
    DrainQueue(50);
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    EXPECT_EQ(width, kTestClientWidth);
    EXPECT_EQ(height, kTestClientHeight);
}

TEST_F(MessagesTest, TheUserCannotShrinkTheClientBelowItsMinimum)
{
    // A resize below the minimum is clamped up to 300 × 200.
    WinSetMinClientSize(300, 200);
    TestResizeWindow(100, 100);
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    // Resetting the minimum and the size keeps later tests unaffected.
    WinSetMinClientSize(0, 0);
    TestResizeWindow(kTestClientWidth, kTestClientHeight);
    DrainQueue(20);
}

TEST_F(MessagesTest, APollingWaitSwallowsPointerMessagesWhileDispatchingPaintAndKeys)
{
    int originX = 0, originY = 0;
    WinClientToScreen(&originX, &originY);
    WinInvalidate(nullptr);
    TestSendPointerMove(originX + 3, originY + 3, false);
    TestSendKey("Left", false, false);
    TestSendPointerMove(originX + 4, originY + 4, false);
    TestSendButton(1, true, 4, 4);

    // The shape of the program's wait: moves and the press are consumed, the rest dispatched.
    int swallowed = 0;
    bool pressed = false;
    WinMessage message;
    // The bound of 100 keeps a misbehaving queue from looping forever. The loop stops at the
    // press, so nothing queued after it is read.
    for (int i = 0; i < 100 && !pressed && WinPeekMessage(&message); i++) {
        if (message.kind == WinMsgMouseMove)
            swallowed++;
        else if (message.kind == WinMsgLeftDown)
            pressed = true;
        else
            WinDispatchMessage(&message);
    }
    EXPECT_TRUE(pressed);
    // The two moves are not merged because the key lies between them.
    EXPECT_EQ(swallowed, 2);
    // Only the key was dispatched; the paint has not been handed out yet.
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].key, KeyLeft);

    // The paint waits until nothing else does.
    ASSERT_TRUE(WinPeekMessage(&message));
    EXPECT_EQ(message.kind, WinMsgPaint);
    EXPECT_FALSE(WinPeekMessage(&message));
}

TEST_F(MessagesTest, PaintCopiesTheBackBufferAndBlackensWhatItDoesNotCover)
{
    CvSurface* surface = CvCreateSurface(100, 50);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 100; x++)
            CvSetPixel(surface, x, y, uint32_t(0x40 << 16 | y << 8 | x));  // 0x00BBGGRR
    WinSetBackBuffer(surface);

    WinUpdateNow();  // nothing invalid: nothing delivered
    EXPECT_TRUE(dispatched.empty());
    WinRect outside{kTestClientWidth, 0, kTestClientWidth + 5, 5};
    // A rectangle wholly outside the client invalidates nothing, so no paint is queued.
    WinInvalidate(&outside);
    EXPECT_TRUE(DrainQueue().empty());
    WinRect corner{0, 0, 2, 2};
    WinInvalidate(&corner);
    WinUpdateNow();
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].kind, WinMsgPaint);
    EXPECT_TRUE(DrainQueue().empty());  // delivered once

    WinPaintFromBackBuffer();
    std::vector<uint32_t> shown(size_t(kTestClientWidth) * kTestClientHeight);
    ASSERT_TRUE(TestRenderClient(shown.data(), kTestClientWidth, kTestClientHeight));
    auto at = [&](int x, int y) { return shown[size_t(y) * kTestClientWidth + x]; };
    // Pixel (0, 0) was stored as 0x400000 in BBGGRR, which reads back as 0x000040 in RRGGBB.
    EXPECT_EQ(at(0, 0), 0x000040u);  // read back as 0x00RRGGBB
    // Pixel (99, 49) puts red 99 and green 49 in the high bytes, with blue 0x40 in the low byte.
    EXPECT_EQ(at(99, 49), uint32_t(99 << 16 | 49 << 8 | 0x40));
    // Column 100 and row 50 lie past the 100 × 50 surface, so they are black.
    EXPECT_EQ(at(100, 10), 0u);
    EXPECT_EQ(at(10, 50), 0u);

    // A resize replaces the pixel array; paint follows it.
    ASSERT_TRUE(CvResize(surface, kTestClientWidth, kTestClientHeight));
    // 0x0000FF is pure red in BBGGRR and reads back as 0xFF0000. The read after the resize shows
    // that rendering uses the surface's new pixels.
    CvSetPixel(surface, kTestClientWidth - 1, kTestClientHeight - 1, 0x0000FF);
    ASSERT_TRUE(TestRenderClient(shown.data(), kTestClientWidth, kTestClientHeight));
    EXPECT_EQ(at(kTestClientWidth - 1, kTestClientHeight - 1), 0xFF0000u);
    // The back buffer is detached before the surface it points at is destroyed.
    WinSetBackBuffer(nullptr);
    CvDestroySurface(surface);
}

}  // namespace
