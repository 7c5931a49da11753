// Message boxes shown for real and answered by clicking their buttons.

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_EQ(MsgBoxShow({c.kind, "Error", "Really?", "OK", "&Yes", "&No"}), c.answer);
    }
}

// The title, the text and the captions of the kind's buttons are the caller's, in the edition's
// code page; the captions of the other kind's buttons show nowhere.
TEST(MessageBoxTest, EveryWordOnTheBoxIsTheCallers)
{
    OpenTestWindow();
    // Spanish in 1252: e acute, the euro sign, i acute.
    const MsgBox error{MsgBoxErrorOk, "Erreur", "Caf\xE9 \x80 5", "Aceptar", "&S\xED", "&No"};
    TestAnswerNextMessageBox(MsgBoxOk);
    EXPECT_EQ(MsgBoxShow(error), MsgBoxOk);
    EXPECT_STREQ(TestLastMessageBoxText(), "Erreur: Caf\xE9 \x80 5");
    EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxOk), "Aceptar");
    EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxYes), "");

    const MsgBox question{MsgBoxWarningYesNo, "Fehler", "Nochmal?", "OK", "&Ja", "&Nein"};
    for (int click : {int(MsgBoxYes), int(MsgBoxNo)}) {
        TestAnswerNextMessageBox(click);
        EXPECT_EQ(MsgBoxShow(question), click);
        EXPECT_STREQ(TestLastMessageBoxText(), "Fehler: Nochmal?");
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxYes), "&Ja");
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxNo), "&Nein");
        EXPECT_STREQ(TestLastMessageBoxButton(MsgBoxOk), "");
    }
}

MsgBox hooked;

int HookAnswer(const MsgBox& box)
{
    hooked = box;
    return MsgBoxYes;
}

TEST(MessageBoxTest, AHookAnswersWithoutShowingAnythingAndIsGivenEveryWord)
{
    MsgBoxSetHook(HookAnswer);
    const MsgBox box{MsgBoxWarningYesNo, "Error", "x", "OK", "&Yes", "&No"};
    EXPECT_EQ(MsgBoxShow(box), MsgBoxYes);
    MsgBoxSetHook(nullptr);
    EXPECT_EQ(hooked.kind, box.kind);
    for (auto field : {&MsgBox::title, &MsgBox::text, &MsgBox::ok, &MsgBox::yes, &MsgBox::no})
        EXPECT_EQ(hooked.*field, box.*field);
}

}  // namespace
