#pragma once
// The window menu: our entries of the window's menu, shown as a popup by a right click, the Menu
// key or Shift+F10. Menus are numbered handles; 0 is the window menu itself. Item texts are in
// the edition's code page; '&' marks the next character as the mnemonic and "&&" shows one '&'.
// Positions count from 0; a position of -1 or past the end appends.

using WinMenu = int;
constexpr WinMenu kWindowMenu = 0;

// Makes a new empty popup menu to be inserted as a submenu. -1 when too many exist (64).
WinMenu WinCreatePopupMenu();

// Inserts a command item, a submenu or a separator. Nothing happens for an unknown menu or when
// the menu already holds 1024 items.
void WinInsertMenuItem(WinMenu menu, int position, int command, const char* text);
void WinInsertSubmenu(WinMenu menu, int position, WinMenu submenu, const char* text);
void WinInsertMenuSeparator(WinMenu menu, int position);

// Number of items of a menu (0 for an unknown one).
int WinGetMenuItemCount(WinMenu menu);

// The submenu at a position, -1 when the item there is none.
WinMenu WinGetSubmenu(WinMenu menu, int position);

// Removes the item at a position (a submenu item keeps its menu for reuse). False when none.
bool WinDeleteMenuItem(WinMenu menu, int position);

// The window manager's own entries, which the window menu shows after the program's items: their
// system commands (above every command of the program) and their captions.
constexpr int kSysCommandMinimize = 0xF020;
constexpr int kSysCommandMaximize = 0xF030;
constexpr int kSysCommandClose = 0xF060;
constexpr int kSysCommandRestore = 0xF120;

// Captions of Restore, Minimize, Maximize and Close (the texts are kept, not copied). Until set,
// the entries are not shown.
void WinSetSystemMenuTexts(const char* restore, const char* minimize, const char* maximize,
                           const char* close);

// What the window manager does for one of its own system commands: Restore, Minimize and
// Maximize change the window's state; Close posts a close message, as the close box does, so the
// program decides. Any other command does nothing. For the window procedure.
void WinDefaultSysCommand(int command);

// For the context-menu message's handler: first delivers an init-menu-popup message to the
// window procedure (which may still change the menus), then shows the window menu at the screen
// point and waits. A chosen command is posted as a system-command message; nothing otherwise.
void WinTrackWindowMenu(int screenX, int screenY);
