#include "x_session.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files/ticks.h"
#include "platform/window/message_box.h"
#include "platform/window/messages.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "engine/level_state.h"
#include "shell/main_loop.h"
#include "shell/screens.h"
#include "shell/startup.h"

namespace xsession {
namespace {

// A session that has not quit by then hangs; it is killed and reported as such.
constexpr int kSessionTimeoutMs = 90000;
// How long a driven change may take to show in the program on a loaded machine.
constexpr int kSettleTimeoutMs = 3000;

int displayNumber = -1;
int reportFd = -1;
void (*titleStep)();

// What the player's input can have changed in the level.
struct Progress {
    int32_t position, moves, steps;
    bool operator==(const Progress&) const = default;
};

Progress CurrentProgress()
{
    return {movePosition, moveCount, stepCount};
}

// A box would wait for an answer that never comes; its text goes to the report instead.
int ReportMessageBox(const MsgBox& box)
{
    std::string line = std::string("message_box ") + box.title + ": " + box.text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = '|';
    line += '\n';
    if (write(reportFd, line.data(), line.size()) != ssize_t(line.size()))
        std::fprintf(stderr, "report lost: %s", line.c_str());
    return box.kind == MsgBoxWarningYesNo ? MsgBoxNo : MsgBoxOk;
}

[[noreturn]] void Session(void (*play)())
{
    MsgBoxSetHook(ReportMessageBox);
    if (!StartWindowSystem()) std::_Exit(3);
    StartProgram(ShowNormal);
    Pump(500);
    if (titleStep) titleStep();
    // The window may not take clicks yet on a loaded machine: click again until the title goes.
    for (int tries = 0; tries < 10 && screen == ScreenTitle; ++tries) {
        ClickClient(320, 240);
        PumpUntil([] { return screen != ScreenTitle; });
    }
    Pump(200);
    play();
    TestSendClose();
    RunMessageLoop();
}

Report ParseReport(const std::string& text)
{
    Report report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t blank = line.find(' ');
        if (blank != std::string::npos) report[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return report;
}

// Reads the child's report until it closes its end or the time is up.
std::string ReadUntilClosed(int fd, bool* timedOut)
{
    std::string text;
    uint32_t deadline = TickCount() + kSessionTimeoutMs;
    *timedOut = false;
    for (;;) {
        int left = int32_t(deadline - TickCount());
        if (left <= 0) {
            *timedOut = true;
            return text;
        }
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, left) <= 0) continue;
        char chunk[512];
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) return text;
        text.append(chunk, size_t(got));
    }
}

// The X server's pixel at a client point, 0x00RRGGBB; and palette entry `index` in that form.
uint32_t ScreenPixel(int clientX, int clientY)
{
    int x, y;
    ClientToScreen(clientX, clientY, &x, &y);
    uint32_t pixel = 0;
    return TestGrabScreen(x, y, 1, 1, &pixel) ? pixel & 0xFFFFFF : 0xFFFFFFFF;
}

uint32_t PaletteOnScreen(int index)
{
    uint32_t bgr = GetPaletteColor(index);
    return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

// A point of a button's face beside its caption, where the face colour shows.
void ButtonFacePoint(int index, int* x, int* y)
{
    const ButtonRecord& b = buttons[index];
    *x = b.x + b.bevel + 2;
    *y = b.y + b.height / 2;
}

}  // namespace

void XSessionTest::SetUp()
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    displayNumber = TestStartXServer();
    if (displayNumber < 0) GTEST_SKIP() << "no X server could be started";
    PlayFolderTest::SetUp();
}

void XSessionTest::TearDown()
{
    if (displayNumber < 0) return;
    PlayFolderTest::TearDown();
    TestStopXServer();
    displayNumber = -1;
}

void XSessionTest::PrepareShellGame(const std::string& settings)
{
    CopyTestPlugin("shell_game.dll");
    WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\nSHELLTEST player=Tester\n" + settings);
}

Report XSessionTest::RunSession(void (*play)())
{
    int channel[2];
    if (pipe(channel) != 0) return {{"exit", "no pipe"}};
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        reportFd = channel[1];
        Session(play);
    }
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return {{"exit", "no fork"}};
    }
    bool timedOut = false;
    Report report = ParseReport(ReadUntilClosed(channel[0], &timedOut));
    close(channel[0]);
    if (timedOut) {
        kill(child, SIGKILL);
        report["timeout"] = "1";
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (report.count("message_box")) ADD_FAILURE() << "the program said " << report["message_box"];
    report["exit"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status))
                                       : "signal " + std::to_string(WTERMSIG(status));
    return report;
}

Report XSessionTest::RunSessionFromTitle(void (*onTitle)(), void (*play)())
{
    titleStep = onTitle;
    Report report = RunSession(play);
    titleStep = nullptr;
    return report;
}

std::vector<uint8_t> XSessionTest::ReadBytes(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool StartWindowSystem()
{
    return TestStartupOnXServer(displayNumber);
}

void Pump(int ms)
{
    for (uint32_t end = TickCount() + uint32_t(ms); int32_t(end - TickCount()) > 0;) {
        TestProcessEvents(20);
        WinMessage message{};
        while (WinPeekMessage(&message)) WinDispatchMessage(&message);
    }
}

void PumpUntil(const std::function<bool()>& done)
{
    for (uint32_t end = TickCount() + kSettleTimeoutMs; !done() && int32_t(end - TickCount()) > 0;)
        Pump(20);
}

void Xdo(const std::string& arguments)
{
    std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
    Pump(150);
}

void ClientToScreen(int clientX, int clientY, int* x, int* y)
{
    *x = clientX;
    *y = clientY;
    WinClientToScreen(x, y);
}

void ClickClient(int clientX, int clientY)
{
    int x, y;
    ClientToScreen(clientX, clientY, &x, &y);
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void ClickButton(int index)
{
    const ButtonRecord& b = buttons[index];
    ClickClient(b.x + b.width / 2, b.y + b.height / 2);
}

void Drag(int col, int row, const char* path)
{
    int x, y;
    ClientToScreen(boardOriginX * windowScale + col * cellSize + cellSize / 2,
                boardOriginY * windowScale + row * cellSize + cellSize / 2, &x, &y);
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    // Every step puts the pointer back in the middle of the drag box, one cell further on; a move
    // a few pixels past that middle reaches the box's edge on the side of the next step.
    constexpr int kPush = 8;
    for (const char* step = path; *step; ++step) {
        int dx = *step == 'L' ? -1 : *step == 'R' ? 1 : 0;
        int dy = *step == 'U' ? -1 : *step == 'D' ? 1 : 0;
        Progress before = CurrentProgress();
        Xdo("mousemove " + std::to_string(x + dx * kPush) + " " + std::to_string(y + dy * kPush));
        // The next push must not meet the pointer before the step has put it back in the middle.
        PumpUntil([&] { return !(CurrentProgress() == before); });
        x += dx * cellSize;
        y += dy * cellSize;
    }
    Xdo("mouseup 1");
}

void PressKey(const char* name)
{
    Progress before = CurrentProgress();
    Xdo(std::string("key ") + name);
    PumpUntil([&] { return !(CurrentProgress() == before); });
    Pump(200);
}

uint64_t BoardAreaHash()
{
    // Away from the board, so that nothing drawn for the pointer's sake shows in the picture.
    int x, y;
    ClientToScreen(statusArea.right - 2, statusArea.bottom - 2, &x, &y);
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
    Pump(300);
    return ClientRectHash(boardArea.left, boardArea.top, boardArea.right, boardArea.bottom);
}

uint64_t ClientRectHash(int left, int top, int right, int bottom)
{
    int x, y;
    ClientToScreen(left, top, &x, &y);
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return 0;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    if (!TestGrabScreen(x, y, w, h, pixels.data())) return 0;
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (uint32_t pixel : pixels) {
        hash ^= pixel;
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t ButtonImageHash(int index)
{
    const ButtonRecord& b = buttons[index];
    return ClientRectHash(b.x, b.y, b.x + b.width, b.y + b.height);
}

int ButtonFaceOnScreen(int index, int enabledColour)
{
    int x, y;
    ButtonFacePoint(index, &x, &y);
    uint32_t pixel = ScreenPixel(x, y);
    return pixel == PaletteOnScreen(enabledColour) ? 1 : pixel == PaletteOnScreen(PalBlack) ? 0 : -1;
}

int ShowsPaletteColour(int clientX, int clientY, int index)
{
    return ScreenPixel(clientX, clientY) == PaletteOnScreen(index);
}

int ClientDifferences(int* firstX, int* firstY)
{
    *firstX = *firstY = -1;
    // Idle: nothing left to handle, and the last paint has had time to reach the server.
    Pump(60);
    WinUpdateNow();
    Pump(40);
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    if (width <= 0 || height <= 0) return -1;
    if (!backBuffer || CvWidth(backBuffer) != width || CvHeight(backBuffer) != height) {
        *firstX = *firstY = 0;
        return width * height;
    }
    int x, y;
    ClientToScreen(0, 0, &x, &y);
    std::vector<uint32_t> shown(size_t(width) * size_t(height));
    if (!TestGrabScreen(x, y, width, height, shown.data())) return -1;
    const uint32_t* held = CvPixels(backBuffer);
    const int stride = CvStride(backBuffer);
    int count = 0;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            if (((shown[size_t(row) * size_t(width) + size_t(col)] ^ held[row * stride + col]) &
                 0xFFFFFF) == 0)
                continue;
            if (count++ == 0) *firstX = col, *firstY = row;
        }
    return count;
}

void Tell(const char* name, long long value)
{
    char line[128];
    int length = std::snprintf(line, sizeof line, "%s %lld\n", name, value);
    if (length > 0 && write(reportFd, line, size_t(length)) != length)
        std::fprintf(stderr, "report lost: %s", line);
}

}  // namespace xsession
