// Every dialog of every edition in a real X window, measured in the face the dialog really uses:
// each label, check box caption, button caption and list entry shows in full, no smaller than the
// English edition sets the same control.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "dialog_runs.h"
#include "input_fixture.h"

namespace {

int display = -1;

class DialogsX11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display = TestStartXServer();
        if (display < 0) return;
        ASSERT_TRUE(TestStartupOnXServer(display));
        StartShellGame();
    }
    static void TearDownTestSuite()
    {
        if (display >= 0) TestStopXServer();
    }
    void SetUp() override
    {
        if (display < 0) GTEST_SKIP() << "no Xvfb to start";
    }
};

TEST_F(DialogsX11Test, EveryTextOfEveryDialogShowsInFull)
{
    ASSERT_STREQ(TestWindowSystemName(), "xcb");
    // The English edition comes first; its sizes are what the templates were made for.
    std::map<std::pair<std::string, int>, double> englishSize;
    int looked = 0;
    ForEveryDialogOfEveryEdition([&](const char* code, const DialogRun& run, const DlgTemplate& laidOut,
                                     Dialog* dialog) {
        for (int i = 0; i < laidOut.controlCount; ++i) {
            const int id = laidOut.controls[i].id;
            char text[1024];
            DlgGetItemText(dialog, id, text, sizeof text);
            const std::string where = std::string(code) + " " + run.name + " control " + std::to_string(id) +
                                      " \"" + text + "\"";
            const char* why = "";
            EXPECT_TRUE(TestItemShowsInFull(dialog, id, &why)) << where << ": " << why;
            const double size = TestItemPointSize(dialog, id);
            auto [english, first] = englishSize.try_emplace({run.name, id}, size);
            EXPECT_GE(size, english->second) << where << ": set smaller than in the English edition";
            ++looked;
        }
    });
    EXPECT_GT(looked, 0);
}

}  // namespace
