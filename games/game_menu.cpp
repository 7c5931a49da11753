/*
 * Builds the game submenu of the window menu from gameList. The first call creates the submenu and
 * places it, with the edit-records and about entries and a separator, at the top of the window
 * menu. Later calls find the submenu at position 0, empty it, refill it and re-arm the folder
 * watch. Each title passes through FormatGameMenuText, so an '&' shows as itself and is not taken
 * as a mnemonic marker.
 */
#include "games/game_menu.h"

#include <cstdio>

#include "games/game_list.h"
#include "platform/window/folder_watch.h"
#include "platform/window/menu.h"
#include "texts/texts.h"

namespace {

constexpr size_t kMenuTextSize = 256;
constexpr int kMaxMenuItemsToDelete = 1024;  // the platform's bound of items in one menu

void EmptyMenu(WinMenu menu)
{
    // Each pass deletes position 0. The loop ends when the menu is empty and the delete fails, or
    // when the bound is reached.
    for (int i = 0; i < kMaxMenuItemsToDelete && WinDeleteMenuItem(menu, 0); ++i) {
    }
}

void InsertWindowMenuEntries(WinMenu gameMenu)
{
    char editRecords[kMenuTextSize];
    std::snprintf(editRecords, sizeof editRecords, "%s...", edition->dialogs.editRecords);
    WinInsertSubmenu(kWindowMenu, 0, gameMenu, edition->dialogs.changeGame);
    WinInsertMenuItem(kWindowMenu, 1, CommandEditRecords, editRecords);
    WinInsertMenuItem(kWindowMenu, 2, CommandAbout, edition->dialogs.about);
    WinInsertMenuSeparator(kWindowMenu, 3);
}

}  // namespace

void FormatGameMenuText(const char* title, char* buffer, size_t size)
{
    if (size == 0) return;
    size_t length = 0;
    for (const char* c = title; *c != '\0'; ++c) {
        size_t needed = *c == '&' ? 2 : 1;
        // One byte is always kept for the terminator, and an '&' is taken only with its double.
        // With size 4, "a&b" gives "a&&".
        if (length + needed >= size) break;
        buffer[length++] = *c;
        if (*c == '&') buffer[length++] = '&';
    }
    buffer[length] = '\0';
}

void FillGameMenu(int firstTime)
{
    WinMenu gameMenu;
    if (firstTime) {
        gameMenu = WinCreatePopupMenu();
    } else {
        gameMenu = WinGetSubmenu(kWindowMenu, 0);
        EmptyMenu(gameMenu);
    }
    for (int p = 0; p < gameCount && p < kMaxGameMenuItems; ++p) {
        char text[kMenuTextSize];
        FormatGameMenuText(gameList[p].title, text, sizeof text);
        // Position -1 appends the item. Command ids start at 1, so entry 0 is command 1.
        WinInsertMenuItem(gameMenu, -1, p + 1, text);
    }
    if (firstTime)
        InsertWindowMenuEntries(gameMenu);
    else
        FolderWatchRearm();
}
