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

// For the context-menu message's handler: first delivers an init-menu-popup message to the
// window procedure (which may still change the menus), then shows the window menu at the screen
// point and waits. A chosen command is posted as a system-command message; nothing otherwise.
void WinTrackWindowMenu(int screenX, int screenY);
