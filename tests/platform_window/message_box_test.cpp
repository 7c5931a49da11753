// Message boxes shown for real and answered by clicking their buttons.

#include <gtest/gtest.h>

#include "platform/window/message_box.h"
#include "platform/window/testing/test_driver.h"
#include "tests/platform_window/test_window.h"

namespace {

TEST(MessageBoxTest, TheClickedButtonIsTheAnswer)
{
    OpenTestWindow();
    struct Case {
        MsgBoxKind kind;
        int click, answer;
    };
    const Case cases[] = {
        {MsgBoxWarningYesNo, MsgBoxYes, MsgBoxYes},
        {MsgBoxWarningYesNo, MsgBoxNo, MsgBoxNo},
        {MsgBoxErrorOk, MsgBoxOk, MsgBoxOk},
    };
    for (const Case& c : cases) {
        TestAnswerNextMessageBox(c.click);
        EXPECT_EQ(MsgBoxShow("Really?", "Error", c.kind), c.answer);
    }
}

TEST(MessageBoxTest, TextsCrossInTheEditionsCodePage)
{
    OpenTestWindow();
    TestAnswerNextMessageBox(MsgBoxOk);
    MsgBoxShow("Caf\xE9 \x80 5", "Erreur", MsgBoxErrorOk);  // e acute and the euro sign of 1252
    EXPECT_STREQ(TestLastMessageBoxText(), "Erreur: Caf\xE9 \x80 5");
}

int HookAnswer(const char*, const char*, MsgBoxKind)
{
    return MsgBoxYes;
}

TEST(MessageBoxTest, AHookAnswersWithoutShowingAnything)
{
    MsgBoxSetHook(HookAnswer);
    EXPECT_EQ(MsgBoxShow("x", "Error", MsgBoxWarningYesNo), MsgBoxYes);
    MsgBoxSetHook(nullptr);
}

}  // namespace
