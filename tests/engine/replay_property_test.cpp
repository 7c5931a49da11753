// Random legal play: whatever the history operations do, the board at a list position is the
// board that playing the list up to there gives, and a silent replay of the list from the level
// start reproduces the board and the list byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/board.h"
#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"
#include "tests/engine/play_levels.h"

namespace {

// What must be the same whenever the board stands at one list position.
struct PlayState {
    std::vector<uint8_t> layers;
    std::vector<uint16_t> moveCounts;
    int32_t moveCount;
    int32_t stepCount;
    uint8_t solved;
};

PlayState Capture()
{
    return {std::vector<uint8_t>(elementLayer, elementLayer + 3 * cellCount),
            std::vector<uint16_t>(pieceMoveCount + FirstMasterId, pieceMoveCount + LastPieceId + 1),
            moveCount, stepCount, levelSolved};
}

::testing::AssertionResult SameState(const PlayState& expected, const char* after)
{
    PlayState now = Capture();
    // At position 0 the move count tells an untouched level (-1) from one undone to the start.
    bool movesMatch = movePosition == 0 || now.moveCount == expected.moveCount;
    if (now.layers == expected.layers && now.moveCounts == expected.moveCounts && movesMatch &&
        now.stepCount == expected.stepCount && now.solved == expected.solved)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "board differs at position " << movePosition << " after "
                                         << after << " (steps " << now.stepCount << ", expected "
                                         << expected.stepCount << ")";
}

int screenShown = ScreenMain;

struct RandomPlay {
    explicit RandomPlay(unsigned seed) : rng(seed) {}

    std::mt19937 rng;
    std::map<int32_t, PlayState> seen;  // the state at every position the list reached
    int32_t mostSteps = 0;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Notes the state after a new entry recorded at `from`.
    void Remember(int32_t from)
    {
        // The new entry replaced whatever was recorded after its start.
        seen.erase(seen.upper_bound(from), seen.end());
        seen[movePosition] = Capture();
        mostSteps = std::max(mostSteps, stepCount);
    }

    // A step of a random piece in a random direction; false when none of a few tries was legal.
    bool TryStep()
    {
        std::vector<uint8_t> ids;
        for (int i = 0; i < cellCount; ++i)
            if (IsPieceId(pieceLayer[i]) && !IsBlockadeCell(elementLayer[i]))
                ids.push_back(pieceLayer[i]);
        int32_t from = movePosition;
        uint8_t dragged = lastMovedPiece;
        for (int attempt = 0; attempt < 16 && !ids.empty(); ++attempt) {
            // Like a drag, play mostly goes on with the piece just moved.
            bool goOn = attempt < 4 && IsPieceId(dragged) && Pick(3) > 0;
            if (!StepPiece(goOn ? dragged : ids[Pick(static_cast<int>(ids.size()))], Pick(4)))
                continue;
            Remember(from);
            if (levelSolved) {
                // The game stops at a solved level; play goes on from the step before.
                UndoLastStep();
                EXPECT_TRUE(SameState(seen[movePosition], "undoing the solving step"));
            }
            return true;
        }
        return false;
    }

    void TryBarrierClick()
    {
        int cell = Pick(cellCount);
        int32_t from = movePosition;
        if (IsLightBarrierCell(elementLayer[cell]) &&
            ClickBarrier(cell % boardWidth, cell / boardWidth))
            Remember(from);
    }

    int32_t SomeSeenPosition()
    {
        auto it = seen.begin();
        std::advance(it, Pick(static_cast<int>(seen.size())));
        return it->first;
    }

    void CheckPosition(const char* after)
    {
        auto it = seen.find(movePosition);
        ASSERT_NE(it, seen.end()) << after << " left the board at an unknown position " << movePosition;
        EXPECT_TRUE(SameState(it->second, after));
    }

    // Takes back a step or a move on the main screen, and mostly performs it again.
    void UndoAndRedo()
    {
        int op = Pick(3);
        const char* name = op == 0 ? "undo step" : op == 1 ? "undo move" : "step back";
        int32_t before = movePosition;
        if (op == 0)
            UndoLastStep();
        else if (op == 1)
            UndoLastMove();
        else
            ReplayStepBack();
        EXPECT_TRUE(movePosition < before || before == 0 || (op != 0 && moveCount <= 0)) << name;
        CheckPosition(name);
        if (Pick(3) == 0)
            return;  // the next step replaces what was undone
        if (Pick(2))
            ReplayStepForwardSilent();
        else
            ReplayMoveForward();
        CheckPosition("a forward step or move");
    }

    // Jumps somewhere in the list, mostly as the replay screen does, then back to the end.
    void Excursion()
    {
        static const char* const names[] = {"seek", "go to move", "rewind", "forward step",
                                            "forward move"};
        int op = Pick(5);
        screenShown = Pick(4) == 0 ? ScreenMain : ScreenReplay;
        switch (op) {
        case 0: {
            int32_t target = SomeSeenPosition();
            SeekMoveList(target);
            EXPECT_EQ(movePosition, target) << "seek";
            break;
        }
        case 1:
            replayCounter = Pick(std::max(moveCount, 0) + 3);
            GoToSelectedMove();
            break;
        case 2: RewindReplay(); break;
        case 3: ReplayStepForwardSilent(); break;
        case 4: ReplayMoveForward(); break;
        }
        CheckPosition(names[op]);
        screenShown = ScreenReplay;
        SeekMoveList(moveEnd);
        screenShown = ScreenMain;
        EXPECT_EQ(movePosition, moveEnd) << "seek to the end";
        CheckPosition("a seek to the end");
    }

    // Random steps with undo and redo until the list holds `steps` steps or `rounds` passed.
    void Build(int steps, int rounds)
    {
        for (int i = 0; i < rounds && stepCount < steps && !::testing::Test::HasFailure(); ++i) {
            int roll = Pick(100);
            if (roll < 95) {
                if (!TryStep()) {
                    UndoLastStep();  // stuck: take something back
                    CheckPosition("an undo when stuck");
                }
            } else if (roll < 98) {
                TryBarrierClick();
            } else {
                UndoAndRedo();
            }
        }
    }

    void Play(int steps, int rounds, int excursions)
    {
        seen[0] = Capture();
        Build(steps, rounds);
        for (int i = 0; i < excursions && !::testing::Test::HasFailure(); ++i)
            Excursion();
    }
};

// Replays `list` silently from a fresh decode of `level`; the replay must reproduce the list.
void ReplayFromStart(const TestLevel& level, const std::vector<uint8_t>& list)
{
    LoadLevel(level);
    size_t pos = 0;
    while (pos < list.size()) {
        uint8_t byte = list[pos];
        if (byte <= DirDown) {
            ASSERT_TRUE(StepSelectedPiece(byte, SilentReplay)) << "step at " << pos;
            pos = static_cast<size_t>(movePosition);
        } else if (byte == MoveBarrierClick) {
            ASSERT_LT(pos + 2, list.size());
            ASSERT_TRUE(RemoveBarrierAt(list[pos + 1], list[pos + 2], SilentReplay)) << "click at " << pos;
            pos = static_cast<size_t>(movePosition);
        } else {
            selectedPiece = byte;
            ++pos;
        }
    }
    EXPECT_EQ(RecordedMoves(), list);
}

void CheckRandomPlay(const TestLevel& level, unsigned seed, int wantSteps)
{
    upcalls.screen = [] { return screenShown; };
    LoadLevel(level);
    RandomPlay play(seed);
    play.Play(wantSteps, 20 * wantSteps, 60);
    EXPECT_GE(play.mostSteps, wantSteps);
    std::vector<uint8_t> list = RecordedMoves();
    PlayState last = Capture();
    ReplayFromStart(level, list);
    EXPECT_TRUE(SameState(last, "a replay from the start"));
    upcalls = EngineUpcalls{};
}

}  // namespace

TEST(RandomPlay, PlaygroundKeepsHistoryAndReplayInStep)
{
    for (unsigned seed : {1u, 2u})
        CheckRandomPlay(BuildLevel(PlaygroundRows()), seed, 1600);
}

TEST(RandomPlay, SampleLevelKeepsHistoryAndReplayInStep)
{
    CheckRandomPlay(BuildLevel(SampleLevelRows()), 4, 1600);
}

TEST(RandomPlay, LegacyHoverChainsKeepHistoryAndReplayInStep)
{
    CheckRandomPlay(BuildLevel(LegacyHoverRows(), 3), 6, 1600);
}

namespace {

// Every piece cell lies in its id's range and every nonzero mark in the mark range: a step only
// looks inside them.
::testing::AssertionResult RangesHoldTheirCells()
{
    for (int cell = 0; cell < cellCount; ++cell) {
        uint8_t id = pieceLayer[cell];
        const CellRange& range = pieceRanges[id];
        if (id != NoPiece && (cell < range.first || cell > range.last))
            return ::testing::AssertionFailure() << "cell " << cell << " of id " << int(id) << " lies outside "
                                                 << range.first << ".." << range.last;
        if (markLayer[cell] != MarkUntouched && (cell < markRange.first || cell > markRange.last))
            return ::testing::AssertionFailure() << "mark at " << cell << " lies outside " << markRange.first
                                                 << ".." << markRange.last;
    }
    return ::testing::AssertionSuccess();
}

// Loads `list` as a stored list is loaded (silently, snapshots taken) and notes the board after
// every entry: the states a replay from the level start gives.
std::map<int32_t, PlayState> LoadAndNoteReplay(const TestLevel& level, const std::vector<uint8_t>& list)
{
    LoadLevel(level);
    std::map<int32_t, PlayState> states{{0, Capture()}};
    for (size_t pos = 0; pos < list.size() && !::testing::Test::HasFailure();) {
        uint8_t byte = list[pos];
        if (byte <= DirDown) {
            EXPECT_TRUE(StepSelectedPiece(byte, SilentLoad)) << "step at " << pos;
        } else if (byte == MoveBarrierClick) {
            EXPECT_TRUE(RemoveBarrierAt(list[pos + 1], list[pos + 2], SilentLoad)) << "click at " << pos;
            selectedPiece = 0;
        } else {
            selectedPiece = byte;
            ++pos;
            continue;
        }
        pos = static_cast<size_t>(movePosition);
        states[movePosition] = Capture();
        EXPECT_TRUE(RangesHoldTheirCells()) << "after the entry ending at " << pos;
    }
    moveEnd = movePosition;
    return states;
}

// Seeks from random positions to random positions on both screens, undoing everything and going
// to a move among them: each must give the board that the replay from the start gave there.
void CheckSeeksAgainstReplay(const TestLevel& level, unsigned seed, int steps)
{
    upcalls.screen = [] { return screenShown; };
    LoadLevel(level);
    RandomPlay play(seed);
    play.seen[0] = Capture();
    play.Build(steps, 20 * steps);
    std::vector<uint8_t> list = RecordedMoves();
    std::map<int32_t, PlayState> states = LoadAndNoteReplay(level, list);
    ASSERT_GT(snapshotCount, 1) << "the list should cross several snapshots";
    std::vector<int32_t> positions;
    for (const auto& [position, state] : states)
        positions.push_back(position);
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    for (int round = 0; round < 150 && !::testing::Test::HasFailure(); ++round) {
        screenShown = pick(2) ? ScreenMain : ScreenReplay;
        const char* what = "seek";
        switch (pick(4)) {
        case 0:
            // Back to the start as the undo buttons leave it: no snapshot counted any more.
            screenShown = ScreenMain;
            SeekMoveList(0);
            for (size_t undo = pick(3); undo > 0; --undo)
                UndoLastMove();
            what = "undoing to the start";
            break;
        case 1:
            screenShown = ScreenReplay;
            replayCounter = static_cast<int32_t>(pick(static_cast<size_t>(std::max(moveCount, 0)) + 40));
            GoToSelectedMove();
            what = "go to a move";
            break;
        default:
            SeekMoveList(positions[pick(positions.size())]);
            break;
        }
        auto it = states.find(movePosition);
        ASSERT_NE(it, states.end()) << what << " stopped between entries at " << movePosition;
        EXPECT_TRUE(SameState(it->second, what));
        EXPECT_TRUE(RangesHoldTheirCells()) << what;
        EXPECT_EQ(RecordedMoves(), std::vector<uint8_t>(list.begin(), list.begin() + movePosition));
    }
    screenShown = ScreenMain;
    upcalls = EngineUpcalls{};
}

}  // namespace

TEST(RandomSeeks, GiveTheBoardOfAReplayFromTheStart)
{
    CheckSeeksAgainstReplay(BuildLevel(PlaygroundRows()), 7, 2600);
    CheckSeeksAgainstReplay(BuildLevel(SampleLevelRows()), 8, 2600);
    CheckSeeksAgainstReplay(BuildLevel(LegacyHoverRows(), 3), 9, 2600);
}
