/*
 * Tests HandleKeyDown on the first level of the shell test game. They check which letters toggle
 * settings under Shift or Ctrl, how Ctrl changes Space and U, the three-step magic display cycle,
 * which keys still work while a prompt shows, on which screens arrows act, and where Escape leads.
 * Each test starts from EnterLevel(0). MakeOneMove leaves the history as a finished drag does, so
 * undo and redo have one move to walk.
 */
#include <gtest/gtest.h>

#include "engine/level_state.h"
#include "engine/step.h"
#include "games/settings.h"
#include "platform/window/keys.h"
#include "render/buttons.h"
#include "shell/input_keys.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

class KeyTest : public ShellGameTest {
protected:
    void SetUp() override { EnterLevel(0); }
    // One test enables BtnYes to stand for a prompt; hiding it here keeps that prompt from
    // outlasting the test.
    void TearDown() override { buttons[BtnYes].state = Hidden; }

    // One move of the master piece to the right, as a drag leaves it.
    static void MakeOneMove()
    {
        selectedPiece = 0x21;
        ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
        // Setting the end to the current position drops any redo part, as the end of a drag does.
        moveEnd = movePosition;
    }
};

TEST_F(KeyTest, SettingKeysToggleWithShiftOnly)
{
    struct Case {
        int key;
        int shift, ctrl;
        uint8_t* setting;
        bool toggles;
    } cases[] = {
        {KeyE, 1, 0, &expertMode, true},      {KeyE, 0, 0, &expertMode, false},
        {KeyS, 1, 0, &soundOn, true},         {KeyJ, 1, 0, &blackBackground, true},
        {KeyV, 1, 0, &viewHidden, true},      {KeyN, 1, 0, &numberDisplay, true},
        {KeyN, 1, 1, &numberDisplay, true},   {KeySpace, 0, 0, &drawControls, true},
        {KeySpace, 1, 0, &drawControls, false}, {KeySpace, 0, 1, &drawControls, false},
    };
    for (const Case& c : cases) {
        // Each case restores its setting, so the next case and later tests see the starting value.
        uint8_t before = *c.setting;
        HandleKeyDown(c.key, c.shift, c.ctrl);
        // Only whether the value changed is checked, not which way it went.
        EXPECT_EQ(*c.setting != before, c.toggles)
            << "key " << c.key << " shift " << c.shift << " ctrl " << c.ctrl;
        *c.setting = before;
    }
}

TEST_F(KeyTest, CtrlKeepsSpaceAndUFromActingOnlyWhileTheLevelIsUnsolved)
{
    uint8_t before = drawControls;
    // On a solved level Ctrl+Space still toggles the controls.
    levelSolved = 1;
    HandleKeyDown(KeySpace, 0, 1);
    EXPECT_NE(drawControls, before);
    drawControls = before;

    // Entered again for an unsolved level with an empty history before the single move.
    EnterLevel(0);
    MakeOneMove();
    HandleKeyDown(KeyU, 0, 1);
    EXPECT_EQ(moveCount, 1) << "Ctrl+U on an unsolved level does nothing";
    HandleKeyDown(KeyU, 0, 0);
    EXPECT_EQ(moveCount, 0);
}

TEST_F(KeyTest, ShiftMCyclesThroughThreeMagicDisplays)
{
    // Starts at 0, so the third press shows the wrap back to 0.
    magicDisplayMode = 0;
    for (int expected : {1, 2, 0}) {
        HandleKeyDown(KeyM, 1, 0);
        EXPECT_EQ(magicDisplayMode, expected);
    }
}

TEST_F(KeyTest, WhileAPromptShowsArrowsStillMoveThroughTheListButLettersDoNothing)
{
    MakeOneMove();
    // An enabled Yes button stands for a prompt that is showing.
    buttons[BtnYes].state = Enabled;
    uint8_t before = expertMode;
    HandleKeyDown(KeyE, 1, 0);
    EXPECT_EQ(expertMode, before);
    // Left and Right walk whole moves (1 to 0 and back), Down and Up walk single steps (stepCount
    // 1 to 0 and back).
    HandleKeyDown(KeyLeft, 0, 0);
    EXPECT_EQ(moveCount, 0);
    HandleKeyDown(KeyRight, 0, 0);
    EXPECT_EQ(moveCount, 1);
    HandleKeyDown(KeyDown, 0, 0);
    EXPECT_EQ(stepCount, 0);
    HandleKeyDown(KeyUp, 0, 0);
    EXPECT_EQ(stepCount, 1);
}

TEST_F(KeyTest, ArrowsActOnlyOnTheBoardScreens)
{
    MakeOneMove();
    // On the level grid the undo key leaves the move in place; on the replay screen it undoes it.
    screen = ScreenLevelGrid;
    HandleKeyDown(KeyLeft, 0, 0);
    EXPECT_EQ(moveCount, 1);
    screen = ScreenReplay;
    HandleKeyDown(KeyLeft, 0, 0);
    EXPECT_EQ(moveCount, 0);
}

TEST_F(KeyTest, EscapeLeavesTheOtherScreensForTheBoard)
{
    for (int from : {ScreenInfo, ScreenAllSolved, ScreenLevelGrid, ScreenLevelGridSecond}) {
        screen = from;
        HandleKeyDown(KeyEscape, 0, 0);
        EXPECT_EQ(screen, ScreenMain) << from;
    }
    // A level other than the first is current, so reaching index 0 shows that Escape from the
    // title goes to level 1 rather than the current level.
    EnterLevel(5);
    screen = ScreenTitle;
    HandleKeyDown(KeyEscape, 0, 0);
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(levelIndex, 0) << "the title leads to level 1";
}

}  // namespace
