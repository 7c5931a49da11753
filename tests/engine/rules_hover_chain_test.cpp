// The legacy hover chain: in old game data the ids of a pushed line of hover blocks stay on
// their cells while the move counts travel with the blocks.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

TEST(HoverChain, LegacyLineKeepsItsIdsInPlace)
{
    struct Case {
        const char* what;
        int version;
        Rows after;
        uint16_t frontCount, rearCount;  // counts of the ids 0x33 and 0x32 afterwards
    } cases[] = {
        // The front block (id 0x33, count 7) now carries 0x32 and still counts 7.
        {"legacy", 3, {"20 40.31 90.33 90.32 20!"}, 5, 7},
        {"current", 6, {"20 40.31 90.32 90.33 20!"}, 7, 5},
    };
    for (const Case& c : cases) {
        LoadLevel({"40.31 90.32 90.33 20 20!"}, c.version);
        ASSERT_EQ(legacyMode, c.version < 4) << c.what;
        pieceMoveCount[0x32] = 5;
        pieceMoveCount[0x33] = 7;
        ASSERT_TRUE(StepPiece(0x31, DirRight)) << c.what;
        EXPECT_EQ(BoardRows(), c.after) << c.what;
        EXPECT_EQ(pieceMoveCount[0x33], c.frontCount) << c.what;
        EXPECT_EQ(pieceMoveCount[0x32], c.rearCount) << c.what;
    }
}

TEST(HoverChain, LongerLegacyLineRotatesItsCountsForward)
{
    LoadLevel({"20 90.34 90.33 90.32 40.31 20!"}, 3);
    pieceMoveCount[0x32] = 2;
    pieceMoveCount[0x33] = 3;
    pieceMoveCount[0x34] = 4;
    ASSERT_TRUE(StepPiece(0x31, DirLeft));
    EXPECT_EQ(BoardRows(), (Rows{"90.32 90.34 90.33 40.31 20 20!"}));
    // Each block keeps its count: the front block (was 0x34, 4) now carries 0x32.
    EXPECT_EQ(pieceMoveCount[0x32], 4);
    EXPECT_EQ(pieceMoveCount[0x34], 3);
    EXPECT_EQ(pieceMoveCount[0x33], 2);
}

TEST(HoverChain, DraggedLegacyHoverBlockKeepsItsId)
{
    LoadLevel({"90.32 90.33 20 20!"}, 3);
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 90.32 90.33 20!"}));
}
