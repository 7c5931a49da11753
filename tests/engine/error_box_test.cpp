// The error box, the reallocation that asks instead of failing, and dialog centring.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/error_box.h"
#include "platform/window/dialog.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "texts/texts.h"

namespace {

// One shown box, copied into strings so it outlives the pointers the caller passed.
struct Box {
    MsgBoxKind kind;
    std::string title, text, ok, yes, no;
};

// Boxes in the order they were shown, filled by RecordBox.
std::vector<Box> boxes;
// The button RecordBox reports as pressed.
int answerWith = MsgBoxYes;
// The number of FailingRealloc calls still to fail before real reallocation takes over.
int failuresLeft;
// Every size asked of FailingRealloc, including the failed ones.
std::vector<size_t> requested;

std::string Copy(const char* text)
{
    // A null text is recorded as "<null>" so a missing caption stays distinct from an empty one.
    return text ? text : "<null>";
}

int RecordBox(const MsgBox& box)
{
    boxes.push_back({box.kind, Copy(box.title), Copy(box.text), Copy(box.ok), Copy(box.yes), Copy(box.no)});
    return answerWith;
}

// Fails while failuresLeft is positive, returning null without touching the block; after that it
// reallocates for real.
void* FailingRealloc(void* block, size_t size)
{
    requested.push_back(size);
    if (failuresLeft > 0) {
        failuresLeft--;
        return nullptr;
    }
    return std::realloc(block, size);
}

// SetUp installs the recording hook; TearDown removes both hooks so that later tests get real
// boxes and real reallocation. Each test sets answerWith and failuresLeft itself.
class ErrorBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        requested.clear();
        MsgBoxSetHook(RecordBox);
    }
    void TearDown() override
    {
        MsgBoxSetHook(nullptr);
        SetReallocFunction(nullptr);
    }
};

// Both boxes take every word from the edition: the error title, the question, the captions.
TEST_F(ErrorBoxTest, BothBoxesSpeakTheEditionOnShow)
{
    SetReallocFunction(FailingRealloc);
    answerWith = MsgBoxYes;
    for (int e = 0; e < editionProgramCount; ++e) {
        const Edition& shown = *editionPrograms[e].edition;
        edition = &shown;
        boxes.clear();
        ShowError("Unable to load game dll");
        failuresLeft = 1;
        // One failure answered Yes makes exactly one retry question, and the retry succeeds.
        std::free(ReallocOrQuit(nullptr, 16));
        // Restored only after both boxes are shown, so the recorded strings prove the texts were
        // read when the box was shown.
        edition = &editionEnglish;
        const DialogTexts& words = shown.dialogs;
        const char* title = shown.messages.errorTitle;
        const Box expected[] = {
            {MsgBoxErrorOk, title, "Unable to load game dll", words.ok, words.yes, words.no},
            {MsgBoxWarningYesNo, title, shown.messages.allocationFailed, words.ok, words.yes, words.no},
        };
        ASSERT_EQ(boxes.size(), 2u) << editionPrograms[e].code;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::string(editionPrograms[e].code) + (i ? " retry question" : " error box"));
            EXPECT_EQ(boxes[i].kind, expected[i].kind);
            EXPECT_EQ(boxes[i].title, expected[i].title);
            EXPECT_EQ(boxes[i].text, expected[i].text);
            EXPECT_EQ(boxes[i].ok, expected[i].ok);
            EXPECT_EQ(boxes[i].yes, expected[i].yes);
            EXPECT_EQ(boxes[i].no, expected[i].no);
        }
    }
}

TEST_F(ErrorBoxTest, ReallocationKeepsTheContentsAndAsksNothing)
{
    char* block = static_cast<char*>(ReallocOrQuit(nullptr, 4));
    std::memcpy(block, "abc", 4);
    block = static_cast<char*>(ReallocOrQuit(block, 1 << 20));
    EXPECT_STREQ(block, "abc");
    // A request for zero bytes still returns a block that must be freed.
    block = static_cast<char*>(ReallocOrQuit(block, 0));
    EXPECT_NE(block, nullptr);
    std::free(block);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ErrorBoxTest, AFailureAnsweredYesRetriesTheSameRequest)
{
    SetReallocFunction(FailingRealloc);
    failuresLeft = 2;
    answerWith = MsgBoxYes;
    void* block = ReallocOrQuit(nullptr, 1000);
    ASSERT_NE(block, nullptr);
    std::free(block);
    // The retried request keeps its size: the first call and the two retries each ask for 1000.
    EXPECT_EQ(requested, (std::vector<size_t>{1000, 1000, 1000}));
    ASSERT_EQ(boxes.size(), 2u);
    // The wording of the English edition, which the earlier test restores as the current edition.
    EXPECT_EQ(boxes[0].text, "Memory allocation failed\nPress yes to retry or no to quit and lose data.");
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].kind, MsgBoxWarningYesNo);
}

TEST_F(ErrorBoxTest, AFailureAnsweredOtherwiseEndsTheProcessWithMinusOne)
{
    // The statement runs in a child process; its exit code 255 is the -1 passed to exit, truncated
    // to eight bits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int answer : {int(MsgBoxNo), int(MsgBoxOk)}) {
        // The hook, the answer and one armed failure are all set inside the statement, so the
        // process that dies has them.
        EXPECT_EXIT(
            {
                MsgBoxSetHook(RecordBox);
                answerWith = answer;
                SetReallocFunction(FailingRealloc);
                failuresLeft = 1;
                ReallocOrQuit(nullptr, 64);
            },
            ::testing::ExitedWithCode(255), "");
    }
}

// Filled by CentreOnInit and read after DlgRun returns.
WinRect mainFrame;
WinRect centred;

// Centres the dialog at init, records its frame, then ends it so DlgRun returns without input.
void CentreOnInit(Dialog* dialog, DlgEvent event, int)
{
    if (event != DlgInit)
        return;
    CenterDialog(dialog);
    centred = DlgGetFrameRect(dialog);
    DlgEnd(dialog, 0);
}

TEST_F(ErrorBoxTest, CenterDialogCentresEvenADialogLargerThanTheMainWindow)
{
    WinCreateWindow(-31, 17, 120, 90, false);
    mainFrame = WinGetFrameRect();
    // Width 50 fits inside the main window; width 400 is wider than it.
    for (int width : {50, 400}) {
        const DlgTemplate dialogTemplate{"Centred", width, width / 2, "MS Sans Serif", 8, nullptr, 0};
        DlgRun(&dialogTemplate, CentreOnInit);
        int w = centred.right - centred.left, h = centred.bottom - centred.top;
        // Integer halving of the summed edges. Were the frame -31..89, a 400-wide dialog would get
        // left (58 - 400) / 2 = -171.
        EXPECT_EQ(centred.left, (mainFrame.left + mainFrame.right - w) / 2);
        EXPECT_EQ(centred.top, (mainFrame.top + mainFrame.bottom - h) / 2);
        // The two centres differ by at most the one pixel that halving loses.
        EXPECT_LT(std::abs((centred.left + centred.right) - (mainFrame.left + mainFrame.right)), 2);
    }
    EXPECT_LT(centred.left, mainFrame.left);  // the large one reaches beyond the main window
}

}  // namespace
