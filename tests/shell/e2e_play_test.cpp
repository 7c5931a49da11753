#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/level_state.h"
#include "platform/window/testing/test_driver.h"
#include "render/view_areas.h"
#include "shell/main_loop.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "x_session.h"

// The program on an X server of its own, played with the pointer through xdotool as a user
// would: the title left with a click, a piece dragged cell by cell. The program runs in a child
// process, reports what it shows on its error stream and quits through the close box.

namespace {

using xsession::Pump;

bool IsOnTheBoard() { return screen == ScreenMain; }

void StartOnTheServer()
{
    xsession::StartWindowSystem();
    StartProgram(ShowNormal);
    Pump(500);
    xsession::ClickClient(320, 240);
    xsession::PumpUntil(IsOnTheBoard);
    std::fprintf(stderr, "screen %d\n", int(screen));
}

[[noreturn]] void QuitThroughTheCloseBox()
{
    TestSendClose();
    RunMessageLoop();
}

[[noreturn]] void SolveTheSlideLevel()
{
    StartOnTheServer();
    xsession::Drag(0, 0, "RRR");
    std::fprintf(stderr, "solved %d in %d moves and %d steps\n", levelSolved, moveCount, stepCount);
    QuitThroughTheCloseBox();
}

// The status box as the X server shows it.
std::vector<uint32_t> GrabStatusBox()
{
    int x, y;
    xsession::ClientToScreen(statusArea.left, statusArea.top, &x, &y);
    int w = statusArea.right - statusArea.left, h = statusArea.bottom - statusArea.top;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    if (!TestGrabScreen(x, y, w, h, pixels.data())) pixels.clear();
    return pixels;
}

// The same box as the program drew it.
std::vector<uint32_t> RenderedStatusBox()
{
    int cw = windowArea.right, ch = windowArea.bottom;
    std::vector<uint32_t> client(size_t(cw) * size_t(ch));
    std::vector<uint32_t> box;
    if (!TestRenderClient(client.data(), cw, ch)) return box;
    for (int y = statusArea.top; y < statusArea.bottom; ++y)
        for (int x = statusArea.left; x < statusArea.right; ++x)
            box.push_back(client[size_t(y) * size_t(cw) + size_t(x)]);
    return box;
}

// The sample level's plus-shaped master piece, whose middle is at column 2, row 12, has room to
// its right.
[[noreturn]] void MoveTheSamplePiece()
{
    StartOnTheServer();
    std::vector<uint32_t> before = GrabStatusBox();
    xsession::Drag(2, 12, "R");
    // The server shows the new picture once the paint has reached it.
    std::vector<uint32_t> after = GrabStatusBox();
    for (int tries = 0; tries < 30 && after != RenderedStatusBox(); ++tries) {
        Pump(100);
        after = GrabStatusBox();
    }
    std::fprintf(stderr, "moves %d, status changed %d, shows what was drawn %d\n", moveCount,
                 int(!after.empty() && after != before), int(after == RenderedStatusBox()));
    QuitThroughTheCloseBox();
}

class EndToEndTest : public xsession::XSessionTest {};

TEST_F(EndToEndTest, TheTestLevelIsSolvedByDraggingItsPieceCellByCell)
{
    CopyTestPlugin("shell_game.dll");
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\nSHELLTEST player=Tester\n");
    EXPECT_EXIT(SolveTheSlideLevel(), ::testing::ExitedWithCode(0),
                "screen 0\nsolved 1 in 1 moves and 3 steps\n$");
    EXPECT_TRUE(std::filesystem::exists("STTester.tlm")) << "the solution is stored";
}

TEST_F(EndToEndTest, ADragOnTheSampleLevelMovesAPieceAndTheMoveCounterShowsIt)
{
    CopySamplePlugin();
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\n");
    EXPECT_EXIT(MoveTheSamplePiece(), ::testing::ExitedWithCode(0),
                "screen 0\nmoves 1, status changed 1, shows what was drawn 1\n$");
}

}  // namespace
