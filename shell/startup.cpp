/*
 * Runs start-up once, then hands over to the message loop. Settings are read and clamped, the
 * stored placement is checked, the main window is created, the game plug-ins are listed and the
 * last-played game is looked up by file name. Rendering starts at the chosen client size, that
 * game loads, the window is laid out at that size and is shown only last.
 */
#include "shell/startup.h"

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/settings.h"
#include "platform/files/files.h"
#include "platform/window/folder_watch.h"
#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "render/buttons.h"
#include "render/startup.h"
#include "shell/button_actions.h"
#include "shell/info_screen.h"
#include "shell/input_upcalls.h"
#include "shell/layout.h"
#include "shell/main_loop.h"
#include "shell/setup_dialog.h"
#include "shell/teleporter_pictures.h"
#include "shell/upward_tables.h"
#include "shell/window_proc.h"
#include "texts/texts.h"

namespace {

// A stored client side beyond this is taken as a damaged setting: a back buffer that large
// could not be made.
constexpr int kMaxStoredClientSide = 8192;
constexpr int kLastGameSize = 40;  // 35 characters, ".dll" and the terminator

// The window's first placement: where and how large, whether the window system places it, and
// whether it opens maximized.
struct FirstPlacement {
    WindowPosition position;
    bool systemPlaced;
    bool maximized;
};

// The stored window, or a system-placed 640 × 480 one when the setting is missing or malformed.
FirstPlacement ReadFirstPlacement(ShowCommand show)
{
    // Zero-initialised, so a valid stored position leaves systemPlaced false.
    FirstPlacement first{};
    WindowPosition& stored = first.position;
    // A side of 0 or above 8192 counts as damaged, as does a failed read.
    bool valid = ReadWindowPosition(&stored) && stored.clientWidth > 0 &&
                 stored.clientHeight > 0 && stored.clientWidth <= kMaxStoredClientSide &&
                 stored.clientHeight <= kMaxStoredClientSide;
    if (!valid) {
        first.position = {0, 0, 0, defaultClientWidth, defaultClientHeight};
        first.systemPlaced = true;
        first.maximized = show == ShowMaximized;
        return first;
    }
    // Opens maximized if the desktop asks for it or the window was stored maximized.
    first.maximized = show == ShowMaximized || stored.maximized != 0;
    return first;
}

void CreateMainWindow(const FirstPlacement& first)
{
    const WindowPosition& p = first.position;
    WinSetWindowProc(MainWindowProc);
    WinCreateWindow(p.left, p.top, p.clientWidth, p.clientHeight, first.systemPlaced);
    // The default 640 × 480 client is also the smallest the user may resize to.
    WinSetMinClientSize(defaultClientWidth, defaultClientHeight);
    const DialogTexts& texts = edition->dialogs;
    WinSetSystemMenuTexts(texts.restoreWindow, texts.minimizeWindow, texts.maximizeWindow,
                          texts.closeWindow);
}

}  // namespace

void StartProgram(ShowCommand show)
{
    RemoveStaleTemporaryFiles();
    WinSetCodePage(edition->codePage);
    FillUpwardTables();
    InitButtonTable();
    InstallButtonActions();
    InstallInputHandlers();
    ReadIntegerSettings();
    // Replay values read from the settings are brought into range right away.
    ClampReplaySettings();
    FirstPlacement first = ReadFirstPlacement(show);
    char lastGame[kLastGameSize];
    ReadLastGame(lastGame, sizeof lastGame);

    CreateMainWindow(first);
    EnumerateGames(1);
    int chosen = FindGameByFileName(lastGame);
    FolderWatchStart();

    LoadInfoBanner();
    LoadTeleporterBitmaps();
    StartRendering(first.position.clientWidth, first.position.clientHeight);
    LoadGame(&gameList[chosen]);
    LayoutWindow(first.position.clientWidth, first.position.clientHeight);
    WinShowWindow(first.maximized);
}

void WinMain(ShowCommand show)
{
    StartProgram(show);
    RunMessageLoop();
}
