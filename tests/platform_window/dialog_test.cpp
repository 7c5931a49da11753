// Dialogs from templates: layout in dialog units, controls by id, the keys that become commands,
// the edit-field filters and controls copied at run time.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "shell/setup_template.h"

namespace {

using setup::setupControls;
// The numbers 258 and 165 are the dialog's size in dialog units. The template's controls are the
// shared setup controls, counted with `std::size`.
const DlgTemplate setupTemplate{nullptr, 258, 165, "MS Sans Serif", 8, setupControls,
                                int(std::size(setupControls))};

// Rounds half up for non-negative input. For example, `Round(10, 6, 4)` is (60 + 2) / 4 = 15,
// where plain division gives 62 / 4 without the bias.
int Round(int value, int numerator, int denominator)
{
    return (value * numerator + denominator / 2) / denominator;
}

// These are shared by every test through `TestProc`, and `SetUp` clears them, so each test starts
// with no recorded commands and no handlers.
std::vector<int> commands;
void (*onInit)(Dialog*);
void (*onCommand)(Dialog*, int id);

// The init event only runs `onInit` and is never recorded. Every other event appends its id before
// calling `onCommand`, so `commands` keeps the order in which commands arrived.
void TestProc(Dialog* dialog, DlgEvent event, int id)
{
    if (event == DlgInit) {
        if (onInit)
            onInit(dialog);
        return;
    }
    commands.push_back(id);
    if (onCommand)
        onCommand(dialog, id);
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        commands.clear();
        onInit = nullptr;
        onCommand = nullptr;
        // Drops any shown-callback left by an earlier test.
        TestOnDialogShown(nullptr);
    }
};

TEST_F(DialogTest, TheSetupTemplateLaysOutInDialogUnitsOfItsFont)
{
    // A horizontal dialog unit is `baseX / 4` pixels and a vertical one `baseY / 8`. For example,
    // x = 7 with `baseX` = 6 gives `Round(7, 6, 4)` = (42 + 2) / 4 = 11 pixels.
    onInit = [](Dialog* dialog) {
        int baseX = 0, baseY = 0;
        DlgGetBaseUnits(dialog, &baseX, &baseY);
        EXPECT_GE(baseX, 4);
        EXPECT_LE(baseX, 12);
        EXPECT_GE(baseY, 8);
        EXPECT_LE(baseY, 24);
        for (const DlgControl& c : setupControls) {
            SCOPED_TRACE(c.id);
            WinRect r = DlgGetItemRect(dialog, c.id);
            EXPECT_EQ(r.left, Round(c.x, baseX, 4));
            EXPECT_EQ(r.top, Round(c.y, baseY, 8));
            EXPECT_EQ(r.right - r.left, Round(c.width, baseX, 4));
            if (c.kind != DlgDropDown)  // a closed list is as high as its font needs
                EXPECT_EQ(r.bottom - r.top, Round(c.height, baseY, 8));
        }
        WinRect frame = DlgGetFrameRect(dialog);
        // The frame includes borders and caption, so it may only be wider than the client width
        // the template asks for.
        EXPECT_GE(frame.right - frame.left, Round(258, baseX, 4));
        // Ending from inside init makes `DlgRun` return 7 without any input.
        DlgEnd(dialog, 7);
    };
    EXPECT_EQ(DlgRun(&setupTemplate, TestProc), 7);
}

TEST_F(DialogTest, ControlsAnswerByIdAndOkReadsWhatTheUserChanged)
{
    onInit = [](Dialog* dialog) {
        DlgSetTitle(dialog, "Setup");
        DlgSetItemText(dialog, 1018, "Replay delay (ms)");
        for (const char* name : {"Red", "Gray", "Blue", "Pink"})
            DlgAddListItem(dialog, 1005, name);
        DlgSelectListItem(dialog, 1005, 2);
        for (const char* name : {"Never", "Always", "Sometimes"})
            DlgAddListItem(dialog, 1022, name);
        DlgSelectListItem(dialog, 1022, 3);  // a stored value none of the entries stands for
        DlgSetCheck(dialog, 1009, true);
        DlgSetItemText(dialog, 1006, "100");
        DlgEnableItem(dialog, 2, false);
    };
    // The shown-callback runs after init has filled the controls, and plays the user's part.
    TestOnDialogShown([](Dialog* dialog) {
        TestClickItem(dialog, 1010);  // checks it
        TestClickItem(dialog, 1009);  // unchecks it
        TestClickItem(dialog, 2);     // disabled: no command
        TestTypeIntoItem(dialog, 1007, "1x2");
        TestClickItem(dialog, 1);
    });
    onCommand = [](Dialog* dialog, int id) {
        if (id != 1)
            return;
        char text[32];
        // The count excludes the terminator: "Replay delay (ms)" is 17 characters.
        EXPECT_EQ(DlgGetItemText(dialog, 1018, text, sizeof text), 17);
        EXPECT_STREQ(text, "Replay delay (ms)");
        // A 7-byte buffer holds 6 characters and the terminator, and the count reports what was
        // copied.
        EXPECT_EQ(DlgGetItemText(dialog, 1018, text, 7), 6);  // bounded by the buffer
        EXPECT_STREQ(text, "Replay");
        EXPECT_EQ(DlgGetListSelection(dialog, 1005), 2);
        // Selecting index 3 in a three-entry list leaves nothing selected.
        EXPECT_EQ(DlgGetListSelection(dialog, 1022), -1);
        EXPECT_EQ(DlgGetListSelection(dialog, 1023), -1);
        EXPECT_FALSE(DlgGetCheck(dialog, 1009));
        EXPECT_TRUE(DlgGetCheck(dialog, 1010));
        bool valid = false;
        EXPECT_EQ(DlgGetItemUnsigned(dialog, 1006, &valid), 100u);
        EXPECT_TRUE(valid);
        EXPECT_EQ(DlgGetItemUnsigned(dialog, 1007, &valid), 12u);  // the letter was refused
        // Field 1008 was never given text, so it reads as 0 and invalid.
        EXPECT_EQ(DlgGetItemUnsigned(dialog, 1008, &valid), 0u);
        EXPECT_FALSE(valid);
        // An id the dialog does not have yields zero length.
        EXPECT_EQ(DlgGetItemText(dialog, 4242, text, sizeof text), 0);
        DlgEnd(dialog, 1);
    };
    EXPECT_EQ(DlgRun(&setupTemplate, TestProc), 1);
    // Clicking the disabled Cancel produced no entry, and the order follows the clicks.
    EXPECT_EQ(commands, (std::vector<int>{1010, 1009, 1}));
}

TEST_F(DialogTest, NumbersAreReadAsUnsignedDecimalOrRefused)
{
    struct Case {
        const char* text;
        unsigned value;
        bool valid;
    };
    // Surrounding spaces are accepted, and 4294967295 is the largest 32-bit value. One more
    // overflows and is refused, as are signs, trailing letters, overlong input and empty text;
    // each refusal reads as 0.
    static const Case cases[] = {
        {"", 0, false},          {"0", 0, true},           {" 42 ", 42, true},
        {"4294967295", 4294967295u, true}, {"4294967296", 0, false}, {"12x", 0, false},
        {"-1", 0, false},        {"99999999999999999999", 0, false},
    };
    onInit = [](Dialog* dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            DlgSetItemText(dialog, 1006, c.text);  // set by the program: no filter applies
            // Starting from the opposite of the expected flag proves `DlgGetItemUnsigned` wrote
            // it.
            bool valid = !c.valid;
            EXPECT_EQ(DlgGetItemUnsigned(dialog, 1006, &valid), c.value);
            EXPECT_EQ(valid, c.valid);
        }
        DlgEnd(dialog, 0);
    };
    DlgRun(&setupTemplate, TestProc);
}

// The New Player dialog: no Cancel button, so Escape and the close box must not end it.
const DlgControl newPlayerControls[] = {
    {1003, DlgEdit, 7, 18, 88, 12, DlgNoScroll, nullptr},
    {1002, DlgButton, 7, 37, 87, 14, 0, nullptr},
    {1, DlgDefaultButton, 100, 37, 50, 14, 0, nullptr},
    {2, DlgStatic, 7, 6, 143, 8, 0, nullptr},
};
const DlgTemplate newPlayerTemplate{nullptr, 157, 58, "MS Sans Serif", 8, newPlayerControls, 4};

TEST_F(DialogTest, EscapeIsCommandTwoAndReturnTheDefaultButtonNeitherEndsByItself)
{
    // With focus in the edit field, Return goes to the default button 1.
    onInit = [](Dialog* dialog) { DlgFocusItem(dialog, 1003); };
    TestOnDialogShown([](Dialog* dialog) {
        TestSendDialogKey(dialog, "Esc");
        TestTypeIntoItem(dialog, 1003, "Ann");
        TestSendDialogKey(dialog, "Return");
    });
    onCommand = [](Dialog* dialog, int id) {
        if (id == 1)
            DlgEnd(dialog, 5);
    };
    EXPECT_EQ(DlgRun(&newPlayerTemplate, TestProc), 5);
    // Escape produced command 2, but only command 1 ends the dialog here, so the run continued
    // until Return.
    EXPECT_EQ(commands, (std::vector<int>{2, 1}));
}

TEST_F(DialogTest, AFieldWithoutScrollingStopsTakingTextWhereItIsFull)
{
    TestOnDialogShown([](Dialog* dialog) {
        // The field has `DlgNoScroll`, so only as many characters as fit are kept, more than 3 and
        // fewer than 200.
        TestTypeIntoItem(dialog, 1003, std::string(200, 'W').c_str());
        char text[256];
        int length = DlgGetItemText(dialog, 1003, text, sizeof text);
        EXPECT_GT(length, 3);
        EXPECT_LT(length, 200);
        DlgEnd(dialog, 0);
    });
    EXPECT_EQ(DlgRun(&newPlayerTemplate, TestProc), 0);
}

// The Edit Records dialog: one label and field in the template, the rest copied at run time.
const DlgControl recordControls[] = {
    {1, DlgDefaultButton, 83, 216, 50, 14, 0, nullptr},
    {2, DlgButton, 143, 216, 50, 14, 0, nullptr},
    {1000, DlgStatic, 7, 8, 64, 8, DlgAlignRight, nullptr},
    {1001, DlgEdit, 74, 6, 20, 12, DlgDigitsOnly, nullptr},
};
const DlgTemplate recordsTemplate{nullptr, 277, 237, "MS Sans Serif", 8, recordControls, 4};

TEST_F(DialogTest, CopiedControlsKeepTheSourceSizeAndFiltersAtTheirOffset)
{
    onInit = [](Dialog* dialog) {
        int bx = 0, by = 0;
        DlgGetSystemBaseUnits(&bx, &by);
        for (int i = 1; i < 48; i++) {
            // Copy `i` goes to column `i / 16` and row `i % 16`. Slot 0 is the template's own
            // pair, so 47 copies fill three columns of 16. For example, i = 17 is column 1, row 1.
            int dx = (i / 16) * 133 * bx / 8, dy = (i % 16) * 20 * by / 16;
            DlgCopyControl(dialog, 1000, 1000 + 2 * i, dx, dy, "LEVEL");
            DlgCopyControl(dialog, 1001, 1001 + 2 * i, dx, dy, "120");
        }
        DlgCopyControl(dialog, 1001, 1003, 0, 0, "taken");  // the id exists: nothing happens
        WinRect source = DlgGetItemRect(dialog, 1001);
        // Copy 47 sits in column 2, row 15, which gives the offsets checked below.
        WinRect last = DlgGetItemRect(dialog, 1001 + 2 * 47);
        EXPECT_EQ(last.right - last.left, source.right - source.left);
        EXPECT_EQ(last.bottom - last.top, source.bottom - source.top);
        EXPECT_EQ(last.left - source.left, 2 * 133 * bx / 8);
        EXPECT_EQ(last.top - source.top, 15 * 20 * by / 16);
        // Neighbouring pairs do not overlap, across or down.
        WinRect below = DlgGetItemRect(dialog, 1003);
        // Id 1032 is copy 16, the top of the second column.
        WinRect beside = DlgGetItemRect(dialog, 1000 + 2 * 16);
        EXPECT_GE(below.top, source.bottom);
        EXPECT_GE(beside.left, source.right);
        WinRect frame = DlgGetFrameRect(dialog);
        EXPECT_LE(last.right, frame.right - frame.left);
        char text[16];
        DlgGetItemText(dialog, 1003, text, sizeof text);
        // Copy 1 kept "120", so the second copy onto the existing id 1003 changed nothing.
        EXPECT_STREQ(text, "120");
    };
    TestOnDialogShown([](Dialog* dialog) {
        // Copy 30 carries the source's `DlgDigitsOnly` filter, so the "x" is dropped and the "7"
        // follows "120", giving 1207.
        TestTypeIntoItem(dialog, 1001 + 2 * 30, "x7");
        bool valid = false;
        EXPECT_EQ(DlgGetItemUnsigned(dialog, 1001 + 2 * 30, &valid), 1207u);
        TestClickItem(dialog, 2);
    });
    // Cancel (2) ends with 0, any other command with 1.
    onCommand = [](Dialog* dialog, int id) { DlgEnd(dialog, id == 2 ? 0 : 1); };
    EXPECT_EQ(DlgRun(&recordsTemplate, TestProc), 0);
}

}  // namespace
