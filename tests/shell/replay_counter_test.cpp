/*
 * Tests the replay panel's move counter: how far its buttons may move it, how drawing clamps a
 * value set past its range, the colour of its box, and where its buttons sit. Each case enters the
 * replay with a chosen move count, so the counter starts at that count. The cases show the
 * counter's limit following the count's digits: 999 for 37 or 999 moves, 9999 for 1234. A
 * four-digit count also shows the thousands buttons and shifts the three-digit buttons to make
 * room.
 */
#include <gtest/gtest.h>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

class ReplayCounterTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        InstallButtonActions();
        EnterLevel(0);
    }
    void TearDown() override
    {
        // A case that fails partway can leave the replay open; quitting here keeps later tests
        // from starting on the replay screen.
        if (screen == ScreenReplay) QuitReplay();
    }

    // The replay entered as from a list of `moves` moves.
    static void EnterWithMoves(int moves)
    {
        // EnterReplay reads moveCount, so setting it first decides the counter's start and how
        // many digits it gets.
        moveCount = moves;
        EnterReplay();
    }
};

TEST_F(ReplayCounterTest, TheCounterStaysInItsDigits)
{
    // Each row presses one button repeatedly from the entry value. For example, 37 plus 100 nine
    // times gives 937, and a tenth press stops at 999 rather than 1037. 38 presses of minus one
    // from 37 stop at 0, not -1.
    struct Case {
        int moves, button, presses, shown;
    } cases[] = {
        {37, BtnCounterPlus100, 9, 937},    {37, BtnCounterPlus100, 10, 999},
        {37, BtnCounterMinus1, 38, 0},      {37, BtnCounterMinus10, 3, 7},
        {999, BtnCounterPlus1, 1, 999},     {1234, BtnCounterPlus1000, 9, 9999},
        {1234, BtnCounterMinus1000, 2, 0},  {1234, BtnCounterPlus100, 1, 1334},
        {9999, BtnCounterPlus1, 1, 9999},   {1234, BtnCounterMinus1, 5, 1229},
    };
    for (const Case& c : cases) {
        EnterWithMoves(c.moves);
        ASSERT_EQ(replayCounter, c.moves);
        for (int i = 0; i < c.presses; ++i) buttons[c.button].onClick();
        EXPECT_EQ(replayCounter, c.shown) << c.moves << " moves, button " << c.button << " x"
                                          << c.presses;
        // Quitting after each case lets the next case's EnterWithMoves start from the main panel.
        QuitReplay();
    }
}

TEST_F(ReplayCounterTest, ACounterBeyondItsDigitsIsClampedWhenDrawn)
{
    struct Case {
        int moves, counter, shown;
    } cases[] = {{37, 1500, 999}, {37, -1, 0}, {1234, 12000, 9999}, {1234, -7, 0}};
    for (const Case& c : cases) {
        EnterWithMoves(c.moves);
        replayCounter = c.counter;
        DrawReplayCounter();
        EXPECT_EQ(replayCounter, c.shown) << c.counter;
        QuitReplay();
    }
}

TEST_F(ReplayCounterTest, TheCounterBoxIsLightBlue)
{
    EnterWithMoves(37);
    // Both probe points and the palette colour are in design units scaled by windowScale. The two
    // points must match each other and the nearest back-buffer colour to light blue.
    const int s = windowScale;
    EXPECT_EQ(CvGetPixel(backBuffer, boardArea.right + 20 * s, 335 * s),
              CvGetPixel(backBuffer, boardArea.right + 75 * s, 355 * s));
    EXPECT_EQ(CvNearestColor(backBuffer, GetPaletteColor(PalLightBlue)),
              CvGetPixel(backBuffer, boardArea.right + 20 * s, 335 * s));
}

TEST_F(ReplayCounterTest, FourDigitsMoveTheThreeDigitButtonsAndQuitMovesThemBack)
{
    // The arrays are indexed by button number from BtnCounterPlus100 through BtnCounterMinus1;
    // they hold the positions taken before any replay as the baseline.
    int designX[BtnCounterMinus1 + 1], x[BtnCounterMinus1 + 1];
    for (int b = BtnCounterPlus100; b <= BtnCounterMinus1; ++b) {
        designX[b] = buttons[b].designX;
        x[b] = buttons[b].x;
    }
    auto expectShift = [&](int units, const char* when) {
        for (int b = BtnCounterPlus100; b <= BtnCounterMinus1; ++b) {
            EXPECT_EQ(buttons[b].designX, designX[b] + units) << when << ", button " << b;
            EXPECT_EQ(buttons[b].x, x[b] + units * windowScale) << when << ", button " << b;
        }
    };
    // Entering with 1234 moves each three-digit button 8 design units right, and its pixel x by 8
    // times windowScale.
    EnterWithMoves(1234);
    EXPECT_EQ(buttons[BtnCounterPlus1000].state, Enabled);
    EXPECT_EQ(buttons[BtnCounterMinus1000].state, Enabled);
    expectShift(8, "four digits");
    // Entering a second time while already four digits wide must not shift the buttons again.
    EnterWithMoves(1500);
    expectShift(8, "entered again with four digits");
    QuitReplay();
    EXPECT_EQ(buttons[BtnCounterPlus1000].state, Hidden);
    EXPECT_EQ(buttons[BtnCounterMinus1000].state, Hidden);
    expectShift(0, "after QUIT");
    // Entering with 1234 and then 37, with no quit between, must leave the buttons at the baseline
    // and the thousands buttons hidden.
    EnterWithMoves(1234);
    EnterWithMoves(37);
    EXPECT_EQ(buttons[BtnCounterPlus1000].state, Hidden) << "three digits again";
    expectShift(0, "entered again with three digits");
}

}  // namespace
