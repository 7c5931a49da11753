#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "games/game_list.h"
#include "platform/window/message_box.h"
#include "platform/window/messages.h"
#include "platform/window/testing/test_driver.h"
#include "render/back_buffer.h"
#include "render/view_areas.h"
#include "shell/main_loop.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/window_proc.h"
#include "play_folder.h"

namespace {

// Message boxes are answered at once and reported on the error stream, where the death test
// reads them.
int ReportBox(const MsgBox& box)
{
    std::fprintf(stderr, "box %s: %s\n", box.title, box.text);
    return MsgBoxOk;
}

// The program as it starts, reporting the screen and the game it shows, then closed by the user.
[[noreturn]] void StartThenClose()
{
    MsgBoxSetHook(ReportBox);
    StartProgram(ShowNormal);
    std::fprintf(stderr, "screen %d, game %s\n", int(screen), currentGame->title);
    WinMessage close{};
    close.kind = WinMsgClose;
    WinPostMessage(&close);
    RunMessageLoop();
}

void SendSize(int width, int height)
{
    WinMessage size{};
    size.kind = WinMsgSize;
    size.width = width;
    size.height = height;
    MainWindowProc(&size);
}

// A new client size lays the window out again at its scale; the same size again (a move of the
// window) rebuilds nothing, so a mark in the back buffer survives it.
[[noreturn]] void ResizeThenClose()
{
    StartProgram(ShowNormal);
    SendSize(1280, 960);
    std::fprintf(stderr, "scale %d, buffer %d x %d\n", int(windowScale), CvWidth(backBuffer),
                 CvHeight(backBuffer));
    CvSetPixel(backBuffer, 0, 959, 0x123456);
    SendSize(1280, 960);
    std::fprintf(stderr, "mark %s\n", CvGetPixel(backBuffer, 0, 959) == 0x123456 ? "kept" : "lost");
    WinMessage close{};
    close.kind = WinMsgClose;
    WinPostMessage(&close);
    RunMessageLoop();
}

void DispatchWaitingMessages()
{
    WinMessage message{};
    while (WinPeekMessage(&message)) WinDispatchMessage(&message);
}

// A plug-in added while the program runs is listed when the window menu opens next (a right
// click), in title order, and choosing it there switches to it.
[[noreturn]] void AddGameThenChooseIt()
{
    StartProgram(ShowNormal);
    std::fprintf(stderr, "game %s\n", currentGame->title);
    std::filesystem::copy_file(std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/game_charlie.dll",
                               "game_charlie.dll");
    TestProcessEvents(300);
    TestChooseNextMenuCommand(3);  // Alpha, bravo & co, Charlie
    WinMessage rightClick{};
    rightClick.kind = WinMsgContextMenu;
    MainWindowProc(&rightClick);
    DispatchWaitingMessages();
    std::fprintf(stderr, "game %s, screen %d\n", currentGame->title, int(screen));
    WinMessage close{};
    close.kind = WinMsgClose;
    WinPostMessage(&close);
    RunMessageLoop();
}

bool HasLine(const std::vector<std::string>& lines, const std::string& pattern)
{
    std::regex re(pattern);
    for (const std::string& line : lines)
        if (std::regex_match(line, re)) return true;
    return false;
}

using StartupTest = PlayFolderTest;

TEST_F(StartupTest, ClosingTheTitleScreenQuitsAndKeepsTheSettings)
{
    CopySamplePlugin();
    EXPECT_EXIT(StartThenClose(), ::testing::ExitedWithCode(0), "screen 2, game QUORVEN\n$");

    std::vector<std::string> ini = ReadLines("zovaz.ini");
    ASSERT_FALSE(ini.empty());
    EXPECT_EQ(ini[0], "[wintlm]");
    const char* keys[] = {"expert mode=0", "number display=0", "view hidden=1", "zarn mode=0",
                          "sound=0", "draw controls=1", "quit confirm=1", "master color=4",
                          "normal color=20640", "mouse sens=5", "replay delay=100",
                          "fast forward=5", "last game=quorven", "QUORVEN scoreboard=0"};
    for (const char* key : keys) EXPECT_TRUE(HasLine(ini, key)) << key;
    EXPECT_TRUE(HasLine(ini, "window pos=0,-?[0-9]+,-?[0-9]+,640,480"));
    EXPECT_FALSE(HasLine(ini, ".* player=.*")) << "the placeholder player is never written";
}

TEST_F(StartupTest, TheLastGameIsFoundInAnyLetterCaseAndTheStoredSizeKept)
{
    CopyTestPlugin("game_alpha.dll");
    CopyTestPlugin("game_bravo.dll");
    WriteFile("zovaz.ini", "[wintlm]\nlast game=GAME_BRAVO\nwindow pos=0,10,20,700,500\n");
    EXPECT_EXIT(StartThenClose(), ::testing::ExitedWithCode(0), "game bravo & co\n$");
    std::vector<std::string> ini = ReadLines("zovaz.ini");
    EXPECT_TRUE(HasLine(ini, "last game=game_bravo"));
    EXPECT_TRUE(HasLine(ini, "window pos=0,-?[0-9]+,-?[0-9]+,700,500"));
}

// The maximized flag shows the window maximized; the restored size is kept for the next start.
TEST_F(StartupTest, AStoredMaximizedWindowIsShownMaximized)
{
    CopySamplePlugin();
    WriteFile("zovaz.ini", "[wintlm]\nwindow pos=1,10,20,700,500\n");
    EXPECT_EXIT(StartThenClose(), ::testing::ExitedWithCode(0), "game QUORVEN\n$");
    EXPECT_TRUE(HasLine(ReadLines("zovaz.ini"), "window pos=1,-?[0-9]+,-?[0-9]+,700,500"));
}

// A stored size that no back buffer could have, or fewer than five numbers, gives the default.
TEST_F(StartupTest, AMalformedWindowPositionGivesTheDefaultSize)
{
    for (const char* stored : {"0,10,20,640", "0,10,20,100000,100000", "0,10,20,-5,480"}) {
        SCOPED_TRACE(stored);
        std::filesystem::remove("zovaz.ini");
        std::filesystem::remove("quorven.dll");
        CopySamplePlugin();
        WriteFile("zovaz.ini", std::string("[wintlm]\nwindow pos=") + stored + "\n");
        EXPECT_EXIT(StartThenClose(), ::testing::ExitedWithCode(0), "game QUORVEN\n$");
        EXPECT_TRUE(HasLine(ReadLines("zovaz.ini"), "window pos=0,-?[0-9]+,-?[0-9]+,640,480"));
    }
}

TEST_F(StartupTest, ANewClientSizeIsLaidOutAndAMoveIsNot)
{
    CopySamplePlugin();
    EXPECT_EXIT(ResizeThenClose(), ::testing::ExitedWithCode(0),
                "scale 2, buffer 1280 x 960\nmark kept\n$");
}

TEST_F(StartupTest, TheWindowMenuListsAGameAddedMeanwhileAndSwitchesToIt)
{
    CopyTestPlugin("game_alpha.dll");
    CopyTestPlugin("game_bravo.dll");
    EXPECT_EXIT(AddGameThenChooseIt(), ::testing::ExitedWithCode(0),
                "game Alpha\n.*game Charlie, screen 2\n$");
    EXPECT_TRUE(HasLine(ReadLines("zovaz.ini"), "last game=game_charlie"));
}

TEST_F(StartupTest, NoValidPluginEndsWithMinusOneAndWritesNothing)
{
    CopyTestPlugin("loader_no_game_data.dll");
    EXPECT_EXIT(StartThenClose(), ::testing::ExitedWithCode(255),
                "box Error: No game Dlls found!\n$");
    EXPECT_FALSE(std::filesystem::exists("zovaz.ini"));
}

}  // namespace
