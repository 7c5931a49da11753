/*
 * Tests HandleMouseWheel. On the main and replay screens a negative delta undoes one move and a
 * positive one redoes it. On the two level grid pages the wheel turns to the other page, and a
 * zero delta also switches. On other screens it does nothing. SetUp makes two moves, so undo and
 * redo each have something to walk.
 */
#include <gtest/gtest.h>

#include "engine/level_state.h"
#include "engine/step.h"
#include "shell/input_wheel.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

// Level 2 of the test game with two moves made: piece 0x31 down, then the master piece down.
class WheelTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        EnterLevel(1);
        for (uint8_t piece : {0x31, 0x21}) {
            selectedPiece = piece;
            ASSERT_TRUE(StepSelectedPiece(DirDown, Interactive));
            // Each move is closed as a drag closes it, so the two count as separate moves.
            moveEnd = movePosition;
        }
        ASSERT_EQ(moveCount, 2);
    }
};

TEST_F(WheelTest, OnTheBoardScreensTowardTheUserUndoesAMoveAwayRedoesIt)
{
    for (int board : {ScreenMain, ScreenReplay}) {
        screen = board;
        // Minus 120, one notch toward the user, undoes; plus 120 redoes, leaving two moves for the
        // next screen.
        HandleMouseWheel(-120);
        EXPECT_EQ(moveCount, 1) << board;
        HandleMouseWheel(120);
        EXPECT_EQ(moveCount, 2) << board;
    }
}

TEST_F(WheelTest, OnTheOverviewItTurnsThePagesAndElsewhereNothing)
{
    struct Case {
        int screen, delta, expected;
    } cases[] = {
        {ScreenLevelGrid, 120, ScreenLevelGridSecond},
        {ScreenLevelGrid, 0, ScreenLevelGridSecond},
        {ScreenLevelGrid, -120, ScreenLevelGrid},
        {ScreenLevelGridSecond, -120, ScreenLevelGrid},
        {ScreenLevelGridSecond, 0, ScreenLevelGrid},
        {ScreenLevelGridSecond, 120, ScreenLevelGridSecond},
        {ScreenInfo, -120, ScreenInfo},
    };
    for (const Case& c : cases) {
        screen = c.screen;
        HandleMouseWheel(c.delta);
        EXPECT_EQ(screen, c.expected) << c.screen << " " << c.delta;
    }
    // None of the page turns touched the move history.
    EXPECT_EQ(moveCount, 2);
}

}  // namespace
