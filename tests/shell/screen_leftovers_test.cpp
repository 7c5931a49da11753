#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/view_areas.h"
#include "shell/input_press.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "back_buffer_pixels.h"
#include "input_fixture.h"

// Leaving a screen that covers the board redraws the board area only. A game whose texts are too
// long for the board area (a title text, an info text, the all-solved text, a help page's label,
// level names in the scoreboard's second column) must not leave their ends beside or on the panel:
// the main screen after each visit is the main screen drawn afresh, at scale 1 and at scale 2 with
// the design area centred away from the client's corner.

namespace {

void ClickButton(int index)
{
    const ButtonRecord& b = buttons[index];
    HandleLeftButtonDown(b.x + b.width / 2, b.y + b.height / 2);
}

void ClickBoard()
{
    HandleLeftButtonDown(boardArea.right / 2, boardArea.bottom / 2);
}

// The bounds of the pixels of the window that differ, or "none".
std::string DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    const int width = windowArea.right;
    int left = width, top = windowArea.bottom, right = -1, bottom = -1;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) continue;
        const int x = int(i % size_t(width)), y = int(i / size_t(width));
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    if (right < 0) return a.size() == b.size() ? "none" : "the size";
    return "(" + std::to_string(left) + ", " + std::to_string(top) + ")-(" +
           std::to_string(right) + ", " + std::to_string(bottom) + ")";
}

struct Case {
    const char* name;
    ScreenType shown;  // the screen `open` brings up
    void (*open)();
    void (*leave)();
};

const Case cases[] = {
    {"info", ScreenInfo, [] { ClickButton(BtnInfo); }, ClickBoard},
    {"title", ScreenTitle, [] {
         screen = ScreenTitle;
         RedrawCurrentScreen();
     }, ClickBoard},
    {"all levels solved", ScreenAllSolved, ShowAllSolvedScreen, ClickBoard},
    {"help", -1, [] { ClickButton(BtnHelp); }, [] { ClickButton(BtnHelpQuit); }},
    {"scoreboard", ScreenFirstScoreboard, [] { ClickButton(BtnScoreboard); },
     [] { ClickButton(BtnScoreQuit); }},
};

struct Client {
    int width, height;
};
const Client clients[] = {{640, 480}, {1300, 1000}};

class ScreenLeftoversTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        StartProgramInFolder({"wide_game.dll"}, "WIDEGAME player=Tester\n");
    }
    void TearDown() override { Resize(640, 480); }

    static void Resize(int width, int height)
    {
        ASSERT_TRUE(ResizeBackBuffer(width, height));
        LayoutWindow(width, height);
    }
};

TEST_F(ScreenLeftoversTest, TheMainScreenAfterEachScreenIsTheMainScreenDrawnAfresh)
{
    for (const Client& client : clients) {
        Resize(client.width, client.height);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << client.width << " x "
                                            << client.height);
            EnterLevel(0);
            RedrawCurrentScreen();
            const std::vector<uint32_t> fresh = BackBufferRows(0, windowArea.bottom);
            c.open();
            ASSERT_EQ(screen, c.shown);
            c.leave();
            ASSERT_EQ(screen, ScreenMain);
            EXPECT_EQ(DifferingPixels(BackBufferRows(0, windowArea.bottom), fresh), "none");
        }
    }
}

}  // namespace
