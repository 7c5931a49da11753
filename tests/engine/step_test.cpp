/*
 * Unit tests for the core step engine: neighbour lookup, cell invalidation, how steps are recorded
 * and counted, which steps are legal, pushing chains, sliding on ice and how the wait upcall paces
 * it, silent modes, sound priority, move list growth, snapshots and the step limit. Most tests
 * load a level, often through KeepUnsolved so that no step solves it, and check board rows and the
 * engine's global counters afterwards. An UpcallRecorder, when present, captures the draw, sound
 * and wait upcalls as strings that the tests count or compare. The Sound tests set pendingSound
 * directly and need no level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/move_list.h"
#include "engine/sound.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

// On this 3 x 2 board cells are numbered row by row, and -1 means off the board. Cell 2 going
// right does not wrap to cell 3, and cell 3 going left does not wrap to cell 2. Direction 7 from
// cell 1 gives cell 4, the same as DirDown.
TEST(Board, NeighboursStayOnTheBoardAndInTheRow)
{
    LoadLevel({"20 20 20", "20 20 20"});
    struct Case {
        int cell, direction, neighbour;
    } cases[] = {
        {0, DirLeft, -1}, {0, DirRight, 1}, {2, DirRight, -1}, {3, DirLeft, -1}, {3, DirUp, 0},
        {1, DirUp, -1},   {1, DirDown, 4},  {4, DirDown, -1},  {1, 7, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetNeighborCell(c.cell, c.direction), c.neighbour) << c.cell << " " << c.direction;
}

// Only a cell with a zero mark becomes MarkRedraw, but both cells are invalidated. Worked example:
// cell 5 is column 2, row 1, so its rectangle runs from (51 + 2 * 16, 21 + 16) = (83, 37) to (99,
// 53).
TEST(Board, InvalidateCellMarksOnlyUntouchedCells)
{
    LoadLevel({"20 20 20", "20 20 20"});
    UpcallRecorder record;
    std::memset(markLayer, 0, cellCount);
    markLayer[4] = MarkEntered;
    InvalidateCell(5);
    InvalidateCell(4);
    EXPECT_EQ(markLayer[5], MarkRedraw);
    EXPECT_EQ(markLayer[4], MarkEntered);
    // Default scale 1 and cell size 16, the board's corner at (51, 21).
    EXPECT_EQ(record.calls, (std::vector<std::string>{"invalidate 83 37 99 53", "invalidate 67 37 83 53"}));
}

// The first step records the piece byte and the direction. A further StepAgain of the same piece
// adds only a direction and stays in the same move. Switching to another piece records its id and
// starts a new move. So four steps here make three moves, and 0x31 is counted twice.
TEST(Step, FirstStepsRecordOnePieceByteAMove)
{
    LoadLevel(KeepUnsolved({"40.31 20 20", "40.32 20 20"}));
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight}));
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(stepCount, 1);
    EXPECT_EQ(pieceMoveCount[0x31], 1);
    // Buttons 5, 6, 8, 9 and 10 are each set to 0 exactly once by the first step.
    for (int button : {5, 6, 8, 9, 10})
        EXPECT_EQ(record.Count("button " + std::to_string(button) + " 0"), 1);

    ASSERT_TRUE(StepAgain(DirRight));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    ASSERT_TRUE(StepPiece(0x31, DirLeft));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, DirRight, 0x32, DirRight, 0x31, DirLeft}));
    EXPECT_EQ(moveCount, 3);
    EXPECT_EQ(stepCount, 4);
    EXPECT_EQ(pieceMoveCount[0x31], 2);
    EXPECT_EQ(pieceMoveCount[0x32], 1);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 40.31 20", "20 40.32 20"}));
}

// The values checked are the ones LoadLevel leaves: movePosition 0, stepCount 0 and moveCount -1.
TEST(Step, RefusedStepChangesNothing)
{
    LoadLevel(KeepUnsolved({"40.31 60 20"}));
    EXPECT_FALSE(StepPiece(0x31, DirRight));
    EXPECT_FALSE(StepPiece(0x31, DirLeft));
    EXPECT_FALSE(StepPiece(0x31, DirUp));
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(stepCount, 0);
    EXPECT_EQ(moveCount, -1);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 60 20"}));
}

// The piece under test is always 0x31. The step is legal only when StepPiece returns exactly 1.
TEST(Step, LegalityByElementAndFloor)
{
    struct Case {
        Rows level;
        int direction;
        bool legal;
        const char* what;
    } cases[] = {
        {{"B0.31 20", "20 20"}, DirRight, true, "horizontal slider sideways"},
        {{"B0.31 20", "20 20"}, DirDown, false, "horizontal slider down"},
        {{"C0.31 20", "20 20"}, DirDown, true, "vertical slider down"},
        {{"C0.31 20", "20 20"}, DirRight, false, "vertical slider sideways"},
        {{"E0.31 20", "20 20"}, DirRight, false, "blockade"},
        {{"F5.31 20", "20 20"}, DirRight, false, "solid-corner blockade"},
        {{"F0.31 20", "20 20"}, DirRight, true, "sun block"},
        {{"40.31 23", "20 20"}, DirRight, false, "piece into water"},
        {{"40.31 90.32 23"}, DirRight, true, "hover block pushed into water"},
        {{"54.31 23"}, DirRight, true, "ice block into water"},
        {{"40.31% 20"}, DirRight, false, "piece on glue"},
        {{"90.31% 20"}, DirRight, true, "hover block on glue"},
        {{"54.31% 20"}, DirRight, true, "ice block on glue"},
        {{"54.31$ 20"}, DirRight, false, "ice block on ice"},
        {{"40.31 54.32$ 20"}, DirRight, false, "ice block on ice pushed"},
        {{"51.31) 20"}, DirRight, false, "magnet on magnet square"},
        {{"52.31* 20"}, DirRight, false, "anti-magnet on anti-magnet square"},
        {{"51.31* 20"}, DirRight, true, "magnet on anti-magnet square"},
        {{"40.31 20"}, DirLeft, false, "off the board"},
        {{"40.31 40.32 20"}, DirRight, false, "into another piece"},
        {{"40.31 90.32 90.33 20"}, DirRight, true, "chain of hover blocks"},
        {{"40.31 90.32 54.33 20"}, DirRight, true, "hover block pushing an ice block"},
        {{"40.31 90.32 90.33"}, DirRight, false, "chain against the edge"},
        {{"40.31 90.32 40.33 20"}, DirRight, false, "hover block against a piece"},
        {{"40.31 90 20"}, DirRight, false, "hover block of no piece"},
        {{"51.31 20 52.32"}, DirRight, false, "magnet next to an anti-magnet"},
        {{"52.31 20 51.32"}, DirRight, false, "anti-magnet next to a magnet"},
        {{"51.31 20*"}, DirRight, false, "magnet onto an anti-magnet square"},
        {{"52.31 20)"}, DirRight, false, "anti-magnet onto a magnet square"},
        {{"51.31 20)"}, DirRight, true, "magnet onto a magnet square"},
        {{"51.31 20 51.32"}, DirRight, true, "magnet next to a magnet"},
    };
    for (const Case& c : cases) {
        LoadLevel(KeepUnsolved(c.level));
        EXPECT_EQ(StepPiece(0x31, c.direction) == 1, c.legal) << c.what;
    }
}

// Only the stepped piece is recorded and counted, while the pushed hover block's count stays 0.
// The vacated cell 0 keeps the code 0x42 that left it, and both cells the chain entered are
// marked.
TEST(Step, PushMovesTheWholeChain)
{
    LoadLevel(KeepUnsolved({"42.31 41.31 90.32 54.33 20"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 42.31 41.31 90.32 54.33"}));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight}));
    EXPECT_EQ(pieceMoveCount[0x32], 0);
    EXPECT_EQ(markLayer[0], 0x42);
    EXPECT_EQ(markLayer[1], MarkEntered);
    EXPECT_EQ(markLayer[4], MarkEntered);
}

TEST(Step, ShiftMarksEnteredAndVacatedCells)
{
    LoadLevel(KeepUnsolved({"48.31 20 20", "44.31 20 20"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    // Each vacated cell holds the element code that moved out of it, and each entered cell holds
    // MarkEntered. Cells left untouched stay 0.
    EXPECT_EQ(Bytes(markLayer, markLayer + cellCount), (Bytes{0x48, MarkEntered, 0, 0, 0, 0x44, MarkEntered, 0, 0, 0}));
    // A piece on the bottom row cannot step down, so StepAgain returns 0.
    ASSERT_TRUE(StepAgain(DirDown) == 0);  // the board's bottom edge
}

// The piece crosses three ice squares and stops on the first plain square, at column 4, yet it
// counts as one recorded step. It plays the step sound once and the slide sound for each of the
// three further squares, with one follow upcall per square.
TEST(Step, PieceSlidesOverIceUntilItLeavesIt)
{
    LoadLevel(KeepUnsolved({"40.31 20$ 20$ 20$ 20 20"}));
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 20$ 20$ 20$ 40.31 20"}));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight}));
    EXPECT_EQ(stepCount, 1);
    EXPECT_EQ(record.Count("sound zovaz00.wav"), 1);
    EXPECT_EQ(record.Count("sound zovaz09.wav"), 3);
    EXPECT_EQ(record.Count("follow 1"), 4);
}

TEST(Step, IceBlockSlidesOverPlainFloorAndStopsOnIce)
{
    LoadLevel(KeepUnsolved({"40.31 54.32 20 20 20$ 20"}));
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"20 40.31 20 20 54.32$ 20"}));
    // The slide's sound must be the last upcall of the step.
    EXPECT_EQ(record.calls.back(), "sound zovaz14.wav");
}

TEST(Step, PieceBehindASlidingPieceStops)
{
    // Both pieces stand on ice; only the front one slides on.
    LoadLevel(KeepUnsolved({"40.31$ 40.32$ 20$ 20$ 20"}));
    selectedPiece = 0x31;
    MovingSet set = {};
    set[0x31] = set[0x32] = 1;
    // The front piece 0x32 slides on. The rear piece 0x31 is taken out of the set rather than
    // moving into the square the front piece just left.
    EXPECT_EQ(ContinueSliding(DirRight, set), 1);
    EXPECT_FALSE(set[0x31]);
    EXPECT_TRUE(set[0x32]);
}

// The recorder answers the first wait with 0 and the second with 1, which interrupts the pacing.
// The slide still finishes on the board, at column 5, while repeatInterval drops to 0 and the drag
// ends once.
TEST(Step, SlideIsPacedByTheReplayDelayUntilInterrupted)
{
    LoadLevel(KeepUnsolved({"40.31 20$ 20$ 20$ 20$ 20"}));
    UpcallRecorder record(/*replayDelay=*/100);
    record.waitAnswers = {0, 1};
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(CodeAt(5, 0), 0x40);
    EXPECT_EQ(record.Count("wait 0"), 2);  // no wait after the interrupted one
    EXPECT_EQ(repeatInterval, 0u);
    EXPECT_EQ(record.Count("end drag"), 1);
}

// With no held button, the shown replay waits once with argument 2 and sends no follow or end-drag
// upcalls, even though repeatInterval is set.
TEST(Step, ShownReplayWithoutHeldButtonIgnoresReleases)
{
    LoadLevel(KeepUnsolved({"40.31 20$ 20"}));
    UpcallRecorder record;
    repeatInterval = 50;
    ASSERT_TRUE(StepPiece(0x31, DirRight, ShownReplay));
    EXPECT_EQ(record.Count("wait 2"), 1);
    EXPECT_EQ(record.Count("follow"), 0);
    EXPECT_EQ(record.Count("end drag"), 0);
}

TEST(Step, HeldButtonWhosePointerLeftStopsThePacing)
{
    // A shown step of a held replay button: the slide waits for the button and stops waiting
    // once the pointer has left it.
    LoadLevel(KeepUnsolved({"40.31 20$ 20$ 20$ 20"}));
    UpcallRecorder record;
    // Both upcalls are replaced to report a held button with the pointer outside it, which makes
    // the first wait the last one.
    upcalls.isButtonHeld = [] { return 1; };
    upcalls.heldButtonPointerOutside = [] { return 1; };
    repeatInterval = 50;
    ASSERT_TRUE(StepPiece(0x31, DirRight, ShownReplay));
    EXPECT_EQ(CodeAt(4, 0), 0x40);
    EXPECT_EQ(record.Count("wait 0"), 1);
    EXPECT_EQ(repeatInterval, 0u);
}

TEST(Step, SilentModesDrawAndSoundNothing)
{
    // Each silent mode reloads the level and must produce none of these upcall kinds during the
    // step.
    for (int mode : {SilentLoad, SilentReplay}) {
        LoadLevel(KeepUnsolved({"40.31 20$ 20"}));
        UpcallRecorder record;
        ASSERT_TRUE(StepPiece(0x31, DirRight, mode));
        for (const char* call : {"redraw", "status", "invalidate", "update", "sound", "follow", "wait"})
            EXPECT_EQ(record.Count(call), 0) << mode << " " << call;
    }
}

TEST(Step, SoundOffStillComputesThePendingSound)
{
    // No recorder is installed here, and the step onto glue must still leave SoundHeld pending.
    LoadLevel(KeepUnsolved({"40.31 20%"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(pendingSound, SoundHeld);
}

TEST(Sound, HigherPriorityWins)
{
    // RequestSound replaces the pending sound only with one of strictly higher priority. A tie or
    // the unlisted 99 keeps the current sound.
    pendingSound = SoundStep;
    RequestSound(SoundSlide);
    EXPECT_EQ(pendingSound, SoundSlide);
    RequestSound(SoundFall);
    RequestSound(SoundCover);
    EXPECT_EQ(pendingSound, SoundFall);
    RequestSound(SoundBarrier);  // 95 beats 90
    EXPECT_EQ(pendingSound, SoundBarrier);
    RequestSound(SoundRecord);  // equal priority does not replace
    EXPECT_EQ(pendingSound, SoundBarrier);
    RequestSound(SoundUnlock);
    RequestSound(99);
    EXPECT_EQ(pendingSound, SoundUnlock);
}

TEST(Sound, PlaysTheNumberedWaveFileOnlyWithSoundOn)
{
    // This first call comes before any recorder exists and plays nothing. Number 17 plays nothing
    // even with the recorder installed.
    PlaySoundNumber(SoundPolarity);  // empty table: sound off
    UpcallRecorder record;
    PlaySoundNumber(SoundPolarity);
    PlaySoundNumber(SoundStep);
    PlaySoundNumber(17);
    EXPECT_EQ(record.calls, (std::vector<std::string>{"sound zovaz16.wav", "sound zovaz00.wav"}));
}

// Growth happens only when fewer than four bytes remain. With four free bytes the capacity is
// unchanged, and with three it grows by exactly MoveListGrowth.
TEST(MoveList, GrowsBeforeAnEntryCouldOverrun)
{
    LoadLevel(KeepUnsolved({"40.31 20"}));
    movePosition = moveListCapacity - 4;
    EnsureMoveListRoom();
    EXPECT_EQ(moveListCapacity, MoveListInitialCapacity);
    movePosition = moveListCapacity - 3;
    EnsureMoveListRoom();
    EXPECT_EQ(moveListCapacity, MoveListInitialCapacity + MoveListGrowth);
}

// Steps a piece back and forth `steps` times in `mode`.
static void Shuttle(int steps, int mode)
{
    // Setting selectedPiece directly lets StepAgain move 0x31 with no StepPiece before it. The
    // steps alternate right and left, so after 511 steps the piece stands at column 1.
    selectedPiece = 0x31;
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(StepAgain(i % 2 ? DirLeft : DirRight, mode));
}

// The 512th step takes a snapshot in Interactive and SilentLoad modes only. The snapshot holds the
// state from before that step: all shuttle steps form one move, and the piece stands at column 1.
// Per-piece counts are indexed from FirstMasterId.
TEST(Snapshot, TakenBeforeEvery512thStepInInteractiveAndLoadModes)
{
    for (int mode : {Interactive, ShownReplay, SilentLoad, SilentReplay}) {
        LoadLevel(KeepUnsolved({"40.31 20"}));
        Shuttle(511, mode);
        int32_t before = movePosition;
        ASSERT_TRUE(StepAgain(DirLeft, mode));
        bool taken = mode == Interactive || mode == SilentLoad;
        ASSERT_EQ(snapshotCount, taken ? 1 : 0) << mode;
        if (!taken)
            continue;
        EXPECT_EQ(snapshots[0].movePosition, before);
        EXPECT_EQ(snapshots[0].moves, 1);
        EXPECT_EQ(snapshots[0].lastMovedPiece, 0x31);
        EXPECT_EQ(snapshots[0].pieceMoveCount[0x31 - FirstMasterId], 1);
        EXPECT_EQ(snapshots[0].layers[0], CellEmpty);  // the state after 511 steps
        EXPECT_EQ(snapshots[0].layers[1], 0x40);
    }
}

TEST(Step, StepLimitRefusesWithOneMessageInInteractiveMode)
{
    LoadLevel(KeepUnsolved({"40.31 20"}));
    UpcallRecorder record;
    // Marking 0x31 as both selected and last moved makes the step a continuation, so only the step
    // limit can refuse it.
    selectedPiece = lastMovedPiece = 0x31;
    stepCount = StepLimit;
    // Only this interactive refusal shows the message and ends the drag. The illegal step left,
    // the ShownReplay step and the SilentLoad step add nothing, and neither counter moves.
    EXPECT_FALSE(StepPiece(0x31, DirRight));
    EXPECT_FALSE(StepPiece(0x31, DirLeft));  // illegal first: refused silently
    EXPECT_FALSE(StepPiece(0x31, DirRight, ShownReplay));
    EXPECT_FALSE(StepPiece(0x31, DirRight, SilentLoad));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0], "I really think you need to\ngo back and try to do\nthis puzzle with less steps!");
    EXPECT_EQ(record.Count("end drag"), 1);
    EXPECT_EQ(stepCount, StepLimit);
    EXPECT_EQ(movePosition, 0);
}

TEST(Step, NothingButPieceIdsIsEverStepped)
{
    LoadLevel(KeepUnsolved({"40.31 20 60 20"}));
    // 0xFD and 0xFE are the bytes recorded for a barrier click and for the solved state, so they
    // must never step as pieces. Direction 4 is refused as well.
    for (uint8_t id : {0x00, 0x20, 0xFD, 0xFE, 0xFF})
        EXPECT_FALSE(StepPiece(id, DirRight)) << int(id);
    EXPECT_FALSE(StepPiece(0x31, 4));
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20 60 20"}));
}

TEST(Step, BarrierClickMakesTheNextStepANewMove)
{
    LoadLevel(KeepUnsolved({"40.31 20 10"}));
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_TRUE(ClickBarrier(2, 0));
    ASSERT_TRUE(StepAgain(DirRight));
    // The click is recorded as 0xFD followed by column 2 and row 0. After it, the same piece's
    // step records its id again and counts as a second move.
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, 0xFD, 2, 0, 0x31, DirRight}));
    EXPECT_EQ(moveCount, 2);
    EXPECT_EQ(pieceMoveCount[0x31], 2);
}

TEST(Step, FragmentSplitOffTheMovedPieceContinuesItsMove)
{
    // The sun block melts the middle of the ice-block piece that steps beside it; the lower
    // fragment gets the next free id and, moved right after, continues the move.
    LoadLevel({"54.31 20 60 21", "54.31 20 F0.32 60", "54.31 20 60 60"});
    // The second argument turns on the number display, which makes the handed-over move redraw the
    // old piece's number.
    UpcallRecorder record(0, /*numberDisplay=*/1);
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_EQ(BoardRows(), (Rows{"20 54.31 60 20!", "20 20# 20 60", "20 54.33 60 60"}));
    record.calls.clear();
    ASSERT_TRUE(StepPiece(0x33, DirLeft));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, 0x33, DirLeft}));
    // Moving the fragment continues the move of 0x31, so moveCount stays 1, and the piece count
    // passes from 0x31 to 0x33.
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(pieceMoveCount[0x31], 0);
    EXPECT_EQ(pieceMoveCount[0x33], 1);
    // The number on the piece that handed its move over is drawn again.
    ASSERT_GE(record.calls.size(), 2u);
    // Cell (1,0), where 0x31 now stands, is at 51 + 16 = 67, 21 at the default scale.
    EXPECT_EQ(record.calls[0], "invalidate 67 21 83 37");
    EXPECT_EQ(record.calls[1], "redraw 1");
}

TEST(Step, TeleportedSlideThatNeverEndsIsCutOff)
{
    // With the teleporter active every round moves the sliding ice block into another quadrant,
    // and on open ground it never stops by itself.
    Rows rows(15, "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20");
    rows[14] = "20 20 20 20 20 20 20 20 20 20 20 20 20 60 21";
    rows[3] = "20 20 20 20 20 54.31 20 20 20 20 20 20 20 20 20";
    LoadLevel(rows);
    teleporterState = 0x1FFF;
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    // The teleport sound must play exactly this many times, which shows the endless slide is cut
    // off after a fixed number of rounds.
    EXPECT_EQ(record.Count("sound zovaz08.wav"), 15 * 256 + 1);
    // The teleporter is switched off so that later tests start with it inactive.
    teleporterState = 0;
}
