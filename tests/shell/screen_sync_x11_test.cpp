#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_list.h"
#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "shell/drag.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "teleporter_scores.h"
#include "texts/texts.h"
#include "x_session.h"

// The window paints only what was invalidated, so any drawing that changes the back buffer
// without saying so leaves stale pixels on the screen. A player's walk through every screen and
// prompt of the shell test game, the sample game's title and board, the teleporter game, and in
// every edition a game with help pages of its own; after each step, once the program is idle, the
// X server's whole client area must equal the back buffer. What a routine draws where its own
// invalidation does not reach, while a caller happens to invalidate more, the screen cannot show:
// drawn_outside_invalidated_test.cpp checks every routine on its own for that.

namespace {

using xsession::Pump;
using xsession::PumpUntil;
using xsession::Report;
using xsession::Xdo;

constexpr int kMaxPages = 12;

int stepNumber;

// A click through the window system's own translation; quicker than a round through xdotool.
void ClickButton(int index)
{
    const ButtonRecord& b = buttons[index];
    TestSendButton(1, true, b.x + b.width / 2, b.y + b.height / 2);
    TestSendButton(1, false, b.x + b.width / 2, b.y + b.height / 2);
    Pump(40);
}
bool resizedLast;

// Reports the step's count of differing pixels, and where the first one lies, under a name that
// keeps the steps in order.
void Check(const char* step)
{
    int x = -1, y = -1;
    const int count = xsession::ClientDifferences(&x, &y);
    char name[96];
    std::snprintf(name, sizeof name, "d%03d_%s", stepNumber, step);
    xsession::Tell(name, count);
    if (count != 0) {
        std::snprintf(name, sizeof name, "p%03d_%s", stepNumber, step);
        xsession::Tell(name, int64_t(y) * 100000 + x);
    }
    ++stepNumber;
}

// The user drags the frame to another size, and back again at the next call.
void CheckResize(const char* step)
{
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    const int delta = resizedLast ? -43 : 43;
    TestResizeWindow(width + delta, height + delta * 3 / 4);
    resizedLast = !resizedLast;
    Pump(200);
    Check((std::string(step) + "_resized").c_str());
}

void CheckWithResize(const char* step)
{
    Check(step);
    CheckResize(step);
}

void Key(const char* name, const char* step)
{
    Xdo(std::string("key ") + name);
    Check(step);
}

bool PromptUp() { return buttons[BtnYes].state == Enabled; }

// A prompt shown, resized under it, then answered NO.
void PromptThenNo(const char* keys, const char* step)
{
    if (keys)
        Xdo(std::string("key ") + keys);
    else
        ClickButton(BtnExit);
    PumpUntil(PromptUp);
    xsession::Tell((std::string("prompt_") + step).c_str(), PromptUp());
    CheckWithResize(step);
    ClickButton(BtnNo);
    PumpUntil([] { return !PromptUp(); });
    Check((std::string(step) + "_no").c_str());
}

void ToggleBlackBackgroundInSetup(Dialog* dialog)
{
    TestClickItem(dialog, 1013);
    TestClickItem(dialog, 1);
}

void Press(int button, const char* step)
{
    ClickButton(button);
    Check(step);
}

void CheckTheTitle()
{
    Check("title");
    CheckResize("title");
}

// A button held down long enough to repeat. The release comes from outside while the program
// waits in its hold.
void Hold(int button, const char* step)
{
    const ButtonRecord& b = buttons[button];
    int x, y;
    xsession::ClientToScreen(b.x + b.width / 2, b.y + b.height / 2, &x, &y);
    const std::string command = "(xdotool mousemove " + std::to_string(x) + " " +
                                std::to_string(y) + " mousedown 1 sleep 0.9 mouseup 1) &";
    if (std::system(command.c_str()) != 0) return;
    Pump(1300);
    Check(step);
}

void CloseTheDialog(Dialog* dialog)
{
    TestClickItem(dialog, 1);
}

void WalkTheReplay(int button, const char* step)
{
    ClickButton(button);
    PumpUntil([] { return screen == ScreenReplay; });
    CheckWithResize(step);
    const struct {
        int button;
        const char* step;
    } presses[] = {
        {BtnReplayStepForward, "replay_step_forward"}, {BtnReplayMoveForward, "replay_move_forward"},
        {BtnReplayStepBack, "replay_step_back"},       {BtnReplayMoveBack, "replay_move_back"},
        {BtnCounterPlus1, "counter_plus_1"},           {BtnCounterPlus10, "counter_plus_10"},
        {BtnCounterMinus1, "counter_minus_1"},         {BtnReplayGo, "replay_go"},
        {BtnReplayRewind, "replay_rewind"},            {BtnReplayFast, "replay_fast"},
        {BtnReplayRewind, "replay_rewind_again"},
    };
    for (const auto& p : presses) Press(p.button, p.step);
    Hold(BtnCounterPlus1, "counter_held");
    Hold(BtnCounterMinus1, "counter_minus_held");
    Hold(BtnReplayFast, "fast_forward_held");
    Press(BtnReplayRewind, "replay_rewind_after_hold");
    Xdo("click 5");
    Check("replay_wheel_down");
    Xdo("click 4");
    Check("replay_wheel_up");
    ClickButton(BtnReplayAuto);
    PumpUntil([] { return movePosition == moveEnd && !dragging; });
    Check("replay_auto");
    Key("Escape", "replay_escape");
    ClickButton(button);
    PumpUntil([] { return screen == ScreenReplay; });
    Press(BtnReplayQuit, "replay_quit");
}

// The comparison itself: a pixel changed behind the window's back shows, and goes once invalidated.
void ProveTheComparison()
{
    const uint32_t old = CvSetPixel(backBuffer, 5, 7, ~CvGetPixel(backBuffer, 5, 7));
    int x = -1, y = -1;
    xsession::Tell("stale_count", xsession::ClientDifferences(&x, &y));
    xsession::Tell("stale_at", int64_t(y) * 100000 + x);
    CvSetPixel(backBuffer, 5, 7, old);
    WinRect pixel{5, 7, 6, 8};
    WinInvalidate(&pixel);
    xsession::Tell("mended_count", xsession::ClientDifferences(&x, &y));
}

// HELP, every page forwards and back again, and QUIT HELP; step names start with `name`.
void WalkEveryHelpPage(const std::string& name)
{
    ClickButton(BtnHelp);
    CheckWithResize(name.c_str());
    for (int i = 0; i < kMaxPages && buttons[BtnHelpNext].state == Enabled; ++i)
        Press(BtnHelpNext, (name + "_next_" + std::to_string(i)).c_str());
    xsession::Tell((name + "_pages").c_str(), -screen);
    CheckResize((name + "_last").c_str());
    for (int i = 0; i < kMaxPages && buttons[BtnHelpPrev].state == Enabled; ++i)
        Press(BtnHelpPrev, (name + "_prev_" + std::to_string(i)).c_str());
    Press(BtnHelpQuit, (name + "_quit").c_str());
}

// INFO and back, then the end of a walk: the exit prompt left up for the close box to answer.
void WalkTheInfoScreenAndEnd(const std::string& name)
{
    ClickButton(BtnInfo);
    CheckWithResize(name.c_str());
    xsession::ClickClient(200, 200);
    Check((name + "_click").c_str());
    xsession::Tell("steps", stepNumber);
    ClickButton(BtnExit);
    PumpUntil(PromptUp);
}

void WalkEveryScreen()
{
    ProveTheComparison();
    Check("main");
    CheckResize("main");
    xsession::Drag(0, 0, "R");
    Check("drag");
    Key("Left", "undo_key");
    Key("Up", "step_forward_key");
    Key("u", "undo_letter");
    Key("Right", "move_forward_key");
    Key("space", "draw_controls_off");
    Key("space", "draw_controls_on");
    Key("shift+n", "number_display");
    Key("shift+m", "magic_display");
    Key("shift+v", "view_hidden");
    Key("shift+v", "view_hidden_again");
    Key("shift+e", "expert_mode");
    Key("shift+e", "expert_mode_again");
    Key("shift+j", "black_background_key");
    Key("shift+j", "black_background_key_again");
    Key("shift+s", "sound");
    Key("shift+s", "sound_again");
    TestOnDialogShown(CloseTheDialog);
    TestChooseNextMenuCommand(CommandAbout);
    int x, y;
    xsession::ClientToScreen(100, 300, &x, &y);
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 3");
    Pump(300);
    Check("about_closed");
    TestOnDialogShown(nullptr);

    Press(BtnSaveBoard, "save_board");
    Press(BtnResetBoard, "reset_board");
    Press(BtnLoadBoard, "load_board");
    PromptThenNo(nullptr, "exit_prompt");
    PromptThenNo("shift+d", "delete_prompt");
    PromptThenNo("shift+f", "delete_all_prompt");

    TestOnDialogShown(ToggleBlackBackgroundInSetup);
    Press(BtnSetUp, "setup_black");
    Press(BtnSetUp, "setup_not_black");
    TestOnDialogShown(nullptr);

    xsession::Drag(1, 0, "RR");
    xsession::Tell("solved", levelSolved);
    Check("solved");
    CheckResize("solved");
    PromptThenNo("shift+c", "clear_best_prompt");
    WalkTheReplay(BtnReplayCurrent, "replay_current");
    WalkTheReplay(BtnReplayBest, "replay_best");

    ClickButton(BtnLevelForward1);
    Check("next_level");
    Press(BtnLevelBack1, "previous_level");
    Press(BtnLevelForward10, "ten_levels_on");
    Press(BtnLevelBack10, "ten_levels_back");
    Press(BtnLevel, "overview");
    CheckResize("overview");
    Xdo("click 4");
    Check("overview_second_page");
    CheckResize("overview_second_page");
    Xdo("click 5");
    Check("overview_first_page");
    Key("Escape", "overview_escape");
    Press(BtnLevel, "overview_again");
    xsession::ClickClient(gridCellWidth + gridCellWidth / 2, gridCellHeight / 2);
    Check("overview_pick_level_2");

    Press(BtnScoreboard, "scoreboard");
    CheckResize("scoreboard");
    const int tabs[] = {BtnScoreRecords, BtnScoreAbsDiff, BtnScorePercentDiff, BtnScoreOverview,
                        BtnScoreMoves};
    const char* tabNames[] = {"tab_records", "tab_abs_diff", "tab_percent_diff", "tab_overview",
                              "tab_moves"};
    for (int i = 0; i < 5; ++i) Press(tabs[i], tabNames[i]);
    Press(BtnScoreQuit, "scoreboard_quit");

    WalkEveryHelpPage("help");
    WalkTheInfoScreenAndEnd("info");
}

void WalkTheSampleGame()
{
    Check("sample_main");
    CheckResize("sample_main");
    Press(BtnHelp, "sample_help");
    Press(BtnHelpQuit, "sample_help_quit");
    Press(BtnScoreboard, "sample_scoreboard");
    Press(BtnScoreQuit, "sample_scoreboard_quit");
    xsession::Tell("steps", stepNumber);
}

// A game with help pages of its own and a two-page overview, in the words of the edition under
// test: level changes through a name of two lines, both overview pages, every help page, the
// replay panel, the scoreboard, the info screen and the exit and delete prompts.
void WalkTheHelpGame()
{
    Check("help_game_main");
    Press(BtnLevelForward1, "two_line_name");
    Press(BtnLevelForward1, "one_line_name");
    Press(BtnLevelBack10, "back_ten_wrapping");
    Press(BtnLevelForward10, "forward_ten_wrapping");
    Press(BtnLevelBack1, "two_line_name_again");
    CheckResize("two_line_name");
    Press(BtnLevel, "help_game_overview");
    Xdo("click 4");
    Check("help_game_overview_second_page");
    CheckResize("help_game_overview_second_page");
    xsession::ClickClient(gridCellWidth + gridCellWidth / 2, gridCellHeight / 2);
    Check("help_game_pick_level_26");
    Press(BtnLevel, "help_game_overview_from_26");
    xsession::ClickClient(gridCellWidth / 2, gridCellHeight / 2);
    Check("help_game_overview_back_cell");
    Key("Escape", "help_game_overview_escape");

    WalkEveryHelpPage("game_help");

    xsession::Drag(0, 0, "R");
    Check("help_game_moved");
    ClickButton(BtnReplayCurrent);
    PumpUntil([] { return screen == ScreenReplay; });
    CheckWithResize("help_game_replay");
    Press(BtnReplayStepForward, "help_game_replay_step");
    Press(BtnReplayQuit, "help_game_replay_quit");
    PromptThenNo(nullptr, "help_game_exit_prompt");
    Press(BtnSaveBoard, "help_game_save_board");
    PromptThenNo("shift+d", "help_game_delete_prompt");
    PromptThenNo("shift+f", "help_game_delete_all_prompt");
    Press(BtnScoreboard, "help_game_scoreboard");
    Press(BtnScoreQuit, "help_game_scoreboard_quit");
    WalkTheInfoScreenAndEnd("help_game_info");
}

constexpr int kLevel48 = 47;

// The teleporter game with every level solved but the first and the last: the clue screen, the
// part-found box of a first solve, the active teleporter beside level 48, its teleport, and then
// the all-levels-solved screen.
void WalkTheTeleporterGame()
{
    Check("ridav_main");
    ClickButton(BtnTeleporter);
    PumpUntil([] { return screen == ScreenTeleporter; });
    CheckWithResize("clues");
    xsession::ClickClient(250 * windowScale, 300 * windowScale);
    PumpUntil([] { return screen == ScreenMain; });
    Check("clues_left");

    xsession::Drag(0, 0, "R");
    xsession::Tell("part_found", buttons[BtnPartFound].state == Enabled);
    CheckWithResize("part_found");
    xsession::ClickClient(250 * windowScale, 300 * windowScale);
    PumpUntil([] { return buttons[BtnPartFound].state != Enabled; });
    Check("part_found_closed");

    ClickButton(BtnLevelBack1);
    PumpUntil([] { return levelIndex == kLevel48; });
    CheckWithResize("teleporter");
    xsession::Drag(6, 7, "R");
    xsession::Tell("teleported", levelSolved);
    Check("teleported");

    xsession::Tell("all_solved_button", buttons[BtnAllSolved].state == Enabled);
    ClickButton(BtnAllSolved);
    PumpUntil([] { return screen == ScreenAllSolved; });
    xsession::Tell("all_solved", screen == ScreenAllSolved);
    CheckWithResize("all_solved");
    xsession::ClickClient(250 * windowScale, 300 * windowScale);
    PumpUntil([] { return screen == ScreenMain; });
    Check("all_solved_left");
    xsession::Tell("steps", stepNumber);
}

class ScreenSyncTest : public xsession::XSessionTest {
protected:
    // The help game walked in edition `code`; the session is a child of this process and starts
    // in the edition this process shows.
    void RunTheHelpGame(const char* code)
    {
        SCOPED_TRACE(code);
        CopyTestPlugin("help_game.dll");
        WriteFile("zovaz.ini", "[wintlm]\nquit confirm=1\nHELPGAME player=Tester\n");
        const Edition* shown = edition;
        edition = FindEdition(code);
        ASSERT_NE(edition, nullptr);
        stepNumber = 0;
        Report help = RunSession(WalkTheHelpGame);
        edition = shown;
        EXPECT_EQ(help["game_help_pages"], "9") << "three pages of the game's, six built-in";
        for (const char* prompt : {"exit", "delete", "delete_all"})
            EXPECT_EQ(help[std::string("prompt_help_game_") + prompt + "_prompt"], "1") << prompt;
        ExpectScreenMatchesEverywhere(help, 40);
    }

    // Every step reported no difference; the first one that did is named with where it lies.
    static void ExpectScreenMatchesEverywhere(Report& report, int minimumSteps)
    {
        EXPECT_EQ(report["exit"], "0");
        EXPECT_EQ(report.count("timeout"), 0u);
        EXPECT_GE(std::stoi(report.count("steps") ? report["steps"] : "0"), minimumSteps)
            << "the walk stopped early";
        for (const auto& [name, value] : report) {
            if (name[0] != 'd' || value == "0") continue;
            const std::string where = report["p" + name.substr(1)];
            const long long at = where.empty() ? -1 : std::stoll(where);
            ADD_FAILURE() << "after step " << name.substr(5) << ": " << value
                          << " pixels differ, the first at (" << at % 100000 << ", "
                          << at / 100000 << ")";
            return;
        }
    }
};

TEST_F(ScreenSyncTest, TheWindowShowsTheBackBufferAfterEveryStep)
{
    InstallButtonActions();
    CopyTestPlugin("shell_game.dll");
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=1\nSHELLTEST player=Tester\n");
    Report shell = RunSessionFromTitle(CheckTheTitle, WalkEveryScreen);
    EXPECT_EQ(shell["stale_count"], "1");
    EXPECT_EQ(shell["stale_at"], "700005");
    EXPECT_EQ(shell["mended_count"], "0");
    EXPECT_EQ(shell["solved"], "1");
    for (const char* prompt : {"exit_prompt", "delete_prompt", "delete_all_prompt",
                               "clear_best_prompt"})
        EXPECT_EQ(shell[std::string("prompt_") + prompt], "1") << prompt;
    ExpectScreenMatchesEverywhere(shell, 120);

    CopySamplePlugin();
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\n");
    std::remove("shell_game.dll");
    stepNumber = 0;
    Report sample = RunSession(WalkTheSampleGame);
    ExpectScreenMatchesEverywhere(sample, 6);

    std::remove("quorven.dll");
    CopyTestPlugin("teleporter_game.dll");
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\nRidav AZ player=Tester\n");
    std::vector<StoredSolution> solved;
    for (int level = 1; level < kLevel48; ++level) solved.push_back({level, kStepRight});
    WriteScoreFile("RZTester.tlm", solved);
    stepNumber = 0;
    Report ridav = RunSession(WalkTheTeleporterGame);
    EXPECT_EQ(ridav["part_found"], "1");
    EXPECT_EQ(ridav["teleported"], "1");
    EXPECT_EQ(ridav["all_solved_button"], "1");
    EXPECT_EQ(ridav["all_solved"], "1");
    ExpectScreenMatchesEverywhere(ridav, 13);
}

// The walk through the help game in every edition.
class ScreenSyncEditionTest : public ScreenSyncTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenSyncEditionTest, TheWindowShowsTheBackBufferThroughTheGamesOwnScreens)
{
    RunTheHelpGame(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenSyncEditionTest,
                         ::testing::Values("en", "es", "de", "pt", "fr", "hr", "ru", "hu", "bg", "sv",
                                           "da"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
