// The solved test: master pieces exactly on the destination squares.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

// Each case steps the top-left piece right. levelSolved and a final 0xFE byte in the list must
// both match the expectation. The last case shows that a level with neither master pieces nor
// destinations counts as solved.
TEST(Solved, MasterPiecesMustCoverTheDestinationsExactly)
{
    struct Case {
        const char* what;
        Rows level;
        bool solved;
    } cases[] = {
        {"master onto the destination", {"40.21 20! 20"}, true},
        {"master beside the destination", {"40.21 20 20!"}, false},
        {"ordinary piece onto a destination", {"40.31 20! 20"}, false},
        {"a destination left empty", {"40.21 20! 20!"}, false},
        {"one master cell off the destinations", {"42.21 41.21 20! 20"}, false},
        {"two master pieces, one still off", {"40.21 20! 20", "40.22 20 20!"}, false},
        {"no master pieces and no destinations", {"40.31 20"}, true},
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        // Cell 0 is the top-left cell. For the two-cell case it holds id 0x21, so the whole piece
        // steps.
        uint8_t piece = pieceLayer[0];
        ASSERT_TRUE(StepPiece(piece, DirRight)) << c.what;
        EXPECT_EQ(levelSolved, c.solved) << c.what;
        Bytes recorded = RecordedMoves();
        // 0xFE is appended only when the step solves the level. Otherwise the list ends with the
        // direction byte.
        EXPECT_EQ(recorded.back() == 0xFE, c.solved) << c.what;
    }
}

// The ice block stops at column 1, on the destination, instead of sliding to the board's edge.
// 0xFE follows the direction at once.
TEST(Solved, SolvingStepEndsTheDragAndStopsTheSlide)
{
    // An ice block slides over every floor but water and ice: only the solved state stops it.
    LoadLevel({"54.21 20! 20 20"});
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x21, DirRight));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x21, DirRight, 0xFE}));
    EXPECT_EQ(levelSolved, 1);
    EXPECT_EQ(IdAt(1, 0), 0x21);
    // Interactive mode ends the drag, and the status is sent at least twice.
    EXPECT_GE(record.Count("end drag"), 1);
    EXPECT_GE(record.Count("status"), 2);
}

// Even in SilentReplay the list gets 0xFE and one status upcall, but no drag is ended.
TEST(Solved, SilentModesMarkTheSolvedStateToo)
{
    LoadLevel({"40.21 20!"});
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x21, DirRight, SilentReplay));
    EXPECT_EQ(RecordedMoves(), (Bytes{0x21, DirRight, 0xFE}));
    EXPECT_EQ(record.Count("end drag"), 0);
    EXPECT_EQ(record.Count("status"), 1);
}
