/*
 * Fixture support for the games tests. SetUp redirects message boxes, process ends and the engine
 * and shell upcalls into the shared messageBoxes and shell records, then resets settings and
 * player state. TearDown closes the game, frees the list, empties the window menu and clears every
 * hook before the folder fixture cleans up. Recorded buttons are indexed 0 to 51 and start at -1.
 */
#include "tests/games/game_session.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/quit.h"
#include "games/records.h"
#include "games/settings.h"
#include "games/shell_hooks.h"
#include "platform/window/menu.h"
#include "platform/window/message_box.h"

std::vector<std::string> messageBoxes;
ShellRecord shell;

namespace {

int AnswerMessageBox(const MsgBox& box)
{
    messageBoxes.push_back(box.text);
    // Error boxes with an OK button answer OK, and every other box answers No.
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxNo;
}

void ThrowProcessEnded(int exitCode)
{
    throw ProcessEnded{exitCode};
}

void RecordButton(int button, int state, bool drawn)
{
    // Indexes outside the 52-entry arrays are ignored.
    if (button < 0 || button >= 52) return;
    shell.buttons[button] = state;
    shell.drawnButtons[button] = drawn;
}

void InstallRecordingHooks()
{
    shell = ShellRecord{};
    // -1 marks a button that was never set.
    std::fill(std::begin(shell.buttons), std::end(shell.buttons), -1);
    upcalls = EngineUpcalls{};
    // Engine calls count as drawn buttons; the games hook stores without drawing.
    upcalls.setButtonState = [](int button, int state) { RecordButton(button, state, true); };
    upcalls.screen = [] { return shell.screen; };
    gamesHooks = GamesShellHooks{};
    gamesHooks.setScreen = [](int screen) { shell.screen = screen; };
    gamesHooks.storeButtonState = [](int button, int state) { RecordButton(button, state, false); };
    gamesHooks.setButtonDesignY = [](int button, int designY) {
        if (button == ButtonAllSolved) shell.allSolvedY = designY;
    };
    gamesHooks.drawTitleScreen = [] { ++shell.titleScreens; };
    gamesHooks.showPrompt = [](const char* text, int size, int top, void (*yes)(), void (*reshow)()) {
        shell.prompts.push_back(text);
        shell.promptTextSize = size;
        shell.promptTextTop = top;
        shell.promptYes = yes;
        shell.promptReshow = reshow;
    };
}

}  // namespace

void GameSessionTest::SetUp()
{
    PluginFolderTest::SetUp();
    messageBoxes.clear();
    MsgBoxSetHook(AnswerMessageBox);
    SetEndProcessFunction(ThrowProcessEnded);
    InstallRecordingHooks();
    ReadIntegerSettings();  // the defaults: the folder holds no settings file yet
    scoreboardView = 0;
    recordsDirty = 0;
    std::memset(playerName, 0, sizeof playerName);
    playerNumber = 0;
}

void GameSessionTest::TearDown()
{
    CloseCurrentGame();
    FreeGameList();
    // Deletes position 0 until deletion fails, stopping after 1024 tries.
    for (int i = 0; i < 1024 && WinDeleteMenuItem(kWindowMenu, 0); ++i) {
    }
    recordsDirty = 0;
    SetEndProcessFunction(nullptr);
    MsgBoxSetHook(nullptr);
    upcalls = EngineUpcalls{};
    gamesHooks = GamesShellHooks{};
    PluginFolderTest::TearDown();
}

GameItem* GameSessionTest::ListGames()
{
    EnumerateGames(1);
    return gameList;
}

GameItem* GameSessionTest::FindListed(const std::string& fileName)
{
    for (int i = 0; i < gameCount; ++i) {
        if (fileName == gameList[i].fileName) return &gameList[i];
    }
    return nullptr;
}

std::vector<uint8_t> ReadWholeFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
