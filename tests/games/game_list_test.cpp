// The game list: which plug-ins are listed, their order, the "Change Game" menu and its rebuild.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/game_menu.h"
#include "platform/window/folder_watch.h"
#include "platform/window/menu.h"
#include "platform/window/testing/test_driver.h"
#include "tests/games/game_session.h"

namespace {

using GameListTest = GameSessionTest;

// Joins the listed titles in list order with "|" between them, so one string comparison checks
// both which games are listed and their order; an empty list gives "".
std::string Titles()
{
    std::string titles;
    for (int i = 0; i < gameCount; ++i) titles += std::string(i ? "|" : "") + gameList[i].title;
    return titles;
}

// The cases show how case is folded: "[" (0x5B) sorts before "A", which only holds if letters
// compare as lower case, and 0xC9 sorts after "Z" because bytes compare unsigned. A title that is
// a prefix of another sorts first.
TEST(GameTitles, CompareIgnoringLetterCaseAsUnsignedBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Alpha", "bravo", -1},  {"bravo", "Alpha", 1},   {"RIDAV AZ", "Ridav AZ", 0},
        {"Ridav", "ridav az", -1}, {"[", "A", -1},         {"Zeta", "\xC9tude", -1},
        {"", "a", -1},
    };
    for (const Case& c : cases) {
        // The second member carries the title that is compared; the first is left null.
        GameItem a{nullptr, const_cast<char*>(c.a)};
        GameItem b{nullptr, const_cast<char*>(c.b)};
        int result = CompareGameTitles(&a, &b);
        // Reduces the result to -1, 0 or 1, since only the comparator's sign is checked.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// The size counts the terminating null. With "ab&" and size 4, "ab&&" would need 5 bytes, so the
// whole doubled pair is dropped rather than leaving one "&". "abcdef" in 4 bytes keeps "abc".
TEST(GameMenuText, DoublesEveryAmpersandAndNeverCutsAPair)
{
    struct Case {
        const char* title;
        size_t size;
        const char* text;
    } cases[] = {
        {"bravo & co", 64, "bravo && co"}, {"&&", 64, "&&&&"}, {"plain", 64, "plain"},
        {"ab&", 4, "ab"},                  {"ab&", 5, "ab&&"}, {"abcdef", 4, "abc"},
    };
    for (const Case& c : cases) {
        char text[64];
        FormatGameMenuText(c.title, text, c.size);
        EXPECT_STREQ(text, c.text) << c.title;
    }
}

TEST_F(GameListTest, FindsAGameBehindThousandsOfOtherDlls)
{
    // Named to come after all the others in any directory order the search might use.
    CopyGamePlugin("game_alpha.dll");
    std::filesystem::rename("game_alpha.dll", "zz_game.dll");
    // Each junk file starts with "MZ" but is not a loadable library, so listing has to get past
    // 5000 failed loads to reach the one real game.
    for (int i = 0; i < 5000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "junk%05d.dll", i);
        std::FILE* junk = std::fopen(name, "w");
        ASSERT_NE(junk, nullptr);
        std::fputs("MZ", junk);
        std::fclose(junk);
    }

    ListGames();

    EXPECT_EQ(Titles(), "Alpha");
    EXPECT_STREQ(gameList[0].fileName, "zz_game.dll");
}

TEST_F(GameListTest, ListsOnlyGamesInTitleOrderIgnoringCaseWithTheWindowMenuEntries)
{
    // Copied in reverse title order so that only the sort can put them in order.
    for (const char* name : {"game_ridav.dll", "game_charlie.dll", "game_bravo.dll", "game_alpha.dll"})
        CopyGamePlugin(name);
    // None of these four records gets listed. Only record_v1, copied below under an upper-case
    // ".DLL" name, shows up, as "RECORD".
    for (const char* name : {"record_null.dll", "record_v0.dll", "record_v7.dll", "record_outside.dll"})
        CopyTestPlugin(name);
    std::filesystem::copy_file(std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/record_v1.dll", "v1.DLL");
    std::FILE* notPe = std::fopen("text.dll", "w");
    std::fputs("not a library", notPe);
    std::fclose(notPe);

    ListGames();

    // "bravo & co" falls between "Alpha" and "Charlie" only because case is ignored.
    EXPECT_EQ(Titles(), "Alpha|bravo & co|Charlie|RECORD|RIDAV AZ");
    EXPECT_STREQ(gameList[3].fileName, "v1.DLL");
    // The games submenu sits at position 0 of the window menu, with one item per game. The window
    // menu itself has 4 items and no submenu at position 1.
    WinMenu games = WinGetSubmenu(kWindowMenu, 0);
    ASSERT_GE(games, 0);
    EXPECT_EQ(WinGetMenuItemCount(games), 5);
    EXPECT_EQ(WinGetMenuItemCount(kWindowMenu), 4);
    EXPECT_EQ(WinGetSubmenu(kWindowMenu, 1), -1);
    // Invalid and non-library files are skipped without any message box.
    EXPECT_TRUE(messageBoxes.empty());
}

TEST_F(GameListTest, TheMenuHolds255GamesAndEveryGameStaysChoosable)
{
    // 256 copies of one game, one more than the menu can take.
    for (int i = 0; i < 256; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "g%03d.dll", i);
        std::filesystem::copy_file(std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/game_alpha.dll", name);
    }
    ListGames();

    ASSERT_EQ(gameCount, 256);
    // The list keeps all 256 games, but the submenu stops at 255 items.
    EXPECT_EQ(WinGetMenuItemCount(WinGetSubmenu(kWindowMenu, 0)), 255);
    std::string last = gameList[255].fileName;
    // Upper-casing the name checks that the lookup ignores case, so the 256th game can still be
    // chosen by file name without a menu item.
    for (char& c : last) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(FindGameByFileName(last.c_str()), 255);
    // An unknown name gives 0, the first game's index, not a failure value.
    EXPECT_EQ(FindGameByFileName("missing.dll"), 0);
}

TEST_F(GameListTest, NoValidPluginEndsTheProcessWithMinusOne)
{
    CopyTestPlugin("record_null.dll");
    // ThrowProcessEnded turns the process end into an exception, so the FAIL line is reached only
    // if ListGames returns.
    try {
        ListGames();
        FAIL() << "the process went on";
    } catch (const ProcessEnded& end) {
        EXPECT_EQ(end.exitCode, -1);
    }
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "No game Dlls found!");
}

TEST_F(GameListTest, ARebuildListsAnAddedGameInOrderAndKeepsTheConvertedCurrentGame)
{
    CopyGamePlugin("game_charlie.dll");
    CopyGamePlugin("game_ridav.dll");
    // The first listed game is loaded, which is "Charlie".
    LoadGame(ListGames());
    ASSERT_STREQ(currentGame->title, "Charlie");
    LibModule* module = gameModule;

    FolderWatchStart();
    // A rebuild before anything has changed leaves the list as it was.
    RebuildGameListIfFolderChanged();
    EXPECT_EQ(Titles(), "Charlie|RIDAV AZ");

    CopyGamePlugin("game_bravo.dll");
    // Polls for up to about 5000 ms in 20 ms event rounds until the watch sees the new file.
    for (int waited = 0; waited < 5000 && !FolderWatchSignalled(); waited += 20)
        TestProcessEvents(20);
    RebuildGameListIfFolderChanged();

    EXPECT_EQ(Titles(), "bravo & co|Charlie|RIDAV AZ");
    // The rebuild consumes the watch signal.
    EXPECT_FALSE(FolderWatchSignalled());
    // The current game moves to index 1 because "bravo & co" now sorts ahead of it. The same
    // module stays loaded, so it was not reloaded.
    EXPECT_EQ(currentGame, &gameList[1]);
    EXPECT_EQ(gameModule, module);
    // The submenu is rebuilt with 3 items, while the window menu keeps its 4.
    EXPECT_EQ(WinGetMenuItemCount(WinGetSubmenu(kWindowMenu, 0)), 3);
    EXPECT_EQ(WinGetMenuItemCount(kWindowMenu), 4);
}

TEST_F(GameListTest, TheCurrentGameOutlivesItsFileLeavingTheList)
{
    CopyGamePlugin("game_alpha.dll");
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    LoadGame(FindListed("game_ridav.dll"));
    // The file of the loaded game is deleted before the rescan.
    std::filesystem::remove("game_ridav.dll");

    EnumerateGames(0);

    // The rescan drops the deleted file from the list. The current game still reports the old file
    // name and title, and a second rescan leaves it unchanged.
    EXPECT_EQ(Titles(), "Alpha");
    ASSERT_NE(currentGame, nullptr);
    EXPECT_STREQ(currentGame->fileName, "game_ridav.dll");
    EXPECT_STREQ(currentGame->title, "RIDAV AZ");
    EnumerateGames(0);
    EXPECT_STREQ(currentGame->title, "RIDAV AZ");
}

}  // namespace
