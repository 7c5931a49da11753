#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "play_folder.h"

namespace {

int displayNumber = -1;

// The window as the X server shows it: found by its title with xdotool, then closed through its
// frame's close box.
[[noreturn]] void StartOnTheServerThenClose()
{
    char display[16];
    std::snprintf(display, sizeof display, ":%d", displayNumber);
    WinStartup("xcb", display);
    StartProgram(ShowNormal);
    TestProcessEvents(500);
    int found = std::system("xdotool search --onlyvisible --name '^QUORVEN$' >/dev/null");
    std::fprintf(stderr, "titled window %s\n", found == 0 ? "found" : "missing");
    TestSendClose();
    RunMessageLoop();
}

class WindowTitleTest : public PlayFolderTest {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        displayNumber = TestStartXServer();
        if (displayNumber < 0) GTEST_SKIP() << "no X server could be started";
        PlayFolderTest::SetUp();
    }
    void TearDown() override
    {
        if (displayNumber < 0) return;
        PlayFolderTest::TearDown();
        TestStopXServer();
    }
};

TEST_F(WindowTitleTest, TheSampleGameNamesTheWindowAndTheCloseBoxQuits)
{
    CopySamplePlugin();
    EXPECT_EXIT(StartOnTheServerThenClose(), ::testing::ExitedWithCode(0), "titled window found\n$");
}

}  // namespace
