// The statistics file: its text, when it is left alone, and names that lead elsewhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/plugin_check.h"
#include "games/score_header.h"
#include "games/shell_hooks.h"
#include "games/stats_file.h"
#include "platform/loader/library.h"
#include "tests/games/game_session.h"

namespace {

// The fixture loads the plug-in a second time to reach its GameData and sets three levels before
// LoadGame. Screen 0 keeps WriteStatsFile from skipping the file, which it does on the title
// screen. TearDown closes the game before releasing the held module.
class StatsFileTest : public GameSessionTest {
protected:
    void SetUp() override
    {
        GameSessionTest::SetUp();
        CopyGamePlugin("game_ridav.dll");
        ListGames();
        held = LoadGamePlugin("game_ridav.dll", &record);
        record->levelCount = 3;
        LoadGame(&gameList[0]);
        shell.screen = 0;
    }
    void TearDown() override
    {
        CloseCurrentGame();
        LibRelease(held);
        GameSessionTest::TearDown();
    }

    static std::string Stats()
    {
        std::vector<uint8_t> bytes = ReadWholeFile("ridav.txt");
        return std::string(bytes.begin(), bytes.end());
    }

    LibModule* held = nullptr;
    GameData* record = nullptr;
};

// Returns 0 when stat fails, because info starts zeroed; a different inode shows that the file was
// replaced.
ino_t Inode(const char* name)
{
    struct stat info {};
    stat(name, &info);
    return info.st_ino;
}

// One CRLF line is written per level for the three levels; the score at index 3 is left out.
TEST_F(StatsFileTest, HoldsTheBestMovesOfEveryLevelAndNothingElse)
{
    scoreHeader.levelScores[1].moves = 45;
    scoreHeader.levelScores[3].moves = 7;  // beyond the game's levels
    WriteStatsFile();
    EXPECT_EQ(Stats(), "0\r\n45\r\n0\r\n");
}

// An unchanged inode after the second write is this test's sign that identical text leaves the
// file alone.
TEST_F(StatsFileTest, IsRewrittenOnlyWhenItsTextChanges)
{
    scoreHeader.levelScores[0].moves = 1000;
    WriteStatsFile();
    ino_t written = Inode("ridav.txt");
    WriteStatsFile();
    EXPECT_EQ(Inode("ridav.txt"), written);

    scoreHeader.levelScores[0].moves = 999;
    WriteStatsFile();
    EXPECT_EQ(Stats(), "999\r\n0\r\n0\r\n");
}

TEST_F(StatsFileTest, IsLeftAloneOnTheTitleScreen)
{
    std::ofstream("ridav.txt") << "old";
    shell.screen = ScreenTitle;
    scoreHeader.levelScores[0].moves = 3;
    WriteStatsFile();
    EXPECT_EQ(Stats(), "old");
}

// A plug-in's names are names inside the working folder: one that leads out is refused.
TEST_F(GameSessionTest, NamesOfAPluginNeverLeadOutOfTheWorkingFolder)
{
    // The plug-in is run from the subfolder so that names leading to ".." point at files the test
    // can check. The player name stays the placeholder even though ../esc1.tlm exists. The working
    // folder is restored at the end, because the EXPECT checks do not stop the test.
    std::filesystem::create_directory("play");
    std::filesystem::current_path("play");
    CopyGamePlugin("game_escape.dll");
    std::ofstream("../esc1.tlm") << "";
    ListGames();
    LoadGame(&gameList[0]);
    EXPECT_STREQ(playerName, "New Player");
    shell.screen = 0;
    WriteStatsFile();
    EXPECT_FALSE(std::filesystem::exists("../escape.txt"));
    CloseCurrentGame();
    std::filesystem::current_path("..");
}

}  // namespace
