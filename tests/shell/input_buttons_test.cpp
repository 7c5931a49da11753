#include <gtest/gtest.h>

#include <vector>

#include "platform/window/messages.h"
#include "render/buttons.h"
#include "shell/input_press.h"
#include "fake_clock.h"
#include "input_fixture.h"

namespace {

std::vector<uint32_t> actionTimes;
int disableAfter;

// A pointer message `at` ticks on the UNDO LAST STEP button or beside it.
void PostForUndoStep(uint32_t at, WinMessageKind kind, bool onButton)
{
    const ButtonRecord& button = buttons[BtnUndoStep];
    fakeclock::PostAt(at, fakeclock::Pointer(kind, onButton ? button.x + 1 : button.x - 20,
                                             button.y + 1));
}

void RecordAction()
{
    actionTimes.push_back(fakeclock::Now());
    if (int(actionTimes.size()) == disableAfter) buttons[BtnUndoStep].state = Disabled;
}

// The UNDO LAST STEP button held from tick 1000 on, with a recording action.
class RepeatTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        EnterLevel(0);
        saved_ = buttons[BtnUndoStep];
        buttons[BtnUndoStep].state = Enabled;
        buttons[BtnUndoStep].onClick = RecordAction;
        actionTimes.clear();
        disableAfter = 0;
        fakeclock::Start(1000);
    }
    void TearDown() override
    {
        fakeclock::Stop();
        buttons[BtnUndoStep] = saved_;
    }
    // Holds the button with repeat `interval` until the release at `releaseAt` (ticks after the
    // press); the times of the actions, counted from the press.
    static std::vector<uint32_t> Hold(uint16_t interval, uint32_t releaseAt)
    {
        buttons[BtnUndoStep].repeatMs = interval;
        PostForUndoStep(1000 + releaseAt, WinMsgLeftUp, true);
        const ButtonRecord& b = buttons[BtnUndoStep];
        HandleLeftButtonDown(b.x + 1, b.y + 1);
        std::vector<uint32_t> times;
        for (uint32_t t : actionTimes) times.push_back(t - 1000);
        return times;
    }

private:
    ButtonRecord saved_;
};

// Each action comes within a few ticks of its deadline: the wait polls its last milliseconds.
void ExpectNear(const std::vector<uint32_t>& times, const std::vector<uint32_t>& deadlines)
{
    ASSERT_EQ(times.size(), deadlines.size());
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_GE(times[i], deadlines[i]) << "action " << i;
        EXPECT_LE(times[i], deadlines[i] + 4) << "action " << i;
    }
}

TEST_F(RepeatTest, ActsAtOnceThenAfterAtLeast200MsThenEveryInterval)
{
    struct Case {
        uint16_t interval;
        uint32_t release;
        std::vector<uint32_t> deadlines;
    } cases[] = {
        {100, 450, {0, 200, 300, 400}},
        {300, 950, {0, 300, 600, 900}},
        {0, 450, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        actionTimes.clear();
        fakeclock::Start(1000);
        ExpectNear(Hold(c.interval, c.release), c.deadlines);
    }
}

TEST_F(RepeatTest, WhileThePointerIsOffTheButtonTheRhythmGoesOnWithoutActions)
{
    PostForUndoStep(1000 + 250, WinMsgMouseMove, false);
    PostForUndoStep(1000 + 350, WinMsgMouseMove, true);
    ExpectNear(Hold(100, 550), {0, 200, 400, 500});
}

TEST_F(RepeatTest, AnActionThatDisablesItsButtonEndsTheRepetition)
{
    disableAfter = 3;
    std::vector<uint32_t> times = Hold(100, 5000);
    ExpectNear(times, {0, 200, 300});
}

TEST_F(RepeatTest, APressDuringTheHoldEndsIt)
{
    PostForUndoStep(1000 + 250, WinMsgLeftDown, true);
    ExpectNear(Hold(100, 5000), {0, 200});
}

}  // namespace
