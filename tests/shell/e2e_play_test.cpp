#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/level_state.h"
#include "platform/files/ticks.h"
#include "platform/window/messages.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "render/cell_geometry.h"
#include "render/view_areas.h"
#include "shell/main_loop.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "play_folder.h"

// The program on an X server of its own, played with the pointer through xdotool as a user
// would: the title left with a click, a piece dragged cell by cell. The program runs in a child
// process, reports what it shows on its error stream and quits through the close box.

namespace {

int displayNumber = -1;

// Lets the X events arrive and handles them as the main loop would, for about `ms`, or until
// `done` holds: a busy machine may deliver late, and a later move must not overtake a step.
void Pump(int ms, bool (*done)() = nullptr)
{
    for (uint32_t end = TickCount() + uint32_t(ms); int32_t(end - TickCount()) > 0;) {
        TestProcessEvents(20);
        WinMessage message{};
        while (WinPeekMessage(&message)) WinDispatchMessage(&message);
        if (done && done()) return;
    }
}

void Xdo(const char* format, int x, int y, bool (*done)() = nullptr)
{
    char command[160];
    std::snprintf(command, sizeof command, format, x, y);
    if (std::system(command) != 0) std::fprintf(stderr, "xdotool failed: %s\n", command);
    Pump(done ? 3000 : 150, done);
}

bool IsOnTheBoard() { return screen == ScreenMain; }

int32_t stepsBefore;
bool HasStepped() { return stepCount > stepsBefore; }

// Screen point of the middle of board cell (col, row).
void CellOnScreen(int col, int row, int* x, int* y)
{
    *x = boardOriginX * windowScale + col * cellSize + cellSize / 2;
    *y = boardOriginY * windowScale + row * cellSize + cellSize / 2;
    WinClientToScreen(x, y);
}

void StartOnTheServer()
{
    char display[16];
    std::snprintf(display, sizeof display, ":%d", displayNumber);
    WinStartup("xcb", display);
    StartProgram(ShowNormal);
    Pump(500);
    int x = 320, y = 240;
    WinClientToScreen(&x, &y);
    Xdo("xdotool mousemove %d %d click 1", x, y, IsOnTheBoard);
    std::fprintf(stderr, "screen %d\n", int(screen));
}

// Presses on cell (col, row) and drags to the right by `cells` cells, one edge of the drag box
// at a time: every step puts the pointer back in the middle of the box, one cell further on.
void DragRight(int col, int row, int cells)
{
    int x, y;
    CellOnScreen(col, row, &x, &y);
    Xdo("xdotool mousemove %d %d mousedown 1", x, y);
    for (int i = 0; i < cells; ++i) {
        stepsBefore = stepCount;
        Xdo("xdotool mousemove %d %d", x + i * cellSize + 8, y, HasStepped);
    }
    Xdo("xdotool mouseup 1", 0, 0);
}

[[noreturn]] void QuitThroughTheCloseBox()
{
    TestSendClose();
    RunMessageLoop();
}

[[noreturn]] void SolveTheSlideLevel()
{
    StartOnTheServer();
    DragRight(0, 0, 3);
    std::fprintf(stderr, "solved %d in %d moves and %d steps\n", levelSolved, moveCount, stepCount);
    QuitThroughTheCloseBox();
}

// The status box as the X server shows it.
std::vector<uint32_t> GrabStatusBox()
{
    int x = statusArea.left, y = statusArea.top;
    WinClientToScreen(&x, &y);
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
    DragRight(2, 12, 1);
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

class EndToEndTest : public PlayFolderTest {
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
