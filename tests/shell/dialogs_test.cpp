/*
 * Drives the Setup and About dialogs through the test window driver as a user would and checks
 * what they store, then measures every dialog's controls and captions in each edition. The fixture
 * enters level 0, installs a hook that runs `dialogAction` whenever a dialog is shown, and saves
 * every setting a test may change; TearDown restores them. A test sets `dialogAction`, or calls
 * RunSetup, before opening a dialog. The action must end the dialog, by clicking a closing control
 * or by calling DlgEnd, for the opening call to return.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/players.h"
#include "games/records.h"
#include "games/settings.h"
#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/about_dialog.h"
#include "shell/menu_commands.h"
#include "shell/setup_dialog.h"
#include "shell/setup_template.h"
#include "texts/texts.h"
#include "dialog_runs.h"
#include "input_fixture.h"

// The Setup and About dialogs driven as a user would, and every dialog's captions measured
// against their controls.

namespace {

using namespace setup;

// Control ids used directly, alongside the ones the setup namespace provides.
enum : int {
    IdBlackBackground = 1013,
    IdDrawControls = 1014,
    IdAboutText = 1024,
};

// What the test does in the dialog once it is shown; it ends the dialog itself.
std::function<void(Dialog*)> dialogAction;

// Installed as the dialog-shown hook. It does nothing while no action is set.
void RunDialogAction(Dialog* dialog)
{
    if (dialogAction) dialogAction(dialog);
}

class DialogsTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        EnterLevel(0);
        TestOnDialogShown(RunDialogAction);
        // The snapshot is taken after entering the level and covers every setting these tests
        // write.
        saved_ = {replayDelay, fastForward, mouseSens, masterColor, normalColor, quitConfirm,
                  blackBackground, drawControls};
    }
    void TearDown() override
    {
        TestOnDialogShown(nullptr);
        dialogAction = nullptr;
        replayDelay = saved_.replayDelay;
        fastForward = saved_.fastForward;
        mouseSens = saved_.mouseSens;
        masterColor = saved_.masterColor;
        normalColor = saved_.normalColor;
        quitConfirm = saved_.quitConfirm;
        blackBackground = saved_.blackBackground;
        drawControls = saved_.drawControls;
        // After the raw values are put back, the replay settings are clamped again and the piece
        // brush is recreated, so state derived from them matches the restored values.
        ClampReplaySettings();
        RecreateNormalPieceBrush();
        // The player goes back to Tester, number 0, whatever a test selected.
        std::snprintf(playerName, sizeof playerName, "Tester");
        playerNumber = 0;
    }

    // Setup opened through the SET UP button, with `action` run in it before `closer` is clicked.
    static void RunSetup(const std::function<void(Dialog*)>& action, int closer = IdOk)
    {
        // The dialog runs to its end inside onClick, so whatever Ok stored can be checked as soon
        // as RunSetup returns.
        dialogAction = [&](Dialog* dialog) {
            action(dialog);
            TestClickItem(dialog, closer);
        };
        buttons[BtnSetUp].onClick();
    }

    static void SetField(Dialog* dialog, int id, const char* text) { DlgSetItemText(dialog, id, text); }

    struct Saved {
        uint32_t replayDelay, fastForward;
        uint8_t mouseSens, masterColor;
        uint32_t normalColor;
        uint8_t quitConfirm, blackBackground, drawControls;
    } saved_{};
};

TEST_F(DialogsTest, ReplayValuesAreClampedAndSetTheRepeatOfTheReplayButtons)
{
    // Delays below 10 become 10 and delays above 500 become 500; fast-forward below 2 becomes 2.
    // The fast button repeats at the delay divided by fast-forward, never below 1: 10 / 2 = 5, 500
    // / 2 = 250, 100 / 5 = 20, and 10 / 4000000000 gives 0, raised to 1.
    struct Case {
        const char *delay, *fast;
        uint32_t storedDelay, storedFast;
        int fastRepeat;
    } cases[] = {
        {"5", "0", 10, 2, 5},
        {"600", "2", 500, 2, 250},
        {"100", "5", 100, 5, 20},
        {"10", "4000000000", 10, 4000000000u, 1},  // never a repeat of 0, which would fire once
        {"", "x", 10, 2, 5},                        // no number counts as 0
    };
    for (const Case& c : cases) {
        RunSetup([&](Dialog* dialog) {
            SetField(dialog, IdReplayDelay, c.delay);
            SetField(dialog, IdFastForward, c.fast);
        });
        EXPECT_EQ(replayDelay, c.storedDelay) << c.delay;
        EXPECT_EQ(fastForward, c.storedFast) << c.fast;
        EXPECT_EQ(buttons[BtnReplayFast].repeatMs, c.fastRepeat) << c.delay << " / " << c.fast;
        // The undo and other replay buttons repeat at the stored delay itself.
        for (int b : {BtnUndoStep, BtnUndoMove, BtnReplayStepBack, BtnReplayStepForward,
                      BtnReplayMoveBack, BtnReplayMoveForward, BtnReplayRewind})
            EXPECT_EQ(buttons[b].repeatMs, c.storedDelay) << "button " << b;
    }
}

TEST_F(DialogsTest, TheMouseFieldOffersZeroToNineAndKeepsOneByte)
{
    struct Case {
        const char* field;
        int sens;
    } cases[] = {{"5", 5}, {"0", 10}, {"9", 1}, {"12", 1}, {"255", 1}, {"256", 10}};
    for (const Case& c : cases) {
        RunSetup([&](Dialog* dialog) { SetField(dialog, IdMouseSpeed, c.field); });
        EXPECT_EQ(mouseSens, c.sens) << c.field;
    }
    mouseSens = 3;
    std::string shown;
    RunSetup([&](Dialog* dialog) {
        char text[16];
        DlgGetItemText(dialog, IdMouseSpeed, text, sizeof text);
        shown = text;
    });
    // The field shows the reverse mapping, so a stored 3 shows as 7.
    EXPECT_EQ(shown, "7");
}

TEST_F(DialogsTest, StoredValuesOutsideTheChoicesShowAsTheDialogSaysAndSurviveOk)
{
    struct Case {
        uint8_t master;
        uint32_t normal;
        uint8_t quit;
        int masterShown, normalShown, quitShown;
        uint8_t masterAfter;
        uint32_t normalAfter;
        uint8_t quitAfter;
    } cases[] = {
        {9, 0x607F90, 2, 1, 1, 2, 9, 0x607F90, 2},
        {7, 0x123456, 0, 3, -1, 0, 14, 0x123456, 0},  // unknown colours: Pink, and kept
        {14, 0x007F7F, 7, 3, 2, -1, 14, 0x007F7F, 255},  // no quit selection stores 255
    };
    for (const Case& c : cases) {
        masterColor = c.master;
        normalColor = c.normal;
        quitConfirm = c.quit;
        // -2 marks a selection never read, which keeps it apart from -1, which means no selection.
        int master = -2, normal = -2, quit = -2;
        RunSetup([&](Dialog* dialog) {
            master = DlgGetListSelection(dialog, IdMasterColor);
            normal = DlgGetListSelection(dialog, IdNormalColor);
            quit = DlgGetListSelection(dialog, IdQuitConfirm);
        });
        EXPECT_EQ(master, c.masterShown) << int(c.master);
        EXPECT_EQ(normal, c.normalShown) << std::hex << c.normal;
        EXPECT_EQ(quit, c.quitShown) << int(c.quit);
        EXPECT_EQ(masterColor, c.masterAfter);
        EXPECT_EQ(normalColor, c.normalAfter);
        EXPECT_EQ(quitConfirm, c.quitAfter);
    }
}

TEST_F(DialogsTest, OkRedrawsTheBoardAtOnceAndCancelChangesNothing)
{
    const int s = windowScale;
    // Points are scaled by windowScale. The key-strip point must show the normal piece colour
    // while controls are drawn.
    auto keyStripPixel = [s] { return CvGetPixel(backBuffer, 13 * s, 173 * s); };
    auto boardPixel = [s] { return CvGetPixel(backBuffer, boardArea.right - 3 * s, boardArea.bottom - 3 * s); };
    drawControls = 1;
    blackBackground = 0;
    RedrawBoardArea(0);
    ASSERT_EQ(keyStripPixel(), normalPieceBrush.color) << "the key strip shows";

    // Cancel discards the unchecked boxes, so both settings and the key strip stay as they were.
    RunSetup([](Dialog* dialog) {
        DlgSetCheck(dialog, IdDrawControls, false);
        DlgSetCheck(dialog, IdBlackBackground, true);
    }, IdCancel);
    EXPECT_EQ(drawControls, 1);
    EXPECT_EQ(blackBackground, 0);
    EXPECT_EQ(keyStripPixel(), normalPieceBrush.color);

    // Ok must repaint at once, with no further redraw call: the key strip point and a point 3
    // units inside the board's bottom-right corner both turn black. List item 1 of the normal
    // colour is 0x607F90, and the brush follows it.
    RunSetup([](Dialog* dialog) {
        DlgSetCheck(dialog, IdDrawControls, false);
        DlgSetCheck(dialog, IdBlackBackground, true);
        DlgSelectListItem(dialog, IdNormalColor, 1);
    });
    EXPECT_EQ(drawControls, 0);
    EXPECT_EQ(blackBackground, 1);
    EXPECT_EQ(keyStripPixel(), GetPaletteColor(PalBlack)) << "the key strip is gone";
    EXPECT_EQ(boardPixel(), GetPaletteColor(PalBlack));
    EXPECT_EQ(normalColor, 0x607F90u);
    EXPECT_EQ(normalPieceBrush.color, 0x607F90u) << "the pieces' brush follows the colour";
}

TEST_F(DialogsTest, ThePlayerChangesOnOkOnlyAndNoSelectionKeepsIt)
{
    // Creates a saved-board file for Alice, so that she appears in the player list with a board of
    // level 1. The file is removed at the end.
    std::ofstream("STAlice.t 1", std::ios::binary) << '\x56' << '\x02';
    auto pickAlice = [](Dialog* dialog) {
        // Alice sorts before Tester among the free names.
        DlgSelectListItem(dialog, IdPlayerList, 0);
    };
    RunSetup(pickAlice, IdCancel);
    EXPECT_STREQ(playerName, "Tester");
    // Ok with no selection keeps the current player, whose load button stays disabled.
    RunSetup([](Dialog* dialog) { DlgSelectListItem(dialog, IdPlayerList, -1); });
    EXPECT_STREQ(playerName, "Tester") << "no selection selects nobody";
    EXPECT_EQ(buttons[BtnLoadBoard].state, Disabled);
    RunSetup(pickAlice);
    EXPECT_STREQ(playerName, "Alice");
    EXPECT_EQ(buttons[BtnLoadBoard].state, Enabled) << "Alice has a saved board of level 1";
    std::remove("STAlice.t 1");
}

TEST_F(DialogsTest, AboutShowsItsTextAndAnyCommandEndsIt)
{
    std::string text;
    // The text is read before Ok ends the dialog.
    dialogAction = [&](Dialog* dialog) {
        char buffer[1024];
        DlgGetItemText(dialog, IdAboutText, buffer, sizeof buffer);
        text = buffer;
        TestClickItem(dialog, IdOk);
    };
    ShowAboutDialog();
    EXPECT_EQ(text, edition->dialogs.aboutText);
}

TEST_F(DialogsTest, TheWindowMenuOpensNoDialogWhileTheEngineWaits)
{
    int shown = 0;
    dialogAction = [&](Dialog* dialog) {
        ++shown;
        DlgEnd(dialog, 0);
    };
    // The engine's wait is swapped for one that issues menu commands while it waits, then put
    // back. Neither command may open a dialog during the wait, but the same command afterwards
    // opens About once.
    auto* wait = upcalls.waitWithMessages;
    upcalls.waitWithMessages = [](uint32_t) {
        HandleMenuCommand(CommandAbout);
        HandleMenuCommand(CommandEditRecords);
        return 0;
    };
    UpWaitWithMessages(0);
    upcalls.waitWithMessages = wait;
    EXPECT_EQ(shown, 0);
    HandleMenuCommand(CommandAbout);
    EXPECT_EQ(shown, 1) << "once the wait is over";
}

// The English edition keeps the templates' own measures.
TEST_F(DialogsTest, TheEnglishSetupAndAboutKeepTheirTemplates)
{
    // Each row gives a template's own size and one control's position and size, in dialog units.
    struct Case {
        const DlgTemplate* dialogTemplate;
        int width, height;
        int id, x, y, controlWidth, controlHeight;
    } cases[] = {
        {SetupTemplate(), 258, 165, IdOk, 73, 144, 50, 14},
        {SetupTemplate(), 258, 165, IdCancel, 133, 144, 50, 14},
        {SetupTemplate(), 258, 165, IdPlayerList, 55, 7, 196, 98},
        {SetupTemplate(), 258, 165, IdNormalColor, 71, 45, 52, 53},
        {SetupTemplate(), 258, 165, IdMouseSpeed, 71, 121, 21, 12},
        {SetupTemplate(), 258, 165, 1010, 135, 40, 90, 10},
        {SetupTemplate(), 258, 165, 1020, 7, 123, 60, 8},
        {AboutTemplate(), 186, 102, IdAboutText, 7, 7, 165, 73},
        {AboutTemplate(), 186, 102, IdOk, 68, 81, 50, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dialogTemplate->width, c.width);
        EXPECT_EQ(c.dialogTemplate->height, c.height);
        const DlgControl* found = nullptr;
        // If ids repeat, `found` keeps the last control with that id.
        for (int i = 0; i < c.dialogTemplate->controlCount; ++i)
            if (c.dialogTemplate->controls[i].id == c.id) found = &c.dialogTemplate->controls[i];
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->x, c.x) << c.id;
        EXPECT_EQ(found->y, c.y) << c.id;
        EXPECT_EQ(found->width, c.controlWidth) << c.id;
        EXPECT_EQ(found->height, c.controlHeight) << c.id;
    }
}

// No two controls share room; a drop-down list counts with its closed height.
void ExpectNoControlsOverlap(const DlgTemplate& dialog, const std::string& name)
{
    // A drop-down counts as 12 units tall whatever its template height, which includes the open
    // list. For example, the normal colour list at y 45 with height 53 ends at 57 for this check.
    auto bottom = [](const DlgControl& c) { return c.y + (c.kind == DlgDropDown ? 12 : c.height); };
    for (int i = 0; i < dialog.controlCount; ++i) {
        for (int j = i + 1; j < dialog.controlCount; ++j) {
            const DlgControl &a = dialog.controls[i], &b = dialog.controls[j];
            // Two rectangles are apart when one ends at or before the other begins on either axis;
            // sharing an edge counts as apart.
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || bottom(a) <= b.y || bottom(b) <= a.y;
            EXPECT_TRUE(apart) << name << ": controls " << a.id << " and " << b.id;
        }
    }
}

// Each caption of every dialog of every edition fits its control in the face that stands in for
// the templates' font: at its full size, or at the smallest size the dialog may set it in (a
// quarter smaller) at the least. The dialogs stay within the widest measures they may take.
TEST_F(DialogsTest, EveryCaptionOfEveryDialogFitsItsControl)
{
    // Counts the measured controls, so that a run in which the callback never fires fails instead
    // of passing empty.
    int measured = 0;
    ForEveryDialogOfEveryEdition([&](const char* code, const DialogRun& run, const DlgTemplate& laidOut,
                                     Dialog* dialog) {
        const std::string name = std::string(code) + " " + run.name;
        EXPECT_LE(laidOut.width, run.maxWidth) << name;
        EXPECT_LE(laidOut.height, run.maxHeight) << name;
        ExpectNoControlsOverlap(laidOut, name);
        for (int i = 0; i < laidOut.controlCount; ++i) {
            const DlgControl& control = laidOut.controls[i];
            // Every control must end within the width of the laid-out dialog.
            EXPECT_LE(control.x + control.width, laidOut.width) << name << " control " << control.id;
            char caption[1024];
            DlgGetItemText(dialog, control.id, caption, sizeof caption);
            // Any positive overflow fails. The caption is read only to appear in the failure
            // message.
            EXPECT_LE(DlgGetItemTextOverflow(dialog, control.id), 0)
                << name << " control " << control.id << " \"" << caption << "\"";
            ++measured;
        }
    });
    EXPECT_GT(measured, 0);
}

}  // namespace
