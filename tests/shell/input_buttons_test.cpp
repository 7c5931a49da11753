#include <gtest/gtest.h>

#include <vector>

#include "platform/files/ticks.h"
#include "platform/window/messages.h"
#include "render/buttons.h"
#include "shell/input_press.h"
#include "input_fixture.h"

namespace {

// A fake clock: it moves by the time slept and by one millisecond each time it is read, so that
// the polling end of a wait goes on; pointer messages are queued when their time comes.
struct Event {
    uint32_t at;
    WinMessageKind kind;
    bool onButton;
};
uint32_t now;
std::vector<Event> events;
std::vector<uint32_t> actionTimes;
int disableAfter;

void PostDueEvents()
{
    const ButtonRecord& button = buttons[BtnUndoStep];
    for (auto it = events.begin(); it != events.end();) {
        if (it->at > now) {
            ++it;
            continue;
        }
        WinMessage message{};
        message.kind = it->kind;
        message.x = it->onButton ? button.x + 1 : button.x - 20;
        message.y = button.y + 1;
        WinPostMessage(&message);
        it = events.erase(it);
    }
}

uint32_t FakeTicks()
{
    PostDueEvents();
    return now++;
}

void FakeSleep(uint32_t ms)
{
    now += ms;
}

void RecordAction()
{
    actionTimes.push_back(now);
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
        now = 1000;
        events.clear();
        actionTimes.clear();
        disableAfter = 0;
        TickSetHooks(FakeTicks, FakeSleep);
    }
    void TearDown() override
    {
        TickSetHooks(nullptr, nullptr);
        buttons[BtnUndoStep] = saved_;
    }
    // Holds the button with repeat `interval` until the release at `releaseAt` (ticks after the
    // press); the times of the actions, counted from the press.
    static std::vector<uint32_t> Hold(uint16_t interval, uint32_t releaseAt)
    {
        buttons[BtnUndoStep].repeatMs = interval;
        events.push_back({1000 + releaseAt, WinMsgLeftUp, true});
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
        now = 1000;
        ExpectNear(Hold(c.interval, c.release), c.deadlines);
    }
}

TEST_F(RepeatTest, WhileThePointerIsOffTheButtonTheRhythmGoesOnWithoutActions)
{
    events.push_back({1000 + 250, WinMsgMouseMove, false});
    events.push_back({1000 + 350, WinMsgMouseMove, true});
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
    events.push_back({1000 + 250, WinMsgLeftDown, true});
    ExpectNear(Hold(100, 5000), {0, 200});
}

}  // namespace
