// Eliminators drain water and destroy each other, vanishing as they do.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

// Each case steps piece 0x31 one square right, then compares the whole board and expects the named
// sound exactly once.
TEST(Eliminators, DrainWaterOrDestroyEachOther)
{
    struct Case {
        const char* what;
        Rows level;
        Rows after;
        const char* sound;
    } cases[] = {
        {"drains water", {"70.31 20 23 20!"}, {"20 20 20 20!"}, "zovaz07.wav"},
        {"drains every water square beside it", {"70.31 20 23", "20 23 20!"},
         {"20 20 20", "20 20 20!"}, "zovaz07.wav"},
        {"destroys another eliminator piece", {"70.31 20 70.32 20!"}, {"20 20 20 20!"},
         "zovaz06.wav"},
        {"cells of one piece never destroy each other", {"72.31 71.31 20 20!"},
         {"20 72.31 71.31 20!"}, "zovaz00.wav"},
        {"an eliminator of no piece stays", {"70.31 20 70 20!"}, {"20 20 70 20!"}, "zovaz06.wav"},
    };
    // The level is reloaded for every case, so a case never starts from the board the previous
    // case left behind.
    for (const Case& c : cases) {
        LoadLevel(c.level);
        UpcallRecorder record;
        // ASSERT ends the whole test on a refused step, so a refusal is reported against this case
        // and later cases are not checked.
        ASSERT_TRUE(StepPiece(0x31, DirRight)) << c.what;
        EXPECT_EQ(BoardRows(), c.after) << c.what;
        EXPECT_EQ(record.Count(std::string("sound ") + c.sound), 1) << c.what;
    }
}
