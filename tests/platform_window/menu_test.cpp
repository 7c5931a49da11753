// The window menu: built by the program, refreshed by it when it is about to open, and its choice
// coming back as a system command.

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/testing/test_driver.h"
#include "tests/platform_window/test_window.h"

namespace {

WinMenu games = -1;
int initsSeen;

// The program's side: the context menu opens the window menu; its init adds a game.
void MenuProc(const WinMessage* message)
{
    dispatched.push_back(*message);
    if (message->kind == WinMsgContextMenu)
        WinTrackWindowMenu(message->x, message->y);
    if (message->kind == WinMsgInitMenuPopup && message->windowMenu) {
        initsSeen++;
        WinInsertMenuItem(games, -1, WinGetMenuItemCount(games) + 1, "New && Shiny");
    }
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenTestWindow();
        if (games < 0) {
            games = WinCreatePopupMenu();
            WinInsertMenuItem(games, -1, 1, "Quorven");
            WinInsertSubmenu(kWindowMenu, 0, games, "Change Game");
            WinInsertMenuItem(kWindowMenu, 1, 256, "Edit Records...");
            WinInsertMenuItem(kWindowMenu, 2, 257, "About...");
            WinInsertMenuSeparator(kWindowMenu, 3);
        }
        WinSetWindowProc(MenuProc);
        initsSeen = 0;
    }

    std::vector<WinMessage> RunUntilQuiet()
    {
        WinMessage message;
        for (int i = 0; i < 50 && WinPeekMessage(&message); i++)
            WinDispatchMessage(&message);
        return DrainQueue();
    }
};

TEST_F(MenuTest, TheWindowMenuHoldsItsItemsByPosition)
{
    EXPECT_EQ(WinGetMenuItemCount(kWindowMenu), 4);
    EXPECT_EQ(WinGetSubmenu(kWindowMenu, 0), games);
    EXPECT_EQ(WinGetSubmenu(kWindowMenu, 1), -1);
    WinInsertSubmenu(games, 0, games, "itself");  // refused: it would open without end
    WinInsertSubmenu(games, 0, kWindowMenu, "the window menu");
    EXPECT_EQ(WinGetMenuItemCount(games), 1);
    EXPECT_FALSE(WinDeleteMenuItem(kWindowMenu, 9));
}

TEST_F(MenuTest, AChoiceMadeAfterTheInitRebuiltTheSubmenuComesBackAsASystemCommand)
{
    TestChooseNextMenuCommand(2);  // exists only once the init message has been handled
    TestSendButton(2, false, 30, 30);
    std::vector<WinMessage> after = RunUntilQuiet();
    EXPECT_EQ(initsSeen, 1);
    // The command was posted while the menu closed; the loop above dispatched it.
    ASSERT_FALSE(dispatched.empty());
    EXPECT_EQ(dispatched.back().kind, WinMsgSysCommand);
    EXPECT_EQ(dispatched.back().command, 2);
    EXPECT_TRUE(after.empty());

    TestChooseNextMenuCommand(257);
    TestSendKey("Menu", false, false);
    RunUntilQuiet();
    EXPECT_EQ(dispatched.back().command, 257);

    // Dismissed without a choice: nothing follows.
    while (WinGetMenuItemCount(games) > 1)
        WinDeleteMenuItem(games, 1);
    size_t before = dispatched.size();
    TestChooseNextMenuCommand(0);
    TestSendKey("F10", true, false);
    RunUntilQuiet();
    ASSERT_EQ(dispatched.size(), before + 2);  // the context menu and the init, no command
    EXPECT_EQ(dispatched.back().kind, WinMsgInitMenuPopup);
}

TEST_F(MenuTest, TheWindowsOwnEntriesComeLastAndCloseAsksAsTheCloseBoxDoes)
{
    WinSetSystemMenuTexts("&Restore", "Mi&nimize", "Ma&ximize", "&Close");
    TestChooseNextMenuCommand(kSysCommandClose);
    TestSendButton(2, false, 30, 30);
    RunUntilQuiet();
    ASSERT_FALSE(dispatched.empty());
    EXPECT_EQ(dispatched.back().kind, WinMsgSysCommand);
    EXPECT_EQ(dispatched.back().command, kSysCommandClose);
    EXPECT_EQ(WinGetMenuItemCount(kWindowMenu), 4) << "the program's items stay its own";

    // The window stays open: the close message lets the program decide, as for the close box.
    WinDefaultSysCommand(kSysCommandClose);
    std::vector<WinMessage> queued = DrainQueue();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, WinMsgClose);
    WinDefaultSysCommand(1);  // not one of the window's own
    EXPECT_TRUE(DrainQueue().empty());
}

}  // namespace
