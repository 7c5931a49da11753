#include "shell/window_proc.h"

#include "games/game_list.h"
#include "games/quit.h"
#include "platform/window/folder_watch.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "shell/drag.h"
#include "shell/input_drag.h"
#include "shell/input_keys.h"
#include "shell/input_press.h"
#include "shell/input_wheel.h"
#include "shell/layout.h"
#include "shell/menu_commands.h"
#include "shell/prompt.h"
#include "shell/screens.h"

namespace {

// The largest command of ours; larger ones are the window manager's own.
constexpr int kLastOwnCommand = CommandAbout;

// The prompt counts as up while its YES button is enabled.
bool IsQuitPromptShowing()
{
    return buttons[BtnYes].state == Enabled && promptYes == SaveSettingsAndExit;
}

// Closing on the title screen, or while "Really quit?" is up, is taken as the answer already
// given; anywhere else the quit confirmation decides.
void HandleClose()
{
    if (screen == ScreenTitle || IsQuitPromptShowing())
        SaveSettingsAndExit();
    RequestQuit();
}

// A size message: only a change of the client size replaces the back buffer and lays out anew,
// so a move of the window redraws nothing.
void HandleSize(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    if (backBuffer && CvWidth(backBuffer) == width && CvHeight(backBuffer) == height) return;
    if (!ResizeBackBuffer(width, height)) return;
    LayoutWindow(width, height);
}

// The window menu rebuilds its game list first when the working folder changed.
void HandleInitMenuPopup(int windowMenu)
{
    if (windowMenu && FolderWatchSignalled()) EnumerateGames(0);
}

void HandleSysCommand(int command)
{
    if (command <= kLastOwnCommand)
        HandleMenuCommand(command);
    else
        WinDefaultSysCommand(command);
}

}  // namespace

void MainWindowProc(const WinMessage* message)
{
    switch (message->kind) {
    case WinMsgPaint: WinPaintFromBackBuffer(); break;
    case WinMsgClose: HandleClose(); break;
    case WinMsgActivate:
    case WinMsgLeftUp: EndDrag(); break;
    case WinMsgSize: HandleSize(message->width, message->height); break;
    case WinMsgContextMenu: WinTrackWindowMenu(message->x, message->y); break;
    case WinMsgKeyDown: HandleKeyDown(message->key, message->shift, message->ctrl); break;
    case WinMsgSysCommand: HandleSysCommand(message->command); break;
    case WinMsgInitMenuPopup: HandleInitMenuPopup(message->windowMenu); break;
    case WinMsgMouseMove:
        if (dragging) HandleDragMove(message->x, message->y);
        break;
    case WinMsgLeftDown: HandleLeftButtonDown(message->x, message->y); break;
    case WinMsgWheel:
        if (!dragging) HandleMouseWheel(message->wheelDelta);
        break;
    case WinMsgNone: break;
    }
}
