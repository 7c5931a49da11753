/*
 * Starts the program once per test process inside a new temporary play folder, and gives the tests
 * a way to reset to a level and to read the message box texts. StartProgramInFolder makes the
 * folder, moves into it, copies the plug-ins and writes the settings file there. It then hooks
 * message boxes into KeepBox and starts the program. EnterLevel is what each fixture's SetUp calls
 * to wipe the level, prompt, drag and score state left by the test before. A global test
 * environment later leaves the folder and removes it.
 */
#include "input_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "platform/files/files.h"
#include "platform/files/ticks.h"
#include "platform/window/message_box.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/view_areas.h"
#include "shell/drag.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// Stays empty until the first start, so it both stops a second start and tells the teardown
// whether there is a folder to remove.
std::string folder;
std::string startFolder;  // where the test program started, entered again before the folder goes
std::vector<std::string> messages;

// Answers every box with OK at once, so no box waits for a user, and keeps its text for
// ShownMessages.
int KeepBox(const MsgBox& box)
{
    messages.push_back(box.text);
    return MsgBoxOk;
}

// The play folder goes when the tests are done, before the exit tears down what the program
// started (window system, sound): a crash or hang there must not leave it behind.
class PlayFolderRemoval : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (folder.empty()) return;
        std::error_code error;
        // The error_code overloads keep a failure from throwing out of the teardown; it is
        // reported as a test failure instead.
        fs::current_path(startFolder, error);
        fs::remove_all(folder, error);
        if (error) ADD_FAILURE() << "the play folder " << folder << " stays: " << error.message();
    }
};

// Registered during static initialisation, before the tests run; the test framework owns the
// environment from then on.
const ::testing::Environment* const playFolderRemoval =
    ::testing::AddGlobalTestEnvironment(new PlayFolderRemoval);

}  // namespace

void StartProgramInFolder(const std::vector<std::string>& plugins, const std::string& settings)
{
    if (!folder.empty()) return;
    // mkdtemp replaces the trailing XXXXXX in place, so pattern names the new folder afterwards;
    // the ASSERT returns early if it fails.
    std::string pattern = (fs::temp_directory_path() / "zovaz-input-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    startFolder = fs::current_path().string();
    fs::current_path(folder);
    for (const std::string& name : plugins)
        fs::copy_file(fs::path(ZOVAZ_TEST_PLUGIN_DIR) / name, name);
    // The temporary stream is flushed and closed at the end of the statement, before StartProgram
    // reads the file.
    std::ofstream("zovaz.ini") << "[wintlm]\n" << settings;
    // Hooked before the start, so boxes shown while starting are kept too.
    MsgBoxSetHook(KeepBox);
    StartProgram(ShowNormal);
    ASSERT_EQ(screen, ScreenTitle);
}

void StartShellGame()
{
    StartProgramInFolder({"shell_game.dll"}, "SHELLTEST player=Tester\n");
}

void EnterLevel(int index)
{
    TickSetHooks(nullptr, nullptr);
    // Hides every overlay box a test may have shown, so presses reach the board again.
    for (int box : {BtnPromptBox, BtnYes, BtnNo, BtnMilestone, BtnMilestoneOk, BtnPartFound})
        buttons[box].state = Hidden;
    EndDrag();
    // Opening the score file with ScoreFileDelete removes the stored solutions; a null handle
    // means there is nothing to close.
    if (FileHandle* file = OpenScoreFile(ScoreFileDelete)) FileClose(file);
    scoreHeader = {};
    screen = ScreenMain;
    SelectLevel(index);
    // Cleared last, so boxes shown while selecting the level are forgotten too.
    messages.clear();
}

int CellCentreX(int col)
{
    // Board origin in design pixels times the scale, plus whole cells, plus half a cell; for
    // example, with origin 0 and cellSize 20, column 2 gives 0 + 40 + 10 = 50.
    return boardOriginX * windowScale + col * cellSize + cellSize / 2;
}

int CellCentreY(int row)
{
    return boardOriginY * windowScale + row * cellSize + cellSize / 2;
}

const std::vector<std::string>& ShownMessages()
{
    return messages;
}

void ForgetShownMessages()
{
    messages.clear();
}
