// Sun blocks and ice blocks: melting, the water it leaves and the fragments it splits off.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/pieces.h"
#include "engine/rules.h"
#include "tests/engine/level_builder.h"

using Bytes = std::vector<uint8_t>;

// Each case steps piece 0x31 once. It checks the board afterwards, where the sun block is gone and
// a `#` follows the code of each melted cell. It also checks that the case's sound played exactly
// once.
TEST(Melting, SunBlocksMeltIceAndAreUsedUp)
{
    // One table row: a level, the direction 0x31 steps in, the rows expected after the step and
    // the single sound that step must play.
    struct Case {
        const char* what;
        Rows level;
        int direction;
        Rows after;
        const char* sound;
    } cases[] = {
        {"sun block beside an ice block", {"F0.31 20 54.32 20!"}, DirRight, {"20 20 20# 20!"},
         "zovaz15.wav"},
        {"sun block onto ice", {"F0.31 20$ 20 20!"}, DirRight, {"20 20# 20 20!"}, "zovaz15.wav"},
        {"sun block onto ice beside an eliminator", {"F0.31 20$ 70.32", "20 20 20!"}, DirRight,
         {"20 20 20", "20 20 20!"}, "zovaz07.wav"},
        {"ice block between two sun blocks", {"20 F0.32 20", "54.31 20 60", "20 F0.33 20!"},
         DirRight, {"20 20 20", "20 20# 60", "20 20 20!"}, "zovaz15.wav"},
        {"melted beside an eliminator", {"F0.31 20 54.32 70.33 20!"}, DirRight,
         {"20 20 20 20 20!"}, "zovaz07.wav"},
        {"melted on a trap", {"F0.31 20 54.32' 20!"}, DirRight, {"20 20 60' 20!"},
         "zovaz00.wav"},
        {"melted on a blockade switch", {"F0.31 20 54.32& E0.33 20!"}, DirRight,
         {"20 20 E0 20& 20!"}, "zovaz05.wav"},
        {"melted on a destination", {"F0.31 20 54.32! 20"}, DirRight, {"20 20 20! 20"},
         "zovaz00.wav"},
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        // A fresh recorder per case, so counts from an earlier case never add to this one.
        UpcallRecorder record;
        ASSERT_TRUE(StepPiece(0x31, c.direction)) << c.what;
        EXPECT_EQ(BoardRows(), c.after) << c.what;
        EXPECT_EQ(record.Count(std::string("sound ") + c.sound), 1) << c.what;
    }
}

TEST(Melting, MiddleOfALineSplitsOffANewPiece)
{
    // An ice line of three cells of 0x31 sits above an empty row, with sun block 0x32 two rows
    // below the middle cell.
    LoadLevel({"54.31 54.31 54.31", "20 20 20", "20 F0.32 20!"});
    ASSERT_TRUE(StepPiece(0x32, DirUp));
    // Moving up brings 0x32 beside the middle ice cell, which melts and cuts the line in two. 0x32
    // is still the selected id, so the right half gets 0x33.
    EXPECT_EQ(BoardRows(), (Rows{"54.31 20# 54.33", "20 20 20", "20 20 20!"}));
    // A piece made by splitting starts with no moves of its own.
    EXPECT_EQ(pieceMoveCount[0x33], 0);
}

TEST(Melting, FragmentOfTheDraggedPieceContinuesItsMove)
{
    // The `60` cells beside the sun block stop nothing in this step; the ice line only moves down
    // one row.
    LoadLevel({"54.31 54.31 54.31 20", "20 20 20 20", "60 F0.32 60 60", "20 20 20 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirDown));
    // After the step the line's middle cell sits over the sun block and melts, leaving 0x31 on the
    // left and 0x33 on the right.
    ASSERT_EQ(BoardRows(), (Rows{"20 20 20 20", "54.31 20# 54.33 20", "60 20 60 60",
                                 "20 20 20 20!"}));
    ASSERT_TRUE(StepPiece(0x33, DirRight));
    // Selecting the fragment records the byte 0x33, yet moveCount stays 1: the fragment continues
    // the move its source piece began.
    EXPECT_EQ(RecordedMoves(), (Bytes{0x31, DirDown, 0x33, DirRight}));
    EXPECT_EQ(moveCount, 1);
    // The move is credited to the fragment that carried it on, so 0x31 ends with 0 moves.
    EXPECT_EQ(pieceMoveCount[0x31], 0);
    EXPECT_EQ(pieceMoveCount[0x33], 1);
    // Any other piece afterwards starts a new move.
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(moveCount, 2);
}

// Calls the melt directly, as the resolver does, on the current board.
static int Melt(int x, int y, MovingSet movingSet)
{
    // Removal marks are indexed by piece id and start as unseen, and the mark layer is cleared, so
    // the melt starts with nothing marked.
    uint8_t removalMarks[PieceIdValues];
    std::memset(removalMarks, RemovalUnseen, sizeof removalMarks);
    std::memset(markLayer, 0, cellCount);
    // Cell index is row-major: for example (1,1) on a board three wide is 1 + 1 * 3 = 4.
    return MeltIceBlockCell(x + y * boardWidth, SilentReplay, movingSet, removalMarks);
}

TEST(Melting, CentreOfAPlusLeavesFourPiecesNumberedInIndexOrder)
{
    // A plus of master-id ice (0x21) whose corners belong to the ordinary piece 0x31. Only 0x21 is
    // flagged as moving.
    LoadLevel({"54.31 54.21 54.31", "54.21 54.21 54.21", "20 54.21 20!"});
    MovingSet movingSet = {};
    movingSet[0x21] = 1;
    EXPECT_EQ(Melt(1, 1, movingSet), 0);
    // Master fragments take master ids; the moving flag goes with every fragment.
    EXPECT_EQ(BoardRows(), (Rows{"54.31 54.21 54.31", "54.22 20# 54.23", "20 54.24 20!"}));
    for (uint8_t id : {0x21, 0x22, 0x23, 0x24})
        EXPECT_TRUE(movingSet[id]) << int(id);
    EXPECT_FALSE(movingSet[0x31]);
    // The fragment that kept the id is marked for redraw; the others are not.
    EXPECT_EQ(markLayer[1], MarkRedraw);
    EXPECT_EQ(markLayer[3], MarkUntouched);
}

TEST(Melting, WithoutAFreeIdTheFragmentBelongsToNoPiece)
{
    // 0x31 the ice line, 0x32 selected, every other ordinary id on a cell of its own.
    std::vector<std::string> cells = {"54.31", "54.31", "54.31", "60"};
    // One single-cell piece per id from 0x33 up to LastPieceId. With 0x31 on the ice and 0x32
    // selected, no ordinary id is left.
    for (int id = 0x33; id <= LastPieceId; ++id) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "40.%02X", id);
        cells.push_back(cell);
    }
    // Pads the cells to a multiple of ten so that every row built below has the same width.
    while (cells.size() % 10)
        cells.push_back("20");
    Rows rows;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i % 10 == 0)
            rows.emplace_back();
        // Cells in a row are joined with single spaces, and no space is put before the first cell
        // of a row.
        rows.back() += (i % 10 ? " " : "") + cells[i];
    }
    LoadLevel(rows);
    selectedPiece = 0x32;
    MovingSet movingSet = {};
    movingSet[0x31] = 1;
    Melt(1, 0, movingSet);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Too many tolms!"}));
    // The left half keeps the line's id, while the right half stays ice but carries NoPiece.
    EXPECT_EQ(IdAt(0, 0), 0x31);
    EXPECT_EQ(CodeAt(2, 0), CellIceBlock);
    EXPECT_EQ(IdAt(2, 0), NoPiece);
    // The moving flag does not pass to a fragment that got no id.
    EXPECT_FALSE(movingSet[NoPiece]);
}

TEST(Melting, IceBlockCellOfNoPieceMeltsAlone)
{
    // The ice cells at (0,0) and (2,0) carry no id, so they belong to no piece.
    LoadLevel({"54 54.31 54", "20 20 20!"});
    MovingSet movingSet = {};
    Melt(0, 0, movingSet);
    // Only the melted cell turns to water. Piece 0x31 and the other id-less ice cell are
    // unchanged.
    EXPECT_EQ(BoardRows(), (Rows{"20# 54.31 54", "20 20 20!"}));
}
