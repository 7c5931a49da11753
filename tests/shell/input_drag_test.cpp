#include <gtest/gtest.h>

#include "engine/level_state.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/window/window.h"
#include "render/cell_geometry.h"
#include "shell/drag.h"
#include "shell/input_drag.h"
#include "shell/input_press.h"
#include "input_fixture.h"

namespace {

// Level 1 of the test game: the master piece 0x21 at the top-left of a 5 x 3 board (the last
// column and row are walls), its destination three cells to the right.
constexpr int kSlideLevel = 0;

class DragTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        EnterLevel(kSlideLevel);
        expertMode = 0;
        HandleLeftButtonDown(CellCentreX(0), CellCentreY(0));
        ASSERT_EQ(dragging, 1);
    }
    void TearDown() override
    {
        EndDrag();
        expertMode = 0;
    }

    // The pointer moved by (dx, dy) pixels from the middle of the drag box.
    static void MoveFromBoxCentre(int dx, int dy)
    {
        int x = dragBox.left + mouseSens + dx;
        int y = dragBox.top + mouseSens + dy;
        WinScreenToClient(&x, &y);
        HandleDragMove(x, y);
    }
};

uint8_t PieceAt(int col, int row)
{
    return pieceLayer[col + row * boardWidth];
}

TEST_F(DragTest, TheBoxEdgeIsFivePixelsFromItsCentre)
{
    MoveFromBoxCentre(4, 0);
    MoveFromBoxCentre(0, 4);
    EXPECT_EQ(stepCount, 0);
    WinRect before = dragBox;
    MoveFromBoxCentre(5, 0);
    EXPECT_EQ(stepCount, 1);
    EXPECT_EQ(PieceAt(1, 0), 0x21);
    EXPECT_EQ(moveEnd, movePosition);
    EXPECT_EQ(dragBox.left, before.left + cellSize) << "the box follows the piece";
    EXPECT_EQ(dragBox.top, before.top);
}

TEST_F(DragTest, ABlockedStepLeavesTheBoxAndIsTriedAgain)
{
    WinRect before = dragBox;
    MoveFromBoxCentre(-5, 0);
    MoveFromBoxCentre(-9, 0);
    EXPECT_EQ(stepCount, 0);
    EXPECT_EQ(dragBox.left, before.left);
    EXPECT_EQ(dragging, 1);
}

TEST_F(DragTest, OnACornerTheHorizontalStepComesFirst)
{
    MoveFromBoxCentre(5, 5);
    EXPECT_EQ(stepCount, 1);
    EXPECT_EQ(PieceAt(1, 0), 0x21) << "right, not down";
}

TEST_F(DragTest, OnACornerWhoseHorizontalStepFailsTheVerticalOneIsMade)
{
    MoveFromBoxCentre(-5, 5);
    EXPECT_EQ(stepCount, 1);
    EXPECT_EQ(PieceAt(0, 1), 0x21) << "down, since left is off the board";
}

TEST_F(DragTest, TheSolvingDragStoresTheSolutionAndEndsTheDrag)
{
    for (int step = 0; step < 3; ++step) MoveFromBoxCentre(5, 0);
    EXPECT_EQ(levelSolved, 1);
    EXPECT_EQ(dragging, 0);
    EXPECT_EQ(scoreHeader.levelScores[0].moves, 1);
    EXPECT_EQ(scoreHeader.levelScores[0].steps, 3);
    EXPECT_TRUE(ShownMessages().empty());
}

// A stored record of one move in 5 steps against the solve in one move and 3 steps.
TEST_F(DragTest, EqualMovesAndFewerStepsAreBetterOnlyWithStepsShown)
{
    for (int shown : {0, 1}) {
        EnterLevel(kSlideLevel);
        scoreHeader.levelScores[0].moves = 1;
        scoreHeader.levelScores[0].steps = 5;
        expertMode = uint8_t(shown);
        HandleLeftButtonDown(CellCentreX(0), CellCentreY(0));
        for (int step = 0; step < 3; ++step) MoveFromBoxCentre(5, 0);
        ASSERT_EQ(levelSolved, 1);
        EXPECT_EQ(scoreHeader.levelScores[0].steps, shown ? 3 : 5) << "steps shown " << shown;
    }
}

}  // namespace
