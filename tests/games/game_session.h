#pragma once
// Test support for the game list, loading, records and settings: a working folder (see
// plugin_folder.h), message boxes answered and recorded, the end of the process turned into an
// exception, and the shell's and engine's upward calls recorded.

#include <string>
#include <vector>

#include "tests/games/plugin_folder.h"

// Thrown where the program would end the process.
struct ProcessEnded {
    int exitCode;
};

// The texts of the message boxes shown since the test began.
extern std::vector<std::string> messageBoxes;

// What the shell was told: the screen, each button's last state (drawn or stored), the design y
// of the all-solved button, the title screens drawn, the prompts shown, the folder watch re-armed.
struct ShellRecord {
    int screen = 0;
    int buttons[52];
    bool drawnButtons[52];
    int allSolvedY = -1;
    int titleScreens = 0;
    std::vector<std::string> prompts;
    int promptTextSize = 0;
    int promptTextTop = 0;
    void (*promptYes)() = nullptr;
    void (*promptReshow)() = nullptr;
};
extern ShellRecord shell;

class GameSessionTest : public PluginFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a game of tests/plugins/games (e.g. "game_alpha.dll") into the folder.
    static void CopyGamePlugin(const std::string& name) { CopyTestPlugin(name); }

    // EnumerateGames(1) with the folder as it is; then the entry of `fileName`, or null.
    static struct GameItem* ListGames();
    static struct GameItem* FindListed(const std::string& fileName);
};

// The whole file `name` of the working folder.
std::vector<uint8_t> ReadWholeFile(const std::string& name);
void WriteWholeFile(const std::string& name, const std::vector<uint8_t>& bytes);
