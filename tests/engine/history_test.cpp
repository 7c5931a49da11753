#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/move_list.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

// Two pieces in a corridor each: 0x31 on the top row, 0x32 on the bottom row.
static const Rows kTwoPieces{"20 20 40.31 20 20 20", "40.32 20 20 20 20 20"};

// Makes the moves "0x31 left left, 0x32 right, 0x31 right right right".
static void PlayThreeMoves()
{
    LoadLevel(KeepUnsolved(kTwoPieces));
    ASSERT_TRUE(StepPiece(0x31, DirLeft));
    ASSERT_TRUE(StepAgain(DirLeft));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_TRUE(StepAgain(DirRight));
    ASSERT_TRUE(StepAgain(DirRight));
    ASSERT_EQ(RecordedMoves(), (Bytes{0x31, 0, 0, 0x32, 1, 0x31, 1, 1, 1}));
}

TEST(History, UndoStepTakesThePieceByteWithTheFirstStepOfAMove)
{
    LoadLevel(KeepUnsolved({"20 20 40.31"}));
    ASSERT_TRUE(StepPiece(0x31, DirLeft));
    ASSERT_TRUE(StepAgain(DirLeft));
    UpcallRecorder record;
    UndoLastStep();
    EXPECT_EQ(movePosition, 2);
    EXPECT_EQ(moveEnd, 3);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 40.31 20"}));
    UndoLastStep();
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 20 40.31"}));
    for (int button : {5, 6, 8, 9, 10})
        EXPECT_EQ(record.Count("button " + std::to_string(button) + " 1"), 1);
    UndoLastStep();  // nothing left
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveEnd, 3);
}

TEST(History, UndoMoveGoesBackToTheMovesPieceByte)
{
    PlayThreeMoves();
    UndoLastMove();
    EXPECT_EQ(movePosition, 5);
    EXPECT_EQ(moveCount, 2);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20 20 20 20 20", "20 40.32 20 20 20 20"}));
    UndoLastMove();
    UndoLastMove();
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveCount, 0);
    UndoLastMove();
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveEnd, 9);
    EXPECT_EQ(stepCount, 0);
}

TEST(History, ForwardStepPerformsAPieceByteWithItsStep)
{
    PlayThreeMoves();
    RewindReplay();
    EXPECT_EQ(moveCount, -1);
    ReplayStepForwardSilent();
    EXPECT_EQ(movePosition, 2);
    ReplayStepForwardSilent();
    ReplayStepForwardSilent();
    EXPECT_EQ(movePosition, 5);
    EXPECT_EQ(moveCount, 2);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20 20 20 20 20", "20 40.32 20 20 20 20"}));
}

TEST(History, ForwardMoveCompletesTheCurrentMove)
{
    PlayThreeMoves();
    SeekMoveList(6);  // inside the last move
    ReplayMoveForward();
    EXPECT_EQ(movePosition, 9);
    SeekMoveList(2);  // inside the first move
    ReplayMoveForward();
    EXPECT_EQ(movePosition, 3);
    ReplayMoveForward();
    EXPECT_EQ(movePosition, 5);
    ReplayMoveForward();
    ReplayMoveForward();
    EXPECT_EQ(movePosition, 9);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 20 20 40.31 20 20", "20 40.32 20 20 20 20"}));
}

TEST(History, GoToMoveStopsAfterThatMove)
{
    PlayThreeMoves();
    UpcallRecorder record(0, 0, ScreenReplay);
    replayCounter = 2;
    GoToSelectedMove();
    EXPECT_EQ(movePosition, 5);
    EXPECT_EQ(moveCount, 2);
    EXPECT_EQ(replayCounter, 2);
    replayCounter = 5;
    GoToSelectedMove();
    EXPECT_EQ(movePosition, 9);
    EXPECT_EQ(replayCounter, 3);
    EXPECT_EQ(record.Count("replay counter"), 1);
    replayCounter = 0;
    GoToSelectedMove();
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveCount, -1);
}

TEST(History, GoToMoveOnTheMainScreenDrawsNothing)
{
    PlayThreeMoves();
    UpcallRecorder record;
    replayCounter = 1;
    GoToSelectedMove();
    EXPECT_EQ(movePosition, 3);
    EXPECT_EQ(record.Count("redraw"), 0);
    EXPECT_EQ(record.Count("status"), 0);
}

TEST(History, ReplayStepBackNeedsARecordedStep)
{
    PlayThreeMoves();
    SeekMoveList(0);
    EXPECT_EQ(stepCount, 0);
    movePosition = 0;
    ReplayStepBack();
    EXPECT_EQ(movePosition, 0);
}

// Shuttles piece 0x31 of a two-cell corridor `steps` times, starting to the right.
static void Shuttle(int steps)
{
    selectedPiece = 0x31;
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(StepAgain(i % 2 ? DirLeft : DirRight));
}

TEST(History, SeekPastASnapshotLowersTheCountOnlyOnTheMainScreen)
{
    for (int screen : {ScreenMain, ScreenReplay}) {
        LoadLevel(KeepUnsolved({"40.31 20"}));
        Shuttle(1030);
        ASSERT_EQ(snapshotCount, 2);
        UpcallRecorder record(0, 0, screen);
        SeekMoveList(snapshots[1].movePosition - 1);
        EXPECT_EQ(snapshotCount, screen == ScreenMain ? 1 : 2);
        EXPECT_EQ(stepCount, 1022);
        EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20"}));
        UndoLastStep();
        EXPECT_EQ(stepCount, 1021);
        EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 40.31"}));
        // Replayed again, the list passes the snapshot, which counts again.
        while (movePosition < moveEnd)
            ReplayStepForwardSilent();
        EXPECT_EQ(snapshotCount, 2);
    }
}

// Steps `piece` of row `row` of a two-cell corridor to the other cell.
static int Flip(uint8_t piece, int row)
{
    return StepPiece(piece, CodeAt(0, row) == CellEmpty ? DirLeft : DirRight);
}

TEST(History, SnapshotsOfAReplacedListAreNeverRestored)
{
    // The list: 0x31 shuttles 1100 steps, with snapshots at positions 512 and 1024. Back at
    // step 600 on the replay screen (the snapshots stay counted), a new list starts on the main
    // screen in which both pieces take turns, so that it passes position 1024 before step 1024;
    // an undo there must not restore the old list's snapshot.
    LoadLevel(KeepUnsolved({"40.31 20", "40.32 20"}));
    Shuttle(1100);
    ASSERT_EQ(snapshotCount, 2);
    {
        UpcallRecorder replay(0, 0, ScreenReplay);
        SeekMoveList(1 + 600);
    }
    ASSERT_EQ(stepCount, 600);
    for (int i = 0; i < 250; ++i)
        ASSERT_TRUE(Flip(i % 2 ? 0x31 : 0x32, i % 2 ? 0 : 1));
    ASSERT_GT(movePosition, 1024 + 3);
    Rows expected = BoardRows();
    ASSERT_TRUE(Flip(0x32, 1));
    UndoLastStep();
    EXPECT_EQ(BoardRows(), expected);
    EXPECT_EQ(stepCount, 850);
    EXPECT_EQ(snapshotCount, 1);
}

TEST(History, RestoredSnapshotCarriesNoFragmentFlags)
{
    LoadLevel(KeepUnsolved({"40.31 20", "40.32 20"}));
    Shuttle(512);
    int32_t snapshotAt = snapshots[0].movePosition;
    carriedFlags[0x32] = 1;  // as a melt in the last step would leave it
    UndoLastStep();
    ASSERT_EQ(movePosition, snapshotAt);
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    EXPECT_EQ(moveCount, 2);
    EXPECT_EQ(pieceMoveCount[0x31], 1);
    EXPECT_EQ(pieceMoveCount[0x32], 1);
}

TEST(History, AutoReplayRunsToTheEndAtTheReplayDelay)
{
    PlayThreeMoves();
    RewindReplay();
    UpcallRecorder record(/*replayDelay=*/40);
    RunAutoReplay();
    EXPECT_EQ(movePosition, 9);
    EXPECT_EQ(record.calls.front(), "auto begin");
    EXPECT_EQ(record.calls.back(), "auto end");
    EXPECT_EQ(record.Count("wait 3"), 6);  // one after each shown entry
    EXPECT_EQ(record.Count("redraw 1"), 6);
}

TEST(History, AutoReplayStopsOnAClick)
{
    PlayThreeMoves();
    RewindReplay();
    UpcallRecorder record(40);
    record.waitAnswers = {0, 1};
    RunAutoReplay();
    EXPECT_EQ(stepCount, 2);
    EXPECT_EQ(record.calls.back(), "auto end");
}

TEST(History, ClickDuringAShownSlideStopsTheAutoReplayAfterIt)
{
    LoadLevel(KeepUnsolved({"40.31 20$ 20$ 20$ 20", "40.32 20 20 20 20"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    RewindReplay();
    UpcallRecorder record(40);
    record.waitAnswers = {1};  // the first slide wait is interrupted
    RunAutoReplay();
    EXPECT_EQ(CodeAt(4, 0), 0x40);  // the slide finished
    EXPECT_EQ(movePosition, 2);
    EXPECT_EQ(record.Count("wait"), 1);
}

TEST(History, OperationsWaitForAStepSuspendedInItsSlide)
{
    LoadLevel(KeepUnsolved({"40.31 20$ 20$ 20", "40.32 20 20 20"}));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    UpcallRecorder record(40);
    static bool sawWaiting;
    sawWaiting = false;
    upcalls.waitWithMessages = [](uint32_t) {
        sawWaiting = IsEngineWaiting();
        UndoLastMove();
        UndoLastStep();
        RewindReplay();
        selectedPiece = 0x32;
        StepSelectedPiece(DirRight, Interactive);
        return 0;
    };
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_TRUE(sawWaiting);
    EXPECT_FALSE(IsEngineWaiting());
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 20$ 20$ 40.31", "20 40.32 20 20"}));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x32, 1, 0x31, 1}));
}

TEST(History, BarrierClickIsUndoneAloneByAStepAndWithItsMoveByAMove)
{
    LoadLevel(KeepUnsolved({"40.31 20 10"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_TRUE(ClickBarrier(2, 0));
    UndoLastStep();
    EXPECT_EQ(movePosition, 2);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 40.31 10"}));
    ReplayStepForwardSilent();
    EXPECT_EQ(movePosition, 5);
    EXPECT_EQ(CodeAt(2, 0), CellEmpty);
    UndoLastMove();
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20 10"}));
}

TEST(History, UndoingTheSolvingStepPassesOverTheSolvedMark)
{
    struct Case {
        Rows level;
        int steps;
        int32_t target;
    } cases[] = {
        {{"40.21 21"}, 1, 0},     // the move's only step goes with its piece byte
        {{"40.21 20 21"}, 2, 2},  // the last step alone
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        selectedPiece = 0x21;
        for (int i = 0; i < c.steps; ++i)
            ASSERT_TRUE(StepAgain(DirRight));
        ASSERT_EQ(levelSolved, 1);
        ASSERT_EQ(moveList[movePosition - 1], MoveSolved);
        UndoLastStep();
        EXPECT_EQ(movePosition, c.target);
        EXPECT_EQ(levelSolved, 0);
        ReplayStepForwardSilent();
        EXPECT_EQ(levelSolved, 1);
        EXPECT_EQ(movePosition, moveEnd);
    }
}

TEST(History, SnapshotAfterStepsThatTookNoneIsNotCounted)
{
    // Replayed steps take no snapshots; the first recorded step at 1024 takes the second one
    // only, and a seek must not count the first, which was never taken.
    LoadLevel(KeepUnsolved({"40.31 20"}));
    selectedPiece = 0x31;
    for (int i = 0; i < 1023; ++i)
        ASSERT_TRUE(StepAgain(i % 2 ? DirLeft : DirRight, SilentReplay));
    ASSERT_TRUE(StepAgain(DirLeft));
    EXPECT_EQ(snapshotCount, 0);
    UpcallRecorder record(0, 0, ScreenReplay);
    SeekMoveList(1 + 600);
    EXPECT_EQ(stepCount, 600);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20"}));
}
