// Magnets and anti-magnets: merging, repelling, magnet squares and polarity switches.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

TEST(Merge, MagnetJoinsTheMagnetItTouches)
{
    LoadLevel({"51.31 20 51.32 20 20!"});
    pieceMoveCount[0x32] = 3;
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    // Stepping right puts 0x31 beside 0x32, and the two magnets become one piece under 0x31.
    EXPECT_EQ(BoardRows(), (Rows{"20 51.31 51.31 20 20!"}));
    // The counts add up: 0x32's 3 moves plus this step's 1 give 4, and the absorbed id's count
    // drops to 0.
    EXPECT_EQ(pieceMoveCount[0x31], 4);
    EXPECT_EQ(pieceMoveCount[0x32], 0);
    EXPECT_EQ(record.Count("sound zovaz02.wav"), 1);
    // The merged piece moves as one.
    ASSERT_TRUE(StepAgain(DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 20 51.31 51.31 20!"}));
}

TEST(Merge, MasterIdSurvivesAndTheDragGoesOnWithIt)
{
    // An ordinary magnet (0x31) meets a master magnet (0x21).
    LoadLevel({"51.31 20 51.21 20 20 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 51.21 51.21 20 20 20!"}));
    // The merged piece takes the master id, and the selection and last-moved piece follow it.
    EXPECT_EQ(selectedPiece, 0x21);
    EXPECT_EQ(lastMovedPiece, 0x21);
    ASSERT_TRUE(StepAgain(DirRight));
    // The following step adds only a direction byte, with no new selection byte, and the move
    // count stays at 1.
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirRight, DirRight}));
    EXPECT_EQ(moveCount, 1);
    EXPECT_EQ(pieceMoveCount[0x21], 1);
}

TEST(Merge, PushedIceBlockJoinsTheIceBlockItTouches)
{
    // Piece 0x31 pushes ice block 0x32 right until it touches ice block 0x33.
    LoadLevel({"40.31 54.32 20 54.33 60 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    // The merged ice takes the pushed block's id, 0x32.
    EXPECT_EQ(BoardRows(), (Rows{"20 40.31 54.32 54.32 60 20!"}));
}

// Magnet squares are written `)` and anti-magnet squares `*`. A step counts as legal only when
// StepPiece returns exactly 1.
TEST(Polarity, MagnetsAndAntiMagnetsKeepApart)
{
    struct Case {
        const char* what;
        Rows level;
        bool legal;
    } cases[] = {
        {"magnet onto an anti-magnet square", {"51.31 20* 20!"}, false},
        {"magnet beside an anti-magnet", {"51.31 20 52.32 20!"}, false},
        {"anti-magnet onto a magnet square", {"52.31 20) 20!"}, false},
        {"anti-magnet beside a magnet", {"52.31 20 51.32 20!"}, false},
        {"magnet onto a magnet square", {"51.31 20) 20!"}, true},
        {"anti-magnet onto an anti-magnet square", {"52.31 20* 20!"}, true},
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        EXPECT_EQ(StepPiece(0x31, DirRight) == 1, c.legal) << c.what;
    }
}

TEST(Polarity, MagnetSquareHoldsTheMagnetThatEntersIt)
{
    // The magnet enters the `)` square and makes the same sound as a merge.
    LoadLevel({"51.31 20) 20 20!"});
    UpcallRecorder record;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(record.Count("sound zovaz02.wav"), 1);
    // Once on the magnet square, the magnet cannot step out again.
    EXPECT_FALSE(StepAgain(DirRight));
}

TEST(Polarity, SwitchesFlipPiecesAndTheSquaresUnderThem)
{
    // Each row gives the piece that steps, the direction and the rows expected once the polarity
    // switches (`3F`) have acted.
    struct Case {
        const char* what;
        Rows level;
        uint8_t piece;
        int direction;
        Rows after;
    } cases[] = {
        {"magnet beside a switch", {"51.31 20 3F.33 20!", "51.31 20) 20 60"}, 0x31, DirRight,
         {"20 52.31 20 20!", "20 52.31* 20 60"}},
        {"switch beside two magnet pieces", {"51.32 20 52.33", "20 3F.31 20", "20 20 20!"}, 0x31,
         DirUp, {"52.32 20 51.33", "20 20 20", "20 20 20!"}},
        {"switch onto a magnet square", {"3F.31 20) 20!"}, 0x31, DirRight, {"20 20* 20!"}},
        {"switch onto an anti-magnet square", {"3F.31 20* 20!"}, 0x31, DirRight, {"20 20) 20!"}},
        // Both cells touch the one switch: it flips the piece once and is used up.
        {"two cells at one switch", {"51.31 20 20", "20 3F.32 20", "51.31 20 20!"}, 0x31,
         DirRight, {"20 52.31 20", "20 20 20", "20 52.31 20!"}},
        // Two switches at once flip twice: no change, and both are used up.
        {"one cell at two switches", {"20 3F.32 20", "51.31 20 20", "20 3F.33 20!"}, 0x31,
         DirRight, {"20 20 20", "20 51.31 20", "20 20 20!"}},
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        UpcallRecorder record;
        ASSERT_TRUE(StepPiece(c.piece, c.direction)) << c.what;
        EXPECT_EQ(BoardRows(), c.after) << c.what;
        // Each case plays the switch sound once, even in the cases where several switches act.
        EXPECT_EQ(record.Count("sound zovaz16.wav"), 1) << c.what;
    }
}
