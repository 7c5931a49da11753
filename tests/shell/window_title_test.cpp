#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/window/testing/test_driver.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "x_session.h"

namespace {

// The window as the X server shows it: found by its title with xdotool, then closed through its
// frame's close box.
[[noreturn]] void StartOnTheServerThenClose()
{
    xsession::StartWindowSystem();
    StartProgram(ShowNormal);
    TestProcessEvents(500);
    int found = std::system("xdotool search --onlyvisible --name '^QUORVEN$' >/dev/null");
    std::fprintf(stderr, "titled window %s\n", found == 0 ? "found" : "missing");
    TestSendClose();
    RunMessageLoop();
}

class WindowTitleTest : public xsession::XSessionTest {};

TEST_F(WindowTitleTest, TheSampleGameNamesTheWindowAndTheCloseBoxQuits)
{
    CopySamplePlugin();
    EXPECT_EXIT(StartOnTheServerThenClose(), ::testing::ExitedWithCode(0), "titled window found\n$");
}

}  // namespace
