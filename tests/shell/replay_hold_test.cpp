#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/settings.h"
#include "platform/canvas/canvas.h"
#include "platform/window/keys.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "shell/drag.h"
#include "shell/input_press.h"
#include "shell/layout.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "shell/wait_pump.h"
#include "fake_clock.h"
#include "input_fixture.h"

// Buttons held on the replay panel and the main panel: the automatic replay's hold on the
// pointer, the repeat intervals of the undo and replay buttons, and a held button whose screen
// goes away while it waits.

namespace {

constexpr uint32_t kPressTick = 1000;

void ButtonCentre(int index, int* x, int* y)
{
    const ButtonRecord& b = buttons[index];
    *x = b.x + b.width / 2;
    *y = b.y + b.height / 2;
}

// A press on the button now and, unless `releaseAt` is 0, its release that many ticks later;
// returns once the button scan lets go.
void HoldButton(int index, uint32_t releaseAt)
{
    int x, y;
    ButtonCentre(index, &x, &y);
    if (releaseAt) fakeclock::PostAt(kPressTick + releaseAt, fakeclock::Pointer(WinMsgLeftUp, x, y));
    HandleLeftButtonDown(x, y);
}

// Level 1 of the shell test game solved by one move of three steps: 0x21, right x3, solved mark.
void SolveTheSlideLevel()
{
    selectedPiece = 0x21;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
    moveEnd = movePosition;
    ASSERT_EQ(levelSolved, 1);
}

class ReplayHoldTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        InstallButtonActions();
        EnterLevel(0);
        savedUpcalls_ = upcalls;
        fakeclock::Start(kPressTick);
    }
    void TearDown() override
    {
        fakeclock::Stop();
        upcalls = savedUpcalls_;
        InstallButtonActions();
        if (screen == ScreenReplay) QuitReplay();
        WinConfinePointer(nullptr);
    }

private:
    EngineUpcalls savedUpcalls_;
};

// What the automatic replay showed while it waited, and how often it started.
struct AutoWatch {
    int starts = 0;
    int waits = 0;
    int waitsShowingStop = 0;
    int waitsHolding = 0;
    bool pointerKeptOnButton = false;
} watch;

void CountStart()
{
    ++watch.starts;
    BeginAutoReplayHold();
}

bool IsOnAutoButton(int screenX, int screenY)
{
    int x = screenX, y = screenY;
    WinScreenToClient(&x, &y);
    const ButtonRecord& b = buttons[BtnReplayAuto];
    return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

// Looks at the program each time the engine's wait reads the clock; the first time it also tries
// to take the pointer away from the button.
void WatchAutoReplay(uint32_t)
{
    if (!IsEngineWaiting()) return;
    if (watch.waits++ == 0) {
        WinSetPointerPos(0, 0);
        int x = -1, y = -1;
        WinGetPointerPos(&x, &y);
        watch.pointerKeptOnButton = IsOnAutoButton(x, y);
    }
    watch.waitsShowingStop += std::strcmp(buttons[BtnReplayAuto].text, "STOP") == 0;
    watch.waitsHolding += dragging && WinHasCapture() && !pressedButton;
}

TEST_F(ReplayHoldTest, TheAutomaticReplayHoldsThePointerOnStopAndGivesItBackOnce)
{
    struct Case {
        const char* name;
        uint32_t pressAt;  // a second press during the run, ticks after the first; 0: none
        int stepsDone;
    } cases[] = {
        {"to the end", 0, 3},
        // The press comes in the wait after the second step: the replay stops there.
        {"stopped by a press", 150, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterLevel(0);
        SolveTheSlideLevel();
        if (HasFatalFailure()) return;
        EnterReplay();
        ASSERT_EQ(movePosition, 0);
        fakeclock::Start(kPressTick);
        watch = {};
        upcalls.beginAutoReplayHold = CountStart;
        fakeclock::OnRead(WatchAutoReplay);
        int x, y;
        ButtonCentre(BtnReplayAuto, &x, &y);
        if (c.pressAt) fakeclock::PostAt(kPressTick + c.pressAt, fakeclock::Pointer(WinMsgLeftDown, x, y));
        // The click's own release comes at once and must not stop the run. Had the scan not let
        // go at the end, it would start the replay again until the late second release.
        fakeclock::PostAt(kPressTick + 5, fakeclock::Pointer(WinMsgLeftUp, x, y));
        HoldButton(BtnReplayAuto, 3000);
        fakeclock::OnRead(nullptr);

        EXPECT_EQ(stepCount, c.stepsDone);
        EXPECT_EQ(watch.starts, 1) << "no second start";
        EXPECT_GT(watch.waits, 0);
        EXPECT_EQ(watch.waitsShowingStop, watch.waits) << "STOP while it runs";
        EXPECT_EQ(watch.waitsHolding, watch.waits) << "capture, confinement, no held button";
        EXPECT_TRUE(watch.pointerKeptOnButton);
        EXPECT_STREQ(buttons[BtnReplayAuto].text, "AUTO");
        EXPECT_EQ(buttons[BtnReplayAuto].state, Enabled);
        EXPECT_EQ(dragging, 0);
        EXPECT_FALSE(WinHasCapture());
        EXPECT_EQ(pressedButton, nullptr);
        WinSetPointerPos(0, 0);
        int px = -1, py = -1;
        WinGetPointerPos(&px, &py);
        EXPECT_FALSE(IsOnAutoButton(px, py)) << "the pointer is free again";
        QuitReplay();
    }
}

// The waits after the window grew, and in how many of them the pointer stayed on AUTO where the
// new layout put it.
struct ResizeWatch {
    int waits = 0;
    int pointerOnAuto = 0;
} resizeWatch;

void WatchAfterResize(uint32_t)
{
    if (!IsEngineWaiting() || windowArea.right != 1280) return;
    ++resizeWatch.waits;
    WinSetPointerPos(0, 0);
    int x = -1, y = -1;
    WinGetPointerPos(&x, &y);
    resizeWatch.pointerOnAuto += IsOnAutoButton(x, y);
}

TEST_F(ReplayHoldTest, AResizeDuringTheAutomaticReplayTakesTheHoldAlongWithAuto)
{
    SolveTheSlideLevel();
    if (HasFatalFailure()) return;
    EnterReplay();
    fakeclock::Start(kPressTick);
    resizeWatch = {};
    fakeclock::OnRead(WatchAfterResize);
    int x, y;
    ButtonCentre(BtnReplayAuto, &x, &y);
    WinMessage size{};
    size.kind = WinMsgSize;
    size.width = 1280;
    size.height = 960;
    fakeclock::PostAt(kPressTick + 20, size);  // in the wait after the first step
    fakeclock::PostAt(kPressTick + 5, fakeclock::Pointer(WinMsgLeftUp, x, y));
    HoldButton(BtnReplayAuto, 3000);
    fakeclock::OnRead(nullptr);

    EXPECT_EQ(stepCount, 3);
    EXPECT_GT(resizeWatch.waits, 0);
    EXPECT_EQ(resizeWatch.pointerOnAuto, resizeWatch.waits);
    QuitReplay();
    ASSERT_TRUE(ResizeBackBuffer(640, 480));
    LayoutWindow(640, 480);
}

// Each action comes within a few ticks of its deadline: the wait polls its last milliseconds.
void ExpectNear(const std::vector<uint32_t>& times, const std::vector<uint32_t>& deadlines)
{
    ASSERT_EQ(times.size(), deadlines.size());
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i], deadlines[i]) << "action " << i;
        EXPECT_LE(times[i], deadlines[i] + 4) << "action " << i;
    }
}

std::vector<uint32_t> actionTimes;

void RecordAction()
{
    actionTimes.push_back(fakeclock::Now() - kPressTick);
}

// The times of the actions while `button` is held for `holdMs`: at the press, after the first
// wait of at least 200 ms, then every `interval` ms.
std::vector<uint32_t> Deadlines(uint32_t interval, uint32_t holdMs)
{
    std::vector<uint32_t> times = {0};
    for (uint32_t t = std::max<uint32_t>(interval, 200); t < holdMs; t += interval)
        times.push_back(t);
    return times;
}

TEST_F(ReplayHoldTest, FastForwardRepeatsAtTheDelayOverFastForwardTheOthersAtTheDelay)
{
    struct Settings {
        uint32_t delay, fastForward, fastInterval;
    } settingsCases[] = {
        {replayDelay, fastForward, replayDelay / fastForward},  // as started: 100 and 5
        {300, 3, 100},
        {10, 2, 5},
    };
    const int replayButtons[] = {BtnUndoStep,          BtnUndoMove,       BtnReplayStepBack,
                                 BtnReplayStepForward, BtnReplayMoveBack, BtnReplayMoveForward,
                                 BtnReplayRewind,      BtnReplayFast};
    constexpr uint32_t kHoldMs = 657;  // on no multiple of an interval
    moveCount = 1;
    for (const Settings& settings : settingsCases) {
        SetReplayRepeats(settings.delay, settings.fastForward);
        for (int button : replayButtons) {
            SCOPED_TRACE(std::to_string(settings.delay) + " ms, button " + std::to_string(button));
            const bool onReplayPanel = button >= BtnReplayPanel;
            if (onReplayPanel != (screen == ScreenReplay)) {
                if (onReplayPanel)
                    EnterReplay();
                else
                    QuitReplay();
            }
            buttons[button].state = Enabled;
            buttons[button].onClick = RecordAction;
            actionTimes.clear();
            fakeclock::Start(kPressTick);
            HoldButton(button, kHoldMs);
            const uint32_t interval =
                button == BtnReplayFast ? settings.fastInterval : settings.delay;
            ExpectNear(actionTimes, Deadlines(interval, kHoldMs));
        }
    }
    SetReplayRepeats(10, 20);
    EXPECT_EQ(buttons[BtnReplayFast].repeatMs, 1) << "never below 1 ms";
    SetReplayRepeats(replayDelay, fastForward);
}

// How often a held button acted.
int heldActions;
void (*heldAction)();

void CountAndAct()
{
    ++heldActions;
    heldAction();
}

TEST_F(ReplayHoldTest, AHeldButtonWhoseScreenWentAwayDuringItsWaitDoesNotActAgain)
{
    struct Case {
        const char* name;
        bool onReplayPanel;
        int button;
        int key;  // handled during the wait after the second action
    } cases[] = {
        // Escape leaves the replay: the counter must not be drawn over the main panel.
        {"counter +1, Escape", true, BtnCounterPlus1, KeyEscape},
        // Left undoes the whole move, which disables UNDO LAST STEP.
        {"undo step, Left", false, BtnUndoStep, KeyLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterLevel(0);
        SolveTheSlideLevel();
        if (HasFatalFailure()) return;
        if (c.onReplayPanel) EnterReplay();
        const int32_t counterBefore = replayCounter;
        heldActions = 0;
        heldAction = buttons[c.button].onClick;
        buttons[c.button].onClick = CountAndAct;
        fakeclock::Start(kPressTick);
        fakeclock::PostAt(kPressTick + 250, fakeclock::KeyDown(c.key));
        HoldButton(c.button, 1000);
        buttons[c.button].onClick = heldAction;

        EXPECT_EQ(heldActions, 2) << "at the press and 200 ms later, not after the key";
        EXPECT_NE(buttons[c.button].state, Enabled);
        EXPECT_EQ(screen, ScreenMain);
        if (c.onReplayPanel) {
            EXPECT_EQ(replayCounter, counterBefore + 2);
            const int s = windowScale;
            EXPECT_NE(CvGetPixel(backBuffer, boardArea.right + 48 * s, 337 * s),
                      CvNearestColor(backBuffer, GetPaletteColor(PalLightBlue)))
                << "no counter box over the main panel";
        } else {
            EXPECT_EQ(movePosition, 0);
        }
    }
}

}  // namespace
