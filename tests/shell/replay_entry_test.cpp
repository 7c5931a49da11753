/*
 * Tests how a stored best solution meets the replay screen on level 0 of the test game. After a
 * solve is saved and the level is entered again, the solution sits ahead of the start as the redo
 * part, and the redo keys play it. Replay entry, quitting by button or Escape, and GO are then
 * checked against the boards and end position kept by the fixture. ExpectMainPanel states which
 * buttons each panel shows for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "platform/window/keys.h"
#include "render/buttons.h"
#include "shell/button_actions.h"
#include "shell/input_keys.h"
#include "shell/level_select.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

// Level 1 of the test game: the master piece 0x21 at the top-left, solved by one move of three
// steps to the right.
constexpr int kSlideLevel = 0;

std::vector<uint8_t> Pieces()
{
    // Copies the whole piece layer, so whole boards can be compared with ==.
    return std::vector<uint8_t>(pieceLayer, pieceLayer + cellCount);
}

class ReplayEntryTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        InstallButtonActions();
        EnterLevel(kSlideLevel);
        startBoard_ = Pieces();
    }
    void TearDown() override
    {
        if (screen == ScreenReplay) QuitReplay();
    }

    // Solves the level by dragging's steps, stores the solution and enters the level again.
    void StoreSolutionAndEnter()
    {
        // Each call to StepSelectedPiece moves piece 0x21 one cell. Copying movePosition into
        // moveEnd makes the three steps the recorded end before SaveBestSolution stores them.
        // SelectLevel then re-enters the level, which must load the stored solution.
        selectedPiece = 0x21;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
        moveEnd = movePosition;
        ASSERT_EQ(levelSolved, 1);
        ASSERT_EQ(SaveBestSolution(), 1);
        solvedBoard_ = Pieces();
        solutionEnd_ = movePosition;
        SelectLevel(kSlideLevel);
    }

    static void ExpectMainPanel(int moveButtons)
    {
        // LoadBoard stays Disabled in every case. The other buttons from ResetBoard to
        // ReplayCurrent follow moveButtons: Disabled at the start, Enabled once a replay left the
        // board mid-solution.
        for (int button = BtnResetBoard; button <= BtnReplayCurrent; ++button)
            EXPECT_EQ(buttons[button].state, button == BtnLoadBoard ? Disabled : moveButtons)
                << button;
        for (int button = BtnReplayBest; button <= BtnExit; ++button)
            EXPECT_EQ(buttons[button].state, Enabled) << button;
        // The range runs through the thousands buttons, so the whole replay panel must be hidden
        // on the main screen.
        for (int button = BtnReplayPanel; button <= BtnCounterMinus1000; ++button)
            EXPECT_EQ(buttons[button].state, Hidden) << button;
    }

    std::vector<uint8_t> startBoard_, solvedBoard_;
    // Stays 0 until StoreSolutionAndEnter records the position reached by the solve.
    int32_t solutionEnd_ = 0;
};

TEST_F(ReplayEntryTest, AStoredBestIsTheRedoPartWhenTheLevelStarts)
{
    struct Case {
        int key, presses;
    } cases[] = {{KeyRight, 1}, {KeyUp, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EnterLevel(kSlideLevel);
        StoreSolutionAndEnter();
        // An ASSERT inside the helper only ends the helper, so the test checks for it and stops.
        if (HasFatalFailure()) return;
        EXPECT_EQ(screen, ScreenMain);
        EXPECT_EQ(Pieces(), startBoard_);
        EXPECT_EQ(movePosition, 0);
        // The test expects -1 at the level's start, with the solution only in the redo part.
        EXPECT_EQ(moveCount, -1);
        EXPECT_EQ(moveEnd, solutionEnd_);
        ExpectMainPanel(Disabled);
        for (int i = 0; i < c.presses; ++i) HandleKeyDown(c.key, 0, 0);
        EXPECT_EQ(Pieces(), solvedBoard_);
        EXPECT_EQ(levelSolved, 1);
        EXPECT_EQ(moveCount, 1);
    }
}

TEST_F(ReplayEntryTest, QuitLeavesTheBoardWhereTheReplayStoppedWithTheListKept)
{
    StoreSolutionAndEnter();
    if (HasFatalFailure()) return;
    buttons[BtnReplayBest].onClick();
    EXPECT_EQ(screen, ScreenReplay);
    EXPECT_EQ(replayCounter, 0) << "an untouched level counts as move 0";
    EXPECT_EQ(Pieces(), startBoard_);
    // While the replay runs, every main-panel button is hidden. The replay buttons up to
    // CounterMinus1 are enabled, but the thousands pair is not, because a one-move solution has
    // three digits.
    for (int button = BtnResetBoard; button <= BtnExit; ++button)
        EXPECT_EQ(buttons[button].state, Hidden) << button;
    for (int button = BtnReplayPanel; button <= BtnCounterMinus1; ++button)
        EXPECT_EQ(buttons[button].state, Enabled) << button;

    buttons[BtnReplayStepForward].onClick();
    const int32_t reached = movePosition;
    ASSERT_GT(reached, 0);
    // Quitting keeps the position the replay reached and the end of the list, so the redo part is
    // still there for the keys.
    buttons[BtnReplayQuit].onClick();
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(movePosition, reached);
    EXPECT_EQ(moveEnd, solutionEnd_);
    EXPECT_EQ(stepCount, 1);
    ExpectMainPanel(Enabled);
    HandleKeyDown(KeyRight, 0, 0);
    EXPECT_EQ(Pieces(), solvedBoard_) << "the redo keys go on from there";
}

TEST_F(ReplayEntryTest, EscapeQuitsAndAQuitAtTheStartDisablesTheMoveButtons)
{
    StoreSolutionAndEnter();
    if (HasFatalFailure()) return;
    buttons[BtnReplayBest].onClick();
    HandleKeyDown(KeyEscape, 0, 0);
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(movePosition, 0);
    // The board is back at the start, so there is nothing to undo and the move buttons are
    // disabled again.
    ExpectMainPanel(Disabled);
}

TEST_F(ReplayEntryTest, EnteringRaisesTheRecordedEndToThePosition)
{
    selectedPiece = 0x21;
    ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
    const int32_t position = movePosition;
    // A step played by hand does not update moveEnd. Entering the replay must raise it to this
    // position, or the replay could not reach it.
    ASSERT_LT(moveEnd, position);
    buttons[BtnReplayCurrent].onClick();
    EXPECT_EQ(screen, ScreenReplay);
    EXPECT_EQ(moveEnd, position);
    EXPECT_EQ(movePosition, 0) << "the replay starts at the level's start";
    EXPECT_EQ(Pieces(), startBoard_);
    EXPECT_EQ(replayCounter, 1) << "GO goes back to where the player stood";
}

TEST_F(ReplayEntryTest, GoStopsAtTheStartOrAfterTheLastMove)
{
    StoreSolutionAndEnter();
    if (HasFatalFailure()) return;
    buttons[BtnReplayBest].onClick();
    struct Case {
        int counter, moves, shown;
        bool solved;
    } cases[] = {{0, -1, 0, false}, {5, 1, 1, true}, {0, -1, 0, false}};
    for (const Case& c : cases) {
        replayCounter = c.counter;
        buttons[BtnReplayGo].onClick();
        EXPECT_EQ(Pieces(), c.solved ? solvedBoard_ : startBoard_) << c.counter;
        EXPECT_EQ(moveCount, c.moves) << c.counter;
        EXPECT_EQ(replayCounter, c.shown) << c.counter;
    }
}

}  // namespace
