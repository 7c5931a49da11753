// Traps, holes, hole covers and blockade switches: what a step leaves behind on the floor.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "tests/engine/level_builder.h"

// Every level keeps a destination square of its own, so that no step here solves it.
struct FloorCase {
    const char* what;
    Rows level;
    uint8_t piece;
    int direction;
    Rows after;
    const char* sound;  // the wave file the step plays
};

static void RunFloorCases(const std::vector<FloorCase>& cases)
{
    for (const FloorCase& c : cases) {
        LoadLevel(c.level);
        UpcallRecorder record;
        ASSERT_TRUE(StepPiece(c.piece, c.direction)) << c.what;
        EXPECT_EQ(BoardRows(), c.after) << c.what;
        EXPECT_EQ(record.Count("sound"), 1) << c.what;
        EXPECT_EQ(record.Count(std::string("sound ") + c.sound), 1) << c.what;
    }
}

TEST(Traps, SpringBehindEveryPieceButHoverBlocks)
{
    RunFloorCases({
        {"piece leaves a trap", {"40.31' 20 60 20!"}, 0x31, DirRight, {"60' 40.31 60 20!"},
         "zovaz04.wav"},
        {"ice block leaves a trap", {"54.31' 20 60 20!"}, 0x31, DirRight, {"60' 54.31 60 20!"},
         "zovaz04.wav"},
        {"hover block leaves a trap", {"90.31' 20 60 20!"}, 0x31, DirRight, {"20' 90.31 60 20!"},
         "zovaz00.wav"},
        // Both eliminators go; the one on the trap leaves a frame cell there.
        {"destroyed piece on a trap", {"70.31 20 70.32' 20!"}, 0x31, DirRight, {"20 20 60' 20!"},
         "zovaz06.wav"},
    });
}

TEST(Holes, SwallowPiecesStandingWhollyOnThem)
{
    RunFloorCases({
        {"piece falls", {"40.31 20( 60 20!"}, 0x31, DirRight, {"20 20( 60 20!"}, "zovaz01.wav"},
        {"cover fills the hole", {"D0.31 20( 60 20!"}, 0x31, DirRight, {"20 20 60 20!"},
         "zovaz11.wav"},
        // The cover and the ice block it pushed fall together: the fall sound wins.
        {"cover and a pushed block fall", {"D0.31 54.32( 20( 60 20!"}, 0x31, DirRight,
         {"20 20 20( 60 20!"}, "zovaz01.wav"},
        {"one cell off the holes", {"42.31 41.31 20( 60 20!"}, 0x31, DirRight,
         {"20 42.31 41.31( 60 20!"}, "zovaz00.wav"},
        {"hover cells never fall", {"90.31 20( 60 20!"}, 0x31, DirRight, {"20 90.31( 60 20!"},
         "zovaz00.wav"},
        {"hover piece of two cells", {"92.31 91.31( 20( 60 20!"}, 0x31, DirRight,
         {"20 92.31( 91.31( 60 20!"}, "zovaz00.wav"},
    });
}

TEST(Holes, TwoCellPieceFallsOnlyWhenBothCellsStandOnHoles)
{
    LoadLevel({"42.31 41.31 20( 20( 60 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    EXPECT_EQ(IdAt(1, 0), 0x31);
    ASSERT_TRUE(StepAgain(DirRight));
    EXPECT_EQ(BoardRows(), (Rows{"20 20 20( 20( 60 20!"}));
}

TEST(BlockadeSwitches, ToggleOnceWhenAPieceLeavesOne)
{
    RunFloorCases({
        {"piece leaves a switch", {"40.31& 20 E0.33 20!"}, 0x31, DirRight,
         {"E0 40.31 20& 20!"}, "zovaz05.wav"},
        // Two switch squares left in one step toggle the blockades once.
        {"two switches left", {"44.31& 20 E0.33", "48.31& 20 20!"}, 0x31, DirRight,
         {"E0 44.31 20&", "E0 48.31 20!"}, "zovaz05.wav"},
        {"ice block leaves a switch", {"54.31& 20 60 E0.33 20!"}, 0x31, DirRight,
         {"E0 54.31 60 20& 20!"}, "zovaz05.wav"},
        {"hover block leaves a switch", {"90.31& 20 E0.33 20!"}, 0x31, DirRight,
         {"20& 90.31 E0.33 20!"}, "zovaz00.wav"},
        {"piece enters a switch", {"40.31 20& E0.33 20!"}, 0x31, DirRight,
         {"20 40.31& E0.33 20!"}, "zovaz00.wav"},
        // A switch square of the level may carry the id of the blockade that grows on it.
        {"switch with an id", {"40.31& 20 26.34 20!"}, 0x31, DirRight, {"E0 40.31 E0.34 20!"},
         "zovaz05.wav"},
    });
}
