// Quitting: when the quit request asks, and what saving and exiting writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/quit.h"
#include "games/records.h"
#include "games/settings.h"
#include "tests/games/game_session.h"

namespace {

using QuitTest = GameSessionTest;

// The exit code of `action`, or 1000 when it returned.
int ExitCodeOf(void (*action)())
{
    // An action that ends the process throws ProcessEnded here instead of exiting, so the test
    // survives and reads the code it carries.
    try {
        action();
    } catch (const ProcessEnded& end) {
        return end.exitCode;
    }
    return 1000;
}

TEST_F(QuitTest, TheQuitRequestAsksAsQuitConfirmSays)
{
    CopyGamePlugin("game_alpha.dll");
    ListGames();
    LoadGame(&gameList[0]);
    // Each case sets the quit-confirm setting, the screen, the move count and the solved flag, and
    // says whether RequestQuit should prompt rather than exit with 0. For example, with confirm 2
    // on a normal screen it asks after 1 move, but not after 0 or -1 moves or on a solved level;
    // on ScreenReplay it asks even then. Confirm 0 never asks in these cases, while 1 and 7 ask
    // even with -1 moves.
    struct Case {
        int confirm;
        int screen;
        int moves;
        int solved;
        bool asks;
    } cases[] = {
        {0, ScreenReplay, 5, 0, false}, {1, 0, -1, 0, true},         {7, 0, -1, 0, true},
        {2, 0, 1, 0, true},             {2, 0, 0, 0, false},         {2, 0, -1, 0, false},
        {2, 0, 3, 1, false},            {2, ScreenReplay, 0, 0, true}, {2, ScreenReplay, 3, 1, true},
    };
    for (const Case& c : cases) {
        quitConfirm = uint8_t(c.confirm);
        shell.screen = c.screen;
        moveCount = c.moves;
        levelSolved = uint8_t(c.solved);
        // Cleared so each case counts only the prompts it raised itself.
        shell.prompts.clear();
        int exitCode = ExitCodeOf(RequestQuit);
        if (c.asks) {
            EXPECT_EQ(exitCode, 1000);
            ASSERT_EQ(shell.prompts.size(), 1u);
            EXPECT_EQ(shell.prompts[0], "Really quit?");
            EXPECT_EQ(shell.promptTextSize, 2);
            EXPECT_EQ(shell.promptTextTop, 37);
            // Yes on the prompt saves and exits, and a redraw calls the reshow hook, which must
            // ask again while there is still something to lose.
            EXPECT_EQ(shell.promptYes, &SaveSettingsAndExit);
            EXPECT_EQ(shell.promptReshow, &ReshowQuitPrompt);
            EXPECT_EQ(ExitCodeOf(shell.promptReshow), 1000);
            EXPECT_EQ(shell.prompts.size(), 2u) << "still a question after a redraw";
            // Undoing every move with the prompt up leaves nothing to confirm: the next redraw
            // must drop the question, not quit on its own.
            moveCount = 0;
            levelSolved = 1;
            EXPECT_EQ(ExitCodeOf(shell.promptReshow), 1000) << c.confirm << " " << c.screen;
        } else {
            EXPECT_EQ(exitCode, 0) << c.confirm << " " << c.screen << " " << c.moves;
            EXPECT_TRUE(shell.prompts.empty());
            // After an exit, the game is loaded again so that the next case starts with a game in
            // place.
            LoadGame(&gameList[0]);
        }
    }
}

TEST_F(QuitTest, SavingWritesTheSettingsAndLastGameAndLeavesAnUneditedPluginAlone)
{
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    LoadGame(&gameList[0]);
    // The plug-in is made read-only, so any attempt to write it would fail and show a message box;
    // the empty messageBoxes check then proves that saving with no edited records leaves the file
    // alone.
    std::filesystem::permissions("game_ridav.dll", std::filesystem::perms::owner_read);
    std::snprintf(playerName, sizeof playerName, "7");
    scoreboardView = 9;
    masterColor = 9;
    shell.screen = 0;

    EXPECT_EQ(ExitCodeOf(SaveSettingsAndExit), 0);

    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_EQ(gameModule, nullptr);
    std::ifstream in("zovaz.ini");
    std::stringstream text;
    text << in.rdbuf();
    // The ini has one section with CRLF line ends. The player and scoreboard keys carry the game
    // title as a prefix, and last game names the plug-in file without its extension.
    EXPECT_EQ(text.str(),
              "[wintlm]\r\nexpert mode=0\r\nnumber display=0\r\nview hidden=1\r\nzarn mode=0\r\n"
              "sound=0\r\ndraw controls=1\r\nquit confirm=1\r\nmaster color=9\r\n"
              "normal color=20640\r\nmouse sens=5\r\nreplay delay=100\r\nfast forward=5\r\n"
              "RIDAV AZ player=7\r\nRIDAV AZ scoreboard=9\r\nwindow pos=0,0,0,0,0\r\n"
              "last game=game_ridav\r\n");
    EXPECT_TRUE(std::filesystem::exists("ridav.txt"));
}

TEST_F(QuitTest, SavingWritesEditedRecordsBack)
{
    CopyGamePlugin("game_alpha.dll");
    ListGames();
    LoadGame(&gameList[0]);
    gameData->recordMoves.get()[0] = 300;
    // Marks the edit as pending so that saving writes the table back into the plug-in file.
    recordsDirty = 1;
    EXPECT_EQ(ExitCodeOf(SaveSettingsAndExit), 0);

    EXPECT_TRUE(messageBoxes.empty());
    // Loading again reads the plug-in file afresh, so seeing 300 shows that the write reached the
    // file.
    LoadGame(&gameList[0]);
    EXPECT_EQ(gameData->recordMoves.get()[0], 300);
}

}  // namespace
