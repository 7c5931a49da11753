// A list replayed silently must give the board that the shown steps gave.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "tests/engine/level_builder.h"

TEST(RulesReplay, SilentReplayGivesTheBoardOfTheShownSteps)
{
    struct Case {
        const char* what;
        Rows level;
        Rows after;
    } cases[] = {
        // The drained square holds a master hover block, which then turns the barrier beside
        // it light blue in every mode.
        {"water drained under a master piece", {"70.31 20 90.21# 30", "20 20 20 20!"},
         {"20 20 90.21 10", "20 20 20 20!"}},
    };
    for (const Case& c : cases) {
        for (int mode : {Interactive, ShownReplay, SilentLoad, SilentReplay}) {
            LoadLevel(c.level);
            ASSERT_TRUE(StepPiece(0x31, DirRight, mode)) << c.what << " mode " << mode;
            EXPECT_EQ(BoardRows(), c.after) << c.what << " mode " << mode;
        }
    }
}
