// Barriers: master pieces turn blue cells light blue; a click removes a whole light-blue barrier.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/rules.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

TEST(Barriers, MasterPieceTurnsTheTouchedBlueCellsLightBlue)
{
    LoadLevel({"40.21 20 32 31", "40.31 20 34 20!", "20 20 20 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));  // an ordinary piece changes nothing
    EXPECT_EQ(CodeAt(2, 1), 0x34);
    ASSERT_TRUE(StepPiece(0x21, DirRight));
    EXPECT_EQ(CodeAt(2, 0), 0x12);  // the joins stay
    EXPECT_EQ(CodeAt(3, 0), 0x31);  // not touched
    EXPECT_EQ(CodeAt(2, 1), 0x34);
}

TEST(Barriers, ClickRemovesAWholeLightBlueBarrier)
{
    LoadLevel({"12 13 11 20!", "40.31 20 20 20"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    UpcallRecorder record;
    ASSERT_TRUE(ClickBarrier(1, 0));
    EXPECT_EQ(BoardRows(), (Rows{"20 20 20 20!", "20 40.31 20 20"}));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, 0xFD, 1, 0}));
    EXPECT_EQ(lastMovedPiece, 0);
    EXPECT_EQ(record.Count("sound zovaz10.wav"), 1);
    EXPECT_EQ(record.Count("redraw 1"), 1);
    // The next step of the same piece starts a new move.
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, 0xFD, 1, 0, 0x31, DirRight}));
    EXPECT_EQ(moveCount, 2);
}

TEST(Barriers, RefusedClicksRecordNothing)
{
    struct Case {
        const char* what;
        int x, y;
    } cases[] = {
        {"joined to a blue cell", 0, 0}, {"a blue cell", 1, 0},     {"a piece", 0, 1},
        {"left of the board", -1, 0},    {"right of the board", 3, 0}, {"below the board", 0, 2},
        {"far below the board", 200, 200},
    };
    for (const Case& c : cases) {
        LoadLevel({"12 31 20", "40.31 20 20!"});
        EXPECT_FALSE(ClickBarrier(c.x, c.y)) << c.what;
        EXPECT_EQ(movePosition, 0) << c.what;
        EXPECT_EQ(BoardRows(), (Rows{"12 31 20", "40.31 20 20!"})) << c.what;
    }
}

TEST(Barriers, ConnectionWalkFollowsOnlyTheJoins)
{
    // The blue cell beside the barrier is not joined to it, so the barrier may go.
    LoadLevel({"10 30 20!"});
    ClearMarkLayer();
    EXPECT_EQ(CheckBarrierConnected(0), 1);
    EXPECT_EQ(Bytes(markLayer, markLayer + cellCount), (Bytes{MarkRedraw, 0, 0}));
}

// A barrier winding through every cell of a large board: the walk must not run out of stack.
static TestLevel WindingBarrier(int side, uint8_t lastCell)
{
    TestLevel level;
    level.width = level.height = side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool rightwards = y % 2 == 0;
            uint8_t joins = 0;
            if (x > 0)
                joins |= JoinLeft;
            if (x < side - 1)
                joins |= JoinRight;
            bool turnEnd = rightwards ? x == side - 1 : x == 0;
            if (turnEnd && y < side - 1)
                joins |= JoinDown;
            bool turnStart = rightwards ? x == 0 : x == side - 1;
            if (turnStart && y > 0)
                joins |= JoinUp;
            level.map.push_back(0x10 | joins);
        }
    }
    level.map.back() = lastCell;
    level.pieces.assign(level.map.size(), NoPiece);
    level.floorsAfter.assign(level.map.size(), 0);
    return level;
}

TEST(Barriers, ClickOnABarrierAsLargeAsTheBoard)
{
    const int side = 250;
    TestLevel blueEnd = WindingBarrier(side, 0x31);
    LoadLevel(blueEnd);
    EXPECT_FALSE(ClickBarrier(0, 0));

    TestLevel lightEnd = WindingBarrier(side, 0x11);
    LoadLevel(lightEnd);
    ASSERT_TRUE(ClickBarrier(0, 0));
    for (int cell = 0; cell < cellCount; ++cell)
        ASSERT_EQ(elementLayer[cell], CellEmpty) << cell;
}

static int clickDuringWait = -1;

TEST(Barriers, ClickWaitsForAStepSuspendedInItsSlide)
{
    // The piece slides over the ice square; a click handled during the slide's wait is refused.
    LoadLevel({"40.31 20$ 20 10 20!"});
    upcalls.waitWithMessages = [](uint32_t) {
        clickDuringWait = RemoveBarrierAt(3, 0, Interactive);
        return 0;
    };
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    upcalls = EngineUpcalls{};
    EXPECT_EQ(clickDuringWait, 0);
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight}));
    EXPECT_TRUE(ClickBarrier(3, 0));
}
