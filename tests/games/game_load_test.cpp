// Loading a game: the title screen it ends on, the grid size and level buttons, the player and the
// perfect score it reads, the version fix-ups, and what a refused or repeated choice leaves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/level_state.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/plugin_check.h"
#include "games/record_fixups.h"
#include "games/records.h"
#include "games/score_header.h"
#include "games/shell_hooks.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/loader/library.h"
#include "tests/games/game_session.h"

namespace {

using GameLoadTest = GameSessionTest;

// Holds a loaded plug-in while a test changes its record, so that LoadGame takes that record.
struct HeldPlugin {
    // The module stays loaded until destruction, so LoadGame finds this same loaded copy and reads
    // the record the test changed. The record pointer is valid only while the module is held.
    LibModule* module = nullptr;
    GameData* record = nullptr;

    explicit HeldPlugin(const char* fileName) { module = LoadGamePlugin(fileName, &record); }
    ~HeldPlugin() { LibRelease(module); }
};

void WriteSettings(const char* text)
{
    // Writes the "[wintlm]" section header with a CRLF line end, followed by the text as given.
    // The text must bring its own line ends.
    std::ofstream("zovaz.ini") << "[wintlm]\r\n" << text;
}

TEST_F(GameLoadTest, EndsOnTheTitleScreenOfTheTeleporterGameWrittenInCapitals)
{
    CopyGamePlugin("game_ridav.dll");
    CopyGamePlugin("game_alpha.dll");
    ListGames();
    // These values are set away from their defaults so the test can show that LoadGame resets
    // them.
    levelIndex = 7;
    levelSolved = 1;
    scoreHeader.levelScores[3].moves = 12;
    shell.screen = 0;

    LoadGame(FindListed("game_ridav.dll"));

    ASSERT_NE(gameData, nullptr);
    EXPECT_STREQ(currentGame->title, "RIDAV AZ");
    EXPECT_EQ(shell.screen, ScreenTitle);
    EXPECT_EQ(levelIndex, 0);
    EXPECT_EQ(levelSolved, 0);
    EXPECT_EQ(scoreHeader.levelScores[3].moves, 0);
    EXPECT_EQ(shell.titleScreens, 1);
    // Buttons 0 to 16 are both set and drawn.
    for (int button = 0; button <= 16; ++button) {
        EXPECT_EQ(shell.buttons[button], ButtonEnabled) << button;
        EXPECT_TRUE(shell.drawnButtons[button]) << button;
    }
    // Buttons from 17 upward are stored but not drawn, and only the teleporter button is enabled.
    // The next load of a game without a teleporter hides that button again.
    for (int button = 17; button < ButtonTableSize; ++button) {
        EXPECT_EQ(shell.buttons[button], button == ButtonTeleporter ? ButtonEnabled : ButtonHidden);
        EXPECT_FALSE(shell.drawnButtons[button]) << button;
    }
    // The all-solved button is placed at design y 32 for this game and at 2 for "Alpha", as
    // checked below.
    EXPECT_EQ(shell.allSolvedY, 32);
    EXPECT_EQ(gridSize, 5);
    // Worked value: 48 levels, each with a record of 3 moves, scoring 1000 − 20 × 3 = 940, gives
    // 45120.
    EXPECT_EQ(perfectScore, 48 * (1000 - 20 * 3));

    LoadGame(FindListed("game_alpha.dll"));
    EXPECT_EQ(shell.buttons[ButtonTeleporter], ButtonHidden);
    EXPECT_EQ(shell.allSolvedY, 2);
}

TEST(GridSize, FollowsTheLevelCount)
{
    // The pairs fit the smallest side whose square holds the level count, capped at 5. For
    // example, 5 levels give 3 (9 ≥ 5) and 48 levels give 5 rather than 7.
    const int cases[][2] = {{2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {16, 4}, {17, 5}, {48, 5}};
    for (const auto& c : cases) EXPECT_EQ(GridSizeForLevelCount(c[0]), c[1]) << c[0];
}

TEST_F(GameLoadTest, LevelCountsSetTheGridAndShowTheLevelButtons)
{
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    struct Case {
        int levels;
        int gridSize;
        int tens;
        int ones;
    } cases[] = {
        {1, 77, ButtonHidden, ButtonHidden},
        {10, 4, ButtonHidden, ButtonEnabled},
        {11, 4, ButtonEnabled, ButtonEnabled},
    };
    for (const Case& c : cases) {
        // Closes the current game so the next LoadGame takes the module held below, with its
        // changed level count.
        CloseCurrentGame();
        HeldPlugin held("game_ridav.dll");
        ASSERT_NE(held.record, nullptr);
        held.record->levelCount = c.levels;
        gridSize = 77;
        LoadGame(&gameList[0]);
        EXPECT_EQ(gridSize, c.gridSize) << c.levels;
        for (int button : {ButtonLevelBack10, ButtonLevelForward10})
            EXPECT_EQ(shell.buttons[button], c.tens) << c.levels;
        for (int button : {ButtonLevelBack1, ButtonLevel, ButtonLevelForward1})
            EXPECT_EQ(shell.buttons[button], c.ones) << c.levels;
        CloseCurrentGame();
    }
}

TEST_F(GameLoadTest, ThePlayerIsTheStoredOneOrNumberedPlayerOneOrThePlaceholder)
{
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    struct Case {
        const char* settings;
        bool firstPlayerFile;
        const char* player;
        int number;
        int scoreboardView;
    } cases[] = {
        {"", false, "New Player", 0, 0},
        {"", true, "1", 1, 0},
        {"RIDAV AZ player=Bob\r\nridav az scoreboard=10\r\n", true, "Bob", 0, 10},
        {"ridav az player=42\r\nRIDAV AZ scoreboard=x\r\n", false, "42", 42, 0},
    };
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        // Creates an empty first player file.
        if (c.firstPlayerFile) std::ofstream("RDV_1.tlm") << "";
        LoadGame(&gameList[0]);
        EXPECT_STREQ(playerName, c.player);
        EXPECT_EQ(playerNumber, c.number);
        CloseCurrentGame();
        std::filesystem::remove("RDV_1.tlm");
    }
}

TEST_F(GameLoadTest, ARecordOfZeroMovesCountsMinusOneThousandInThePerfectScore)
{
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    HeldPlugin held("game_ridav.dll");
    held.record->recordMoves.get()[5] = 0;
    held.record->recordMoves.get()[6] = 400;
    LoadGame(&gameList[0]);
    // Worked value: 46 unchanged levels score 940 each (43240), level 5 with zero moves scores
    // −1000, and level 6 with 400 moves scores 1 rather than the negative 1000 − 20 × 400. The
    // total is 42241.
    EXPECT_EQ(perfectScore, 46 * 940 - 1000 + 1);
}

TEST_F(GameLoadTest, AVersionTwoRecordPointsAtConvertedCopiesAndKeepsThePluginsBytes)
{
    CopyGamePlugin("game_charlie.dll");
    ListGames();
    HeldPlugin held("game_charlie.dll");
    GameData* record = held.record;
    ASSERT_EQ(record->version, 2);
    // Keeps the plug-in's own addresses and first bytes so the test can show afterwards that the
    // load rewrote copies, not these.
    const uint8_t* maps[2] = {record->levels.get()[0].map.get(), record->levels.get()[1].map.get()};
    const uint8_t* pieces = record->levels.get()[0].pieces.get();
    const uint8_t* picture = record->titlePicture.get();
    const uint8_t mapBytes[2] = {maps[0][0], maps[0][1]};
    // The bytes this test plug-in holds at the start of its title picture.
    const uint8_t pictureBytes[6] = {0x43, 0x41, 0x20, 0x40, 0x4F, 0x5A};

    LoadGame(&gameList[0]);

    for (int i = 0; i < 2; ++i) {
        const GameLevel& level = record->levels.get()[i];
        EXPECT_NE(level.map.get(), maps[i]);
        // The converted map lies outside the plug-in's memory, while the pieces pointer is kept as
        // it was.
        EXPECT_FALSE(LibContains(held.module, level.map.address, 2));
        EXPECT_EQ(level.map.get()[0], legacyCodeTable[mapBytes[0]]);
        EXPECT_EQ(level.map.get()[1], legacyCodeTable[mapBytes[1]]);
        EXPECT_EQ(level.pieces.get(), pieces);
        EXPECT_EQ(std::memcmp(maps[i], mapBytes, 2), 0);
    }
    EXPECT_NE(record->titlePicture.get(), picture);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(record->titlePicture.get()[i], legacyCodeTable[pictureBytes[i]]) << i;
    EXPECT_EQ(std::memcmp(picture, pictureBytes, 6), 0);

    // The converted record stays current when chosen again: nothing is converted twice.
    const uint8_t* copy = record->levels.get()[0].map.get();
    // A second load must find the record already converted and keep the same copy.
    LoadGame(&gameList[0]);
    EXPECT_EQ(record->levels.get()[0].map.get(), copy);
}

TEST_F(GameLoadTest, AVersionFourRecordWithoutPictureGetsTheDefaultAtItsOwnSize)
{
    CopyGamePlugin("game_bravo.dll");
    ListGames();
    HeldPlugin held("game_bravo.dll");
    // This version-4 test record gives no title picture.
    ASSERT_FALSE(held.record->titlePicture);
    LoadGame(&gameList[0]);
    ASSERT_TRUE(held.record->titlePicture);
    // The default picture is 23 × 5 = 115 cells, and its size is written back into the record.
    EXPECT_EQ(std::memcmp(held.record->titlePicture.get(), defaultTitlePicture.data(), 115), 0);
    EXPECT_EQ(held.record->titlePicWidth, 23);
    EXPECT_EQ(held.record->titlePicHeight, 5);
    CloseCurrentGame();

    // A record that gives a larger picture reads the default's cells and then empty ones.
    HeldPlugin larger("game_bravo.dll");
    // Clears the picture but claims 200 × 200 cells. The first 115 cells come from the default and
    // every later cell is 0x20.
    larger.record->titlePicture = {};
    larger.record->titlePicWidth = 200;
    larger.record->titlePicHeight = 200;
    LoadGame(&gameList[0]);
    const uint8_t* cells = larger.record->titlePicture.get();
    EXPECT_EQ(std::memcmp(cells, defaultTitlePicture.data(), 115), 0);
    EXPECT_EQ(cells[115], 0x20);
    EXPECT_EQ(cells[200 * 200 - 1], 0x20);
}

TEST(DefaultTitlePicture, SpellsZovazInJoinedLetters)
{
    // "X" marks each non-blank cell of the 23 × 5 default picture, row by row.
    const char* mask[5] = {
        "XXXX XXX X   X XXX XXXX",
        "  XX X X X   X X X   XX",
        " XX  X X XX XX XXX  XX ",
        "XX   X X  X X  X X XX  ",
        "XXXX XXX  XXX  X X XXXX",
    };
    // The cells are stored row-major, 23 to a row.
    auto cell = [](int x, int y) { return defaultTitlePicture[size_t(y * 23 + x)]; };
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 23; ++x) {
            uint8_t code = cell(x, y);
            ASSERT_EQ(code != 0x20, mask[y][x] == 'X') << x << "," << y;
            if (code == 0x20) continue;
            // Every drawn cell has 0x40 as its high nibble. Bit 2 is set exactly when the cell to
            // the right is drawn and has bit 1, and bit 8 exactly when the cell below is drawn and
            // has bit 4.
            EXPECT_EQ(code & 0xF0, 0x40);
            // Each join is seen from both cells.
            EXPECT_EQ((code & 2) != 0, x < 22 && cell(x + 1, y) != 0x20 && (cell(x + 1, y) & 1));
            EXPECT_EQ((code & 8) != 0, y < 4 && cell(x, y + 1) != 0x20 && (cell(x, y + 1) & 4));
        }
    }
}

// A file named like a listed game that holds something else by the time it is chosen.
void ReplaceWith(const char* listedName, const std::string& source)
{
    std::filesystem::copy_file(source, listedName, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(GameLoadTest, ARefusedPluginLeavesTheCurrentGameAndIsNotKeptLoaded)
{
    CopyGamePlugin("game_alpha.dll");
    CopyGamePlugin("game_bravo.dll");
    CopyGamePlugin("game_charlie.dll");
    ListGames();
    LoadGame(FindListed("game_alpha.dll"));
    LibModule* module = gameModule;
    // "game_bravo.dll" now holds a record of version 7, outside the valid range, and
    // "game_charlie.dll" is plain text.
    ReplaceWith("game_bravo.dll", std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/record_v7.dll");
    std::ofstream("game_charlie.dll", std::ios::trunc) << "no longer a library";

    for (const char* name : {"game_bravo.dll", "game_charlie.dll"}) {
        messageBoxes.clear();
        // Cleared on each pass so each refusal is counted on its own.
        shell.titleScreens = 0;
        LoadGame(FindListed(name));
        ASSERT_EQ(messageBoxes.size(), 1u) << name;
        EXPECT_EQ(messageBoxes[0], "Unable to load game dll");
        EXPECT_EQ(gameModule, module);
        EXPECT_STREQ(currentGame->fileName, "game_alpha.dll");
        EXPECT_EQ(shell.titleScreens, 0);
    }
    // Still holding its file: it cannot be opened for writing without sharing.
    FileHandle* writer = FileOpen("game_alpha.dll", FileAccessReadWrite, FileOpenExisting,
                                  FileShareNone);
    EXPECT_EQ(writer, nullptr);
    FileClose(writer);

    // A library still loaded would come back with the mark set on its record.
    LibModule* refused = LibLoad("game_bravo.dll");
    ASSERT_NE(refused, nullptr);
    uint32_t address = 0;
    ASSERT_TRUE(LibCall(refused, LibGetExport(refused, "GetGameData"), nullptr, 0, &address));
    Ptr32<GameData>{address}.get()->version = 99;
    LibRelease(refused);
    refused = LibLoad("game_bravo.dll");
    ASSERT_TRUE(LibCall(refused, LibGetExport(refused, "GetGameData"), nullptr, 0, &address));
    EXPECT_EQ(Ptr32<GameData>{address}.get()->version, 7);
    LibRelease(refused);
}

TEST_F(GameLoadTest, ASwitchSavesTheLeftGamesPlayerAndStatisticsUnlessOnItsTitleScreen)
{
    CopyGamePlugin("game_alpha.dll");
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    LoadGame(FindListed("game_ridav.dll"));
    // Leaving the title screen makes the switch save the player and the statistics.
    shell.screen = 0;
    scoreHeader.levelScores[0].moves = 5;
    std::snprintf(playerName, sizeof playerName, "Ann");

    SwitchGame(FindListed("game_alpha.dll"));

    char player[32];
    IniReadString("zovaz.ini", "wintlm", "RIDAV AZ player", "", player, sizeof player);
    EXPECT_STREQ(player, "Ann");
    // One CRLF line per level, 48 in all: level 0 holds the 5 moves and every other level 0.
    std::string stats = "5\r\n";
    for (int level = 1; level < 48; ++level) stats += "0\r\n";
    std::vector<uint8_t> file = ReadWholeFile("ridav.txt");
    EXPECT_EQ(std::string(file.begin(), file.end()), stats);

    // The switch back ends on the title screen and keeps the player name. Switching away from the
    // title screen then writes nothing, so the file still holds 5, not 9.
    SwitchGame(FindListed("game_ridav.dll"));
    ASSERT_EQ(shell.screen, ScreenTitle);
    EXPECT_STREQ(playerName, "Ann");
    scoreHeader.levelScores[0].moves = 9;
    SwitchGame(FindListed("game_alpha.dll"));
    EXPECT_EQ(ReadWholeFile("ridav.txt"), file);
}

TEST_F(GameLoadTest, ChoosingTheCurrentGameAgainOnlyShowsItsTitle)
{
    CopyGamePlugin("game_alpha.dll");
    ListGames();
    LoadGame(&gameList[0]);
    // Snapshots the plug-in file to show that choosing the game again writes nothing into it.
    std::vector<uint8_t> file = ReadWholeFile("game_alpha.dll");
    gameData->recordMoves.get()[0] = 3;
    recordsDirty = 1;
    std::snprintf(playerName, sizeof playerName, "Zed");
    std::ofstream("zovaz.ini") << "[wintlm]\r\nAlpha player=Bob\r\n";
    shell.screen = 0;
    shell.titleScreens = 0;
    levelIndex = 4;

    // Only the title is shown and the level is reset. The player is not re-read ("Zed" stays
    // despite the settings), and the changed records stay unsaved and dirty.
    LoadGame(&gameList[0]);

    EXPECT_EQ(shell.screen, ScreenTitle);
    EXPECT_EQ(shell.titleScreens, 1);
    EXPECT_EQ(levelIndex, 0);
    EXPECT_STREQ(playerName, "Zed");
    EXPECT_EQ(recordsDirty, 1);
    EXPECT_EQ(gameData->recordMoves.get()[0], 3);
    EXPECT_EQ(ReadWholeFile("game_alpha.dll"), file);
    // Cleared so that TearDown's close does not save the changed records.
    recordsDirty = 0;
}

}  // namespace
