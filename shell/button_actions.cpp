#include "shell/button_actions.h"

#include "engine/history.h"
#include "games/milestone.h"
#include "games/quit.h"
#include "games/saved_board.h"
#include "render/buttons.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/input_press.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/prompt.h"
#include "shell/replay_panel.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/setup_dialog.h"
#include "shell/teleporter.h"

namespace {

using ButtonAction = void (*)();

// Buttons 47 and 50 are drawn only on the board, yet stay enabled under every other screen.
void PressAllSolvedButton()
{
    if (PressBeganOnMainScreen()) ShowAllSolvedScreen();
}

void PressTeleporterButton()
{
    if (PressBeganOnMainScreen()) ShowTeleporterScreen();
}

// Indexed by button. A null slot is a box that never fires.
constexpr ButtonAction buttonActions[buttonCount] = {
    StepLevelBack10,     // 0
    StepLevelBack1,      // 1
    ShowLevelGrid,       // 2
    StepLevelForward1,   // 3
    StepLevelForward10,  // 4
    ResetBoard,          // 5
    SaveBoard,     // 6
    LoadBoard,     // 7
    UndoLastStep,  // 8
    UndoLastMove,  // 9
    EnterReplay,         // 10
    ReplayBestSolution,  // 11
    ShowScoreboard,   // 12
    ShowSetupDialog,  // 13
    OpenHelpScreen,   // 14
    ShowInfoScreen,   // 15
    RequestQuit,  // 16
    nullptr,      // 17 the prompt's box never fires
    AcceptPrompt,  // 18
    ClosePrompt,   // 19
    ShowPreviousHelpPage,  // 20
    CloseHelpScreen,       // 21
    ShowNextHelpPage,      // 22
    nullptr,                 // 23 the replay panel's background box never fires
    ReplayStepBack,          // 24
    ReplayStepForwardShown,  // 25
    UndoLastMove,            // 26
    ReplayMoveForward,       // 27
    RewindReplay,            // 28
    ReplayStepForwardShown,  // 29 fast forward: the same step at a shorter repeat
    RunAutoReplay,           // 30
    GoToSelectedMove,        // 31
    QuitReplay,              // 32
    AddReplayCounter100,     // 33
    AddReplayCounter10,      // 34
    AddReplayCounter1,       // 35
    SubReplayCounter100,     // 36
    SubReplayCounter10,      // 37
    SubReplayCounter1,       // 38
    AddReplayCounter1000,    // 39
    SubReplayCounter1000,    // 40
    ShowScoreboardMoves,        // 41
    ShowScoreboardRecords,      // 42
    ShowScoreboardAbsDiff,      // 43
    ShowScoreboardPercentDiff,  // 44
    ShowScoreboardOverview,     // 45
    QuitScoreboard,             // 46
    PressAllSolvedButton,  // 47
    nullptr,              // 48 the milestone box never fires
    CloseMilestoneMessage,  // 49
    PressTeleporterButton,  // 50
    nullptr,              // 51 the part-found box never fires
};

}  // namespace

void InstallButtonActions()
{
    for (int i = 0; i < buttonCount; ++i) buttons[i].onClick = buttonActions[i];
}
