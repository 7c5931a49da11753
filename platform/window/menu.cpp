/*
 * Keeps menus as a table of item vectors indexed by handle, with handle 0, made with the table, as
 * the window menu, and builds Qt menus from it only while the window menu is tracked. Tracking
 * first dispatches an init message so the procedure can still change items, then copies the table
 * into nested QMenus, appends the window manager's entries, runs the popup and posts the chosen
 * command. Every action writes into one slot of the tracking call and closes the top popup, so a
 * choice deep in a submenu ends the whole popup at once.
 */
#include <QAction>
#include <QMenu>

#include <climits>
#include <vector>

#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/qt_window.h"

constexpr int kMaxMenus = 64;
constexpr int kMaxItems = 1024;
// The lowest int, so that a command of 0 or a negative one is still told apart from no choice.
constexpr int kNoChoice = INT_MIN;

enum MenuItemKind { MenuCommand, MenuSubmenu, MenuSeparator };

struct MenuItem {
    MenuItemKind kind;
    int command;
    WinMenu submenu;
    QByteArray text;
};

// Index = handle; the window menu is created with the table.
static std::vector<std::vector<MenuItem>> menus(1);

// Negative or unknown handles give null, which each caller treats as nothing to do.
static std::vector<MenuItem>* FindMenu(WinMenu menu)
{
    if (menu < 0 || size_t(menu) >= menus.size())
        return nullptr;
    return &menus[size_t(menu)];
}

static void InsertItem(WinMenu menu, int position, const MenuItem& item)
{
    std::vector<MenuItem>* items = FindMenu(menu);
    if (!items || items->size() >= kMaxItems)
        return;
    // Any position out of range appends: with 3 items, both -1 and 7 insert at index 3.
    if (position < 0 || size_t(position) > items->size())
        position = int(items->size());
    items->insert(items->begin() + position, item);
}

WinMenu WinCreatePopupMenu()
{
    // Handles are never freed, so beside the window menu at most 63 popup menus can ever be made.
    if (menus.size() >= kMaxMenus)
        return -1;
    menus.emplace_back();
    return WinMenu(menus.size() - 1);
}

void WinInsertMenuItem(WinMenu menu, int position, int command, const char* text)
{
    // A null text is stored as empty; the bytes are copied, so the caller's string need not
    // outlive the call.
    InsertItem(menu, position, MenuItem{MenuCommand, command, -1, QByteArray(text ? text : "")});
}

void WinInsertSubmenu(WinMenu menu, int position, WinMenu submenu, const char* text)
{
    // A menu inside itself, or the window menu as a submenu, would open without end.
    if (submenu == menu || submenu == kWindowMenu || !FindMenu(submenu))
        return;
    InsertItem(menu, position, MenuItem{MenuSubmenu, 0, submenu, QByteArray(text ? text : "")});
}

void WinInsertMenuSeparator(WinMenu menu, int position)
{
    InsertItem(menu, position, MenuItem{MenuSeparator, 0, -1, QByteArray()});
}

int WinGetMenuItemCount(WinMenu menu)
{
    std::vector<MenuItem>* items = FindMenu(menu);
    return items ? int(items->size()) : 0;
}

WinMenu WinGetSubmenu(WinMenu menu, int position)
{
    std::vector<MenuItem>* items = FindMenu(menu);
    if (!items || position < 0 || size_t(position) >= items->size())
        return -1;
    const MenuItem& item = (*items)[size_t(position)];
    return item.kind == MenuSubmenu ? item.submenu : -1;
}

bool WinDeleteMenuItem(WinMenu menu, int position)
{
    std::vector<MenuItem>* items = FindMenu(menu);
    if (!items || position < 0 || size_t(position) >= items->size())
        return false;
    items->erase(items->begin() + position);
    return true;
}

// An item whose choice closes the whole popup and leaves its command in `*chosen`.
static QAction* AddCommandAction(QMenu* top, QMenu* target, const QString& text, int command, int* chosen)
{
    QAction* action = target->addAction(text);
    action->setData(command);
    // The command is captured by value and `chosen` by address; the connection belongs to the top
    // popup, and closing the top rather than the submenu ends the whole exec.
    QObject::connect(action, &QAction::triggered, top, [top, chosen, command] {
        *chosen = command;
        top->close();
    });
    return action;
}

// `depth` bounds the nesting, though insertion already refuses a menu inside itself directly.
static void FillQtMenu(QMenu* top, QMenu* target, WinMenu menu, int depth, int* chosen)
{
    std::vector<MenuItem>* items = FindMenu(menu);
    // Insertion refuses only a menu inside itself, so A in B with B in A can still loop; past
    // depth 8 filling stops, after nine levels.
    if (!items || depth > 8)
        return;
    for (const MenuItem& item : *items) {
        QString text = TextToUnicode(item.text.constData(), size_t(item.text.size()));
        if (item.kind == MenuSeparator) {
            target->addSeparator();
        } else if (item.kind == MenuSubmenu) {
            FillQtMenu(top, target->addMenu(text), item.submenu, depth + 1, chosen);
        } else {
            AddCommandAction(top, target, text, item.command, chosen);
        }
    }
}

struct SystemMenuTexts {
    const char* restore;
    const char* minimize;
    const char* maximize;
    const char* close;
};
static SystemMenuTexts systemMenuTexts;

void WinSetSystemMenuTexts(const char* restore, const char* minimize, const char* maximize,
                           const char* close)
{
    // Only the pointers are kept, so the strings must outlive every later tracking.
    systemMenuTexts = {restore, minimize, maximize, close};
}

static void AddSystemEntry(QMenu* top, int command, const char* text, bool enabled, int* chosen)
{
    AddCommandAction(top, top, TextToUnicode(text), command, chosen)->setEnabled(enabled);
}

// As the window manager's own menu offers them: Restore only for a maximized or minimized
// window, Maximize only for one that is not maximized.
static void AddSystemEntries(QMenu* top, int* chosen)
{
    const SystemMenuTexts& t = systemMenuTexts;
    // A single null caption leaves all four entries out.
    if (!t.restore || !t.minimize || !t.maximize || !t.close)
        return;
    QWidget* window = MainWidget();
    bool maximized = window && window->isMaximized();
    bool minimized = window && window->isMinimized();
    // A maximized window gets Restore and Minimize enabled and Maximize disabled; a minimized one
    // gets Restore and Maximize, not Minimize.
    AddSystemEntry(top, kSysCommandRestore, t.restore, maximized || minimized, chosen);
    AddSystemEntry(top, kSysCommandMinimize, t.minimize, !minimized, chosen);
    AddSystemEntry(top, kSysCommandMaximize, t.maximize, !maximized, chosen);
    top->addSeparator();
    AddSystemEntry(top, kSysCommandClose, t.close, true, chosen);
}

void WinDefaultSysCommand(int command)
{
    QWidget* window = MainWidget();
    if (!window)
        return;
    switch (command) {
    case kSysCommandRestore: window->showNormal(); break;
    case kSysCommandMinimize: window->showMinimized(); break;
    case kSysCommandMaximize: window->showMaximized(); break;
    // Only queued, so the window stays open until the program acts, as for the close box.
    case kSysCommandClose: {
        WinMessage close{};
        close.kind = WinMsgClose;
        QueueMessage(close);
        break;
    }
    default: break;
    }
}

void WinTrackWindowMenu(int screenX, int screenY)
{
    if (!EnsureApplication())
        return;
    WinMessage init{};
    init.kind = WinMsgInitMenuPopup;
    init.windowMenu = 1;
    WinDispatchMessage(&init);

    // Local to this call: the popup, its actions and their connections go when it returns, after
    // `chosen` is read.
    QMenu popup(MainWidget());
    int chosen = kNoChoice;
    FillQtMenu(&popup, &popup, kWindowMenu, 0, &chosen);
    AddSystemEntries(&popup, &chosen);
    // exec runs a nested event loop, so the main widget keeps queueing input while the menu is
    // open.
    popup.exec(QPoint(screenX, screenY));
    // Dismissing the menu without a choice leaves kNoChoice, and nothing is posted.
    if (chosen == kNoChoice)
        return;
    WinMessage command{};
    command.kind = WinMsgSysCommand;
    // Queued, not dispatched, so the procedure sees the command after the popup is gone, in
    // message order.
    command.command = chosen;
    QueueMessage(command);
}
