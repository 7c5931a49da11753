/*
 * Runs four scenarios against the real program on the test's X server: answering the quit prompt,
 * deleting a saved board and then closing while asked, the "sometimes" quit setting, and Setup,
 * About and the window menu. Before each RunSession the test writes zovaz.ini with a quit-confirm
 * value of 0, 1 or 2. Each scenario records results with Tell under a name, and the test checks
 * the resulting Report map afterwards. A scenario that ends with Tell("still_running") expects the
 * program to have quit before reaching it, so that key must be absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "games/game_list.h"
#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/testing/test_driver.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "texts/texts.h"
#include "x_session.h"

// Quitting, the delete prompt, Setup and About in the real window, as a user meets them: each
// session is one run of the program on the test's X server.

namespace {

using xsession::ClickButton;
using xsession::Pump;
using xsession::PumpUntil;
using xsession::Report;
using xsession::Tell;

// Showing needs the box and YES enabled, while gone needs all three hidden, so a half-drawn prompt
// counts as neither.
bool PromptShowing() { return buttons[BtnPromptBox].state == Enabled && buttons[BtnYes].state == Enabled; }

bool PromptGone()
{
    return buttons[BtnPromptBox].state == Hidden && buttons[BtnYes].state == Hidden &&
           buttons[BtnNo].state == Hidden;
}

void TellPrompt(const char* name)
{
    // The state is recorded after pumping, so a prompt that never came is reported as 0.
    PumpUntil(PromptShowing);
    Tell(name, PromptShowing());
}

void ClickExitAndTellPrompt(const char* name)
{
    ClickButton(BtnExit);
    TellPrompt(name);
}

// What the X server shows at a client point, 0x00RRGGBB.
uint32_t ScreenPixel(int clientX, int clientY)
{
    int x, y;
    xsession::ClientToScreen(clientX, clientY, &x, &y);
    uint32_t pixel = 0;
    // A failed grab returns 0xFFFFFFFF, which no masked pixel can equal, so a failure never reads
    // as black (0).
    return TestGrabScreen(x, y, 1, 1, &pixel) ? pixel & 0xFFFFFF : 0xFFFFFFFF;
}

void RightClick()
{
    int x, y;
    // The point is 20 pixels inside the board area's bottom-right corner, and "click 3" is the
    // right button.
    xsession::ClientToScreen(boardArea.right - 20, boardArea.bottom - 20, &x, &y);
    xsession::Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 3");
}

// EXIT asks; NO gives back the screen as it was; YES quits.
void AnswerTheQuitPrompt()
{
    // The board area is hashed before the prompt, so "restored" can compare the screen after NO.
    uint64_t before = xsession::BoardAreaHash();
    ClickExitAndTellPrompt("asked");
    Tell("caption", std::strcmp(buttons[BtnPromptBox].text, edition->prompts.reallyQuit) == 0);
    Tell("drawn", xsession::BoardAreaHash() != before);
    ClickButton(BtnNo);
    PumpUntil(PromptGone);
    Tell("closed", PromptGone());
    Tell("restored", xsession::BoardAreaHash() == before);
    ClickExitAndTellPrompt("asked_again");
    ClickButton(BtnYes);
    // YES should end the program within this pump, so the Tell below is reached only if it did
    // not.
    Pump(2000);
    Tell("still_running", 1);
}

// Shift+D deletes the saved board; the close box then answers the quit prompt that is up.
void DeleteTheSavedBoardThenCloseWhileAsked()
{
    // One step to the right gives a board worth saving, stored for level 1 as "STTester.t 1".
    xsession::Drag(0, 0, "R");
    ClickButton(BtnSaveBoard);
    Tell("saved", std::filesystem::exists("STTester.t 1"));
    xsession::Xdo("key shift+d");
    TellPrompt("delete_asked");
    ClickButton(BtnYes);
    PumpUntil(PromptGone);
    Tell("board_file", std::filesystem::exists("STTester.t 1"));
    Tell("load_face", xsession::ButtonFaceOnScreen(BtnLoadBoard, PalDarkBlue));
    ClickExitAndTellPrompt("quit_asked");
    // The session ends with the close box.
}

// "Sometimes": moves to lose ask, a solved level does not.
void QuitSometimes()
{
    xsession::Drag(0, 0, "R");
    ClickExitAndTellPrompt("asked_with_moves");
    ClickButton(BtnNo);
    PumpUntil(PromptGone);
    // Two more steps solve the level, and with quit confirmation at 2 EXIT then quits without
    // asking.
    xsession::Drag(1, 0, "RR");
    Tell("solved", levelSolved);
    ClickButton(BtnExit);
    Pump(2000);
    Tell("still_running", 1);
}

enum DialogStep { NoDialog, SetupStep, AboutStep };
// These tell ActInDialog which dialog is expected, and count the dialogs shown so far.
DialogStep expectedDialog;
int dialogsSeen;

void ActInDialog(Dialog* dialog)
{
    ++dialogsSeen;
    if (expectedDialog == SetupStep) {
        TestClickItem(dialog, 1013);  // Black background
    } else if (expectedDialog == AboutStep) {
        char text[1024];
        DlgGetItemText(dialog, 1024, text, sizeof text);
        Tell("about_text", std::strcmp(text, edition->dialogs.aboutText) == 0);
    }
    // Every shown dialog is ended with a click on item 1, whichever step it was.
    TestClickItem(dialog, 1);
}

// SET UP turns the background black; About opens from the window menu; the menu's Close quits.
void SetUpAboutAndCloseFromTheMenu()
{
    TestOnDialogShown(ActInDialog);
    // A point 3 pixels inside the board's bottom-right corner shows the background, which must
    // become 0 (black).
    const int x = boardArea.right - 3, y = boardArea.bottom - 3;
    expectedDialog = SetupStep;
    ClickButton(BtnSetUp);
    PumpUntil([&] { return ScreenPixel(x, y) == 0; });
    Tell("black", ScreenPixel(x, y) == 0);

    expectedDialog = AboutStep;
    // The count is taken first, so the wait below ends on the About dialog and not an earlier one.
    int seen = dialogsSeen;
    // The command is set before the right-click, so the window menu the click opens picks About.
    TestChooseNextMenuCommand(CommandAbout);
    RightClick();
    PumpUntil([&] { return dialogsSeen > seen; });
    Tell("about_closed", dialogsSeen == seen + 1);

    TestChooseNextMenuCommand(kSysCommandClose);
    RightClick();
    Pump(2000);
    Tell("still_running", 1);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

bool HasKey(const std::vector<std::string>& lines, const std::string& key)
{
    // rfind(key, 0) == 0 is a prefix test, so "window pos=" matches whatever position follows.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(key, 0) == 0; });
}

class QuitAndSetupTest : public xsession::XSessionTest {
protected:
    void UseQuitConfirm(int value)
    {
        // Each session reads this file at start, so the value chosen here sets how EXIT asks: 1
        // always asks, 2 asks only with moves to lose, and 0 is used for the Setup session.
        WriteFile("zovaz.ini", "[wintlm]\nquit confirm=" + std::to_string(value) +
                                   "\nSHELLTEST player=Tester\n");
    }
};

TEST_F(QuitAndSetupTest, QuittingDeletingAndTheDialogsInTheRealWindow)
{
    InstallButtonActions();
    CopyTestPlugin("shell_game.dll");

    UseQuitConfirm(1);
    Report quit = RunSession(AnswerTheQuitPrompt);
    EXPECT_EQ(quit["exit"], "0");
    EXPECT_EQ(quit["asked"], "1") << "EXIT shows \"Really quit?\"";
    EXPECT_EQ(quit["caption"], "1");
    EXPECT_EQ(quit["drawn"], "1") << "the prompt is on the screen";
    EXPECT_EQ(quit["closed"], "1");
    EXPECT_EQ(quit["restored"], "1") << "NO gives back the board as it was";
    EXPECT_EQ(quit["asked_again"], "1");
    EXPECT_EQ(quit.count("still_running"), 0u) << "YES quits";
    // The settings file is read after the session has ended, so it holds what quitting wrote.
    EXPECT_TRUE(HasKey(ReadLines("zovaz.ini"), "window pos=")) << "quitting writes the settings";

    UseQuitConfirm(1);
    Report del = RunSession(DeleteTheSavedBoardThenCloseWhileAsked);
    EXPECT_EQ(del["saved"], "1");
    EXPECT_EQ(del["delete_asked"], "1");
    EXPECT_EQ(del["board_file"], "0") << "YES deletes the saved board";
    EXPECT_EQ(del["load_face"], "0") << "LOAD BOARD is disabled";
    EXPECT_EQ(del["quit_asked"], "1");
    EXPECT_EQ(del.count("timeout"), 0u) << "the close box while the prompt is up quits";
    EXPECT_EQ(del["exit"], "0");

    UseQuitConfirm(2);
    Report sometimes = RunSession(QuitSometimes);
    EXPECT_EQ(sometimes["asked_with_moves"], "1");
    EXPECT_EQ(sometimes["solved"], "1");
    EXPECT_EQ(sometimes.count("still_running"), 0u) << "a solved level quits at once";
    EXPECT_EQ(sometimes["exit"], "0");

    UseQuitConfirm(0);
    Report setup = RunSession(SetUpAboutAndCloseFromTheMenu);
    EXPECT_EQ(setup["black"], "1") << "Setup's black background shows at once";
    EXPECT_EQ(setup["about_text"], "1");
    EXPECT_EQ(setup["about_closed"], "1");
    EXPECT_EQ(setup.count("still_running"), 0u) << "Close in the window menu quits";
    EXPECT_EQ(setup["exit"], "0");
    EXPECT_TRUE(HasLine(ReadLines("zovaz.ini"), "zarn mode=1")) << "Setup's change is kept at quit";
}

}  // namespace
