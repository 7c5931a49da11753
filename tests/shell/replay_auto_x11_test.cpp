/*
 * Checks AUTO on the replay panel in a real session: it solves the test level with three right
 * steps, opens the replay of the current list and presses AUTO. Two upcalls are swapped
 * beforehand: CountStart counts the auto-replay starts and still calls the real hold, and
 * UpdateAndLook wraps the window update. UpdateAndLook captures the button's picture once it reads
 * STOP, moves the pointer to the desktop corner and records whether it is held on the button. The
 * scenario then reports the end state through Tell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "render/buttons.h"
#include "shell/drag.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "x_session.h"

// AUTO on the replay panel in the real window: the replay runs to the end of the list with the
// pointer held on the button, which reads STOP meanwhile and AUTO again afterwards.

namespace {

using xsession::Report;
using xsession::Tell;

int starts;
// -1 means the pointer check never ran, for example when the button never read STOP or xdotool
// failed.
int pointerHeld = -1;
// 0 means no picture has been taken yet, so only the first STOP frame is captured.
uint64_t runningImage;
void (*updateWindow)();

void CountStart()
{
    ++starts;
    // The real hold still runs, so counting starts does not change the replay.
    BeginAutoReplayHold();
}

bool IsOnAutoButton(int screenX, int screenY)
{
    WinScreenToClient(&screenX, &screenY);
    const ButtonRecord& b = buttons[BtnReplayAuto];
    // The test is half-open: a point at x + width is already off the button.
    return screenX >= b.x && screenX < b.x + b.width && screenY >= b.y &&
           screenY < b.y + b.height;
}

// After the first shown step: the picture of the running button, and whether the pointer, sent
// to the desktop's corner by the user, is brought back onto it.
void UpdateAndLook()
{
    updateWindow();
    // After the first capture, or while the caption is not yet STOP, this only passes the update
    // through.
    if (runningImage || std::strcmp(buttons[BtnReplayAuto].text, "STOP") != 0) return;
    runningImage = xsession::ButtonImageHash(BtnReplayAuto);
    if (std::system("xdotool mousemove 0 0") != 0) return;
    // The pending events are processed, so a held pointer has been put back before its position is
    // read.
    TestProcessEvents(100);
    int x = -1, y = -1;
    WinGetPointerPos(&x, &y);
    pointerHeld = IsOnAutoButton(x, y);
}

void RunAutoToTheEnd()
{
    xsession::Drag(0, 0, "RRR");
    Tell("solved", levelSolved);
    xsession::ClickButton(BtnReplayCurrent);
    xsession::PumpUntil([] { return screen == ScreenReplay; });
    Tell("replay_screen", screen == ScreenReplay);
    Tell("start_position", movePosition);
    const uint64_t before = xsession::ButtonImageHash(BtnReplayAuto);

    upcalls.beginAutoReplayHold = CountStart;
    // The original is kept so UpdateAndLook can still draw each step.
    updateWindow = upcalls.updateWindow;
    upcalls.updateWindow = UpdateAndLook;
    xsession::ClickButton(BtnReplayAuto);
    // Waiting for the list's end with no drag in progress, then a short pump, lets the final
    // caption and face reach the screen before they are checked.
    xsession::PumpUntil([] { return movePosition == moveEnd && !dragging; });
    xsession::Pump(300);

    Tell("starts", starts);
    Tell("at_end", movePosition == moveEnd);
    Tell("steps", stepCount);
    Tell("running_differs", runningImage != 0 && runningImage != before);
    Tell("pointer_held", pointerHeld);
    Tell("caption_auto", std::strcmp(buttons[BtnReplayAuto].text, "AUTO") == 0);
    Tell("face_auto_again", before != 0 && xsession::ButtonImageHash(BtnReplayAuto) == before);
    Tell("dragging", dragging);
    Tell("captured", WinHasCapture());

    int x, y;
    // A point 40 pixels up and left of the button checks that the pointer moves freely once the
    // run is over.
    xsession::ClientToScreen(buttons[BtnReplayAuto].x - 40, buttons[BtnReplayAuto].y - 40, &x, &y);
    xsession::Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
    int px = -1, py = -1;
    WinGetPointerPos(&px, &py);
    Tell("pointer_free", px == x && py == y);
}

class ReplayAutoTest : public xsession::XSessionTest {};

TEST_F(ReplayAutoTest, AutoRunsToTheEndWithThePointerHeldAndReadsAutoAgain)
{
    PrepareShellGame();
    Report report = RunSession(RunAutoToTheEnd);
    ASSERT_EQ(report["exit"], "0");
    ASSERT_EQ(report["solved"], "1");
    ASSERT_EQ(report["replay_screen"], "1");
    EXPECT_EQ(report["start_position"], "0");
    EXPECT_EQ(report["starts"], "1") << "one run, no second start";
    EXPECT_EQ(report["at_end"], "1");
    EXPECT_EQ(report["steps"], "3");
    EXPECT_EQ(report["running_differs"], "1") << "the button reads STOP while it runs";
    EXPECT_EQ(report["pointer_held"], "1") << "the pointer stays on the button meanwhile";
    EXPECT_EQ(report["caption_auto"], "1");
    EXPECT_EQ(report["face_auto_again"], "1") << "the X server shows AUTO again";
    EXPECT_EQ(report["dragging"], "0");
    EXPECT_EQ(report["captured"], "0");
    EXPECT_EQ(report["pointer_free"], "1");
}

}  // namespace
