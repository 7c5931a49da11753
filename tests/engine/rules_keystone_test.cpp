// The keystone and the ankh unlock the blockades, which become standard pieces.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

TEST(Keystone, MeetingTheAnkhUnlocksEveryBlockade)
{
    LoadLevel({"50.31 20 A2 A1", "E0.33 E2.34 E1.34 F6.35", "20 50.32' 20 20!"});
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 20 62 61", "40.33 42.34 41.34 56.35", "20 60' 20 20!"}));
    EXPECT_EQ(record.Count("sound zovaz03.wav"), 1);
}

TEST(Keystone, WithoutAnkhNothingHappens)
{
    LoadLevel({"50.31 20 60 E0.33 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 50.31 60 E0.33 20!"}));
}

TEST(Keystone, JoinedBlockadeToggledTwiceUnlocksIntoOneCellPieces)
{
    LoadLevel({"40.31& 26 20 60", "E2.34 E1.34 60 20!", "50.32 20 A0 60"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"E0 40.31& 20 60", "20& 20& 60 20!", "50.32 20 A0 60"}));
    ASSERT_TRUE(StepAgain(DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20& E0 40.31 60", "E0 E0 60 20!", "50.32 20 A0 60"}));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    // The first cell keeps the level's id; the other takes the lowest free ordinary id. The
    // blockade grown on the level's own switch square has no id to get back.
    EXPECT_EQ(BoardRows(), (Rows{"20& 40 40.31 60", "40.34 40.33 60 20!", "20 20 60 60"}));
}

// A joined blockade without an id is a malformed level. Its cells all unlock alike, into
// standard cells of no piece: counting id 0x20 like a real id would make the second and later
// cells movable pieces of their own while the first stays fixed.
TEST(Keystone, JoinedBlockadeWithoutIdUnlocksIntoCellsOfNoPiece)
{
    LoadLevel({"40.31& 26 20 60", "E2 E3 E1 20!", "50.32 20 A0 60"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_TRUE(StepAgain(DirRight));
    ASSERT_EQ(BoardRows(), (Rows{"20& E0 40.31 60", "E0 E0 E0 20!", "50.32 20 A0 60"}));
    ASSERT_TRUE(StepPiece(0x32, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20& 40 40.31 60", "40 40 40 20!", "20 20 60 60"}));
}
