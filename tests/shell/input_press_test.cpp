/*
 * Tests HandleLeftButtonDown on the first row of the second level and on the buttons. They check
 * which cells start a drag and that a press removes a light barrier along with the redo part of
 * the history. They also check that prompt, milestone and part-found boxes and the replay screen's
 * top rows hold presses off, and that a press on the title enters level 1. MakeCounting saves a
 * button record and then gives the button a handler that counts presses. TearDown writes every
 * saved record back, so the buttons are as they were for the next test.
 */
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "render/buttons.h"
#include "shell/drag.h"
#include "shell/input_press.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

// Level 2 of the test game, row 0: blockade, empty, light-blue barrier, sun block 0x32,
// piece 0x31, frame without a piece, master 0x21, empty; its destination below on the right.
constexpr int kCellsLevel = 1;

// Shared by every counting button; MakeCounting sets it back to zero.
int pressedCount;
void CountPress() { ++pressedCount; }

// Makes `button` an enabled button that counts its presses; restored by the fixture.
class PressTest : public ShellGameTest {
protected:
    void SetUp() override { EnterLevel(kCellsLevel); }
    void TearDown() override
    {
        for (auto& [index, record] : saved_) buttons[index] = record;
    }
    void MakeCounting(int index)
    {
        // Saved before any change, so TearDown puts back the record as it was.
        saved_.push_back({index, buttons[index]});
        buttons[index].state = Enabled;
        buttons[index].onClick = CountPress;
        // A repeat of 0 gives a single action per press, so each press counts once.
        buttons[index].repeatMs = 0;
        pressedCount = 0;
    }
    static int CentreX(int index) { return buttons[index].x + buttons[index].width / 2; }
    static int CentreY(int index) { return buttons[index].y + buttons[index].height / 2; }

private:
    std::vector<std::pair<int, ButtonRecord>> saved_;
};

TEST_F(PressTest, APressOnACellWithoutAMovablePieceSelectsNothing)
{
    struct Case {
        int col;
        const char* what;
    } cases[] = {{0, "blockade"}, {1, "empty cell"}, {5, "frame cell without a piece"}};
    for (const Case& c : cases) {
        // Set beforehand so the check shows that the press leaves the old selection in place
        // rather than clearing it.
        selectedPiece = 0x31;
        HandleLeftButtonDown(CellCentreX(c.col), CellCentreY(0));
        EXPECT_EQ(dragging, 0) << c.what;
        EXPECT_EQ(selectedPiece, 0x31) << c.what;
    }
}

TEST_F(PressTest, APressOnAPieceOrASunBlockStartsADragWithABoxAroundThePoint)
{
    struct Case {
        int col;
        uint8_t piece;
    } cases[] = {{3, 0x32}, {4, 0x31}, {6, 0x21}};
    for (const Case& c : cases) {
        // Ends the previous case's drag, so each press starts one afresh.
        EndDrag();
        HandleLeftButtonDown(CellCentreX(c.col), CellCentreY(0));
        EXPECT_EQ(dragging, 1) << c.col;
        EXPECT_EQ(selectedPiece, c.piece) << c.col;
        // With a mouse sensitivity of 5 the box spans 5 pixels on each side of the press point
        // plus the point itself: 2 × 5 + 1 = 11.
        EXPECT_EQ(dragBox.right - dragBox.left, 11) << "2 x mouse sens + 1";
        EXPECT_EQ(dragBox.bottom - dragBox.top, 11);
    }
}

TEST_F(PressTest, APressOnALightBarrierRemovesItAndDropsTheRedoPart)
{
    selectedPiece = 0x31;
    // Moving piece 0x31 down and undoing it leaves a redo part, moveEnd beyond movePosition, for
    // the press to drop.
    ASSERT_TRUE(StepSelectedPiece(DirDown, Interactive));
    moveEnd = movePosition;
    UndoLastMove();
    ASSERT_GT(moveEnd, movePosition);

    HandleLeftButtonDown(CellCentreX(2), CellCentreY(0));
    EXPECT_EQ(elementLayer[2], CellEmpty);
    EXPECT_EQ(moveEnd, movePosition);
    EXPECT_EQ(dragging, 0);
}

TEST_F(PressTest, ABarrierOfASolvedLevelStays)
{
    levelSolved = 1;
    HandleLeftButtonDown(CellCentreX(2), CellCentreY(0));
    // The cell keeps its barrier value and no move is recorded.
    EXPECT_EQ(elementLayer[2], 0x10);
    EXPECT_EQ(movePosition, 0);
}

TEST_F(PressTest, WhileAPromptShowsOnlyItsButtonsOverTheBoardCanBePressed)
{
    MakeCounting(BtnYes);
    MakeCounting(BtnExit);
    pressedCount = 0;
    // Column 6 holds the master piece, which would start a drag without the prompt.
    HandleLeftButtonDown(CellCentreX(6), CellCentreY(0));
    EXPECT_EQ(dragging, 0) << "a piece under the prompt stays";
    HandleLeftButtonDown(CentreX(BtnExit), CentreY(BtnExit));
    EXPECT_EQ(pressedCount, 0) << "the panel is out of reach";
    HandleLeftButtonDown(CentreX(BtnYes), CentreY(BtnYes));
    EXPECT_EQ(pressedCount, 1);
}

TEST_F(PressTest, TheMilestoneMessageHoldsPressesOffLikeAPrompt)
{
    buttons[BtnMilestoneOk].state = Enabled;
    HandleLeftButtonDown(CellCentreX(6), CellCentreY(0));
    EXPECT_EQ(dragging, 0);
    buttons[BtnMilestoneOk].state = Hidden;
}

TEST_F(PressTest, APressHidesThePartFoundBoxAndGoesOnToTheButtons)
{
    MakeCounting(BtnExit);
    // The first press only hides the box; the box is shown again so the second press can show that
    // buttons then act.
    buttons[BtnPartFound].state = Enabled;
    HandleLeftButtonDown(CellCentreX(6), CellCentreY(0));
    EXPECT_EQ(buttons[BtnPartFound].state, Hidden);
    EXPECT_EQ(dragging, 0) << "the press does not reach the board";
    buttons[BtnPartFound].state = Enabled;
    HandleLeftButtonDown(CentreX(BtnExit), CentreY(BtnExit));
    EXPECT_EQ(pressedCount, 1);
}

TEST_F(PressTest, OnTheReplayScreenTheTopRowsAreOutOfReach)
{
    MakeCounting(BtnLevelBack1);
    MakeCounting(BtnExit);
    screen = ScreenReplay;
    // Makes sure the back button really lies in the top rows that the replay screen shuts off.
    ASSERT_LT(CentreY(BtnLevelBack1), 140);
    HandleLeftButtonDown(CentreX(BtnLevelBack1), CentreY(BtnLevelBack1));
    EXPECT_EQ(pressedCount, 0);
    HandleLeftButtonDown(CentreX(BtnExit), CentreY(BtnExit));
    EXPECT_EQ(pressedCount, 1);
}

TEST_F(PressTest, APressOnTheTitleScreenEntersLevelOne)
{
    screen = ScreenTitle;
    HandleLeftButtonDown(10, 10);
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(levelIndex, 0);
    // Level 1's board is 5 wide, unlike the wider second level entered in SetUp, so this confirms
    // the level really changed.
    EXPECT_EQ(boardWidth, 5);
}

}  // namespace
