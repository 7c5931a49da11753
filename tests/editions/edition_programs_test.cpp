// The eleven programs themselves, each started in a play folder with the sample plug-in on one X
// server shared by all: each shows its own "Press left button" box on the title screen, leaves the
// title with a click and quits through its EXIT button.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/game_load.h"
#include "games/player.h"
#include "platform/files/ticks.h"
#include "platform/window/testing/test_driver.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/view_areas.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "tests/render/drawing_fixture.h"
#include "tests/render/sample_game.h"
#include "texts/texts.h"

extern char** environ;

namespace {

// Switch on once the in-window "Really quit?" prompt is drawn: each program then asks before it
// quits, and the test answers YES.
constexpr bool kQuitThroughThePrompt = true;

constexpr int kWaitMs = 15000;

struct Geometry {
    long window = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

std::string Run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (size_t got = std::fread(chunk, 1, sizeof chunk, pipe))
            out.append(chunk, got);
        pclose(pipe);
    }
    return out;
}

// The program's window once it is mapped, found by its process id.
Geometry FindWindow(pid_t pid)
{
    Geometry g;
    for (uint32_t end = TickCount() + kWaitMs; int32_t(end - TickCount()) > 0;) {
        std::string ids = Run("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null");
        if (!ids.empty()) {
            g.window = std::strtol(ids.c_str(), nullptr, 10);
            std::string shell = Run("xdotool getwindowgeometry --shell " + std::to_string(g.window));
            std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &g.x, &g.y, &g.width,
                        &g.height);
            if (g.width > 0)
                return g;
        }
        usleep(100000);
    }
    return g;
}

// A rectangle of the X server's picture, 0x00RRGGBB.
std::vector<uint32_t> Grab(int x, int y, int w, int h)
{
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    TestProcessEvents(20);
    if (!TestGrabScreen(x, y, w, h, pixels.data()))
        pixels.clear();
    return pixels;
}

// The same rectangle of the back buffer, as the server shows it.
std::vector<uint32_t> Drawn(int x, int y, int w, int h)
{
    std::vector<uint32_t> pixels;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            uint32_t bgr = PixelAt(col, row);
            pixels.push_back((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF));
        }
    }
    return pixels;
}

bool Exited(pid_t pid, int* status)
{
    for (uint32_t end = TickCount() + kWaitMs; int32_t(end - TickCount()) > 0;) {
        if (waitpid(pid, status, WNOHANG) == pid)
            return true;
        usleep(50000);
    }
    return false;
}

class EditionPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
        display_ = TestStartXServer();
        if (display_ < 0)
            GTEST_SKIP() << "no X server could be started";
        ASSERT_TRUE(TestStartupOnXServer(display_));
        setenv("DISPLAY", (":" + std::to_string(display_)).c_str(), 1);
        folder_ = std::filesystem::temp_directory_path() /
                  ("zovaz_editions_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(std::filesystem::path(ZOVAZ_PLAY_DIR) / "quorven.dll",
                                   folder_ / "quorven.dll");
        std::ofstream(folder_ / "zovaz.ini")
            << "[wintlm]\nquit confirm=" << (kQuitThroughThePrompt ? 1 : 0) << "\n";
    }
    void TearDown() override
    {
        if (display_ < 0)
            return;
        std::filesystem::remove_all(folder_);
        TestStopXServer();
    }

    // Starts a program of the play folder in the test's folder on the test's server.
    pid_t Start(const std::string& program)
    {
        std::string path = std::string(ZOVAZ_PLAY_DIR) + "/" + program;
        std::string display = "DISPLAY=:" + std::to_string(display_);
        std::vector<std::string> env = {display, "QT_QPA_PLATFORM=xcb", "HOME=" + folder_.string(),
                                        "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<char*> argv = {path.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
        pid_t pid = -1;
        if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    int display_ = -1;
    std::filesystem::path folder_;
};

// What the program of `e` draws on its title screen for a client of w x h, in the back buffer.
void DrawTitleAsTheProgram(const Edition* e, int w, int h)
{
    edition = e;
    StartDrawingForTest(w, h);
    LoadFontBitmaps();
    ComputeWindowLayout(w, h);
    gameData = const_cast<GameData*>(LoadSampleGame());
    std::snprintf(playerName, sizeof playerName, "%s", e->player.placeholder);
    playerNumber = 0;
    screen = ScreenTitle;
    DrawTitleScreen();
}

void Click(const Geometry& g, int clientX, int clientY)
{
    std::system(("xdotool mousemove " + std::to_string(g.x + clientX) + " " + std::to_string(g.y + clientY) +
                 " click 1")
                    .c_str());
}

TEST_F(EditionPrograms, EachStartsShowsItsOwnTitleLeavesItAndQuits)
{
    ASSERT_NE(LoadSampleGame(), nullptr);
    for (int i = 0; i < editionProgramCount; ++i) {
        const std::string code = editionPrograms[i].code;
        const Edition* e = editionPrograms[i].edition;
        SCOPED_TRACE(code);
        pid_t pid = Start(code == "en" ? "wintlm" : "wintlm-" + code);
        ASSERT_GT(pid, 0);
        Geometry g = FindWindow(pid);
        ASSERT_GT(g.width, 0) << "no window";

        // The box "Press left button" of the title screen, in the edition's words and width.
        DrawTitleAsTheProgram(e, g.width, g.height);
        const int s = windowScale;
        const int length = int(std::strlen(e->status.pressLeftButton));
        const int boxWidth = length > 27 ? 16 * (length + 1) + 1 : 451;
        const int bx = originX + (25 - (boxWidth - 451) / 2) * s, by = originY + 385 * s;
        const std::vector<uint32_t> box = Drawn(bx, by, boxWidth * s, 41 * s);
        std::vector<uint32_t> shown;
        for (uint32_t end = TickCount() + kWaitMs; int32_t(end - TickCount()) > 0 && shown != box;) {
            usleep(100000);
            shown = Grab(g.x + bx, g.y + by, boxWidth * s, 41 * s);
        }
        EXPECT_TRUE(shown == box) << "the title screen's box is not the edition's";

        // A click leaves the title: the box gives way to the board.
        for (int tries = 0; tries < 20 && shown == box; ++tries) {
            Click(g, g.width / 2, g.height / 2);
            usleep(300000);
            shown = Grab(g.x + bx, g.y + by, boxWidth * s, 41 * s);
        }
        EXPECT_NE(shown, box) << "still on the title";

        // EXIT, and YES when the program asks.
        InitButtonTable();
        ComputeWindowLayout(g.width, g.height);
        Click(g, buttons[BtnExit].x + buttons[BtnExit].width / 2, buttons[BtnExit].y + buttons[BtnExit].height / 2);
        if (kQuitThroughThePrompt) {
            usleep(500000);
            Click(g, buttons[BtnYes].x + buttons[BtnYes].width / 2, buttons[BtnYes].y + buttons[BtnYes].height / 2);
        }
        int status = 0;
        bool exited = Exited(pid, &status);
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(exited && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "did not quit";
    }
    edition = &editionEnglish;
    LoadFontBitmaps();
    InitButtonTable();
    gameData = nullptr;
}

}  // namespace
