#include <gtest/gtest.h>

#include <set>

#include "engine/level_state.h"
#include "render/buttons.h"
#include "shell/button_actions.h"
#include "shell/screens.h"
#include "x_session.h"

// HELP and INFO in the real window: every help page reached with "next" and left again with
// "prev", "quit help" and a click on the info screen back to the same board.

namespace {

using xsession::Report;
using xsession::Tell;

constexpr int kMaxPages = 12;

void BrowseHelpAndInfo()
{
    xsession::Drag(0, 0, "R");
    const uint64_t board = xsession::BoardAreaHash();
    Tell("moves", moveCount);

    xsession::ClickButton(BtnHelp);
    Tell("first_page", -screen);
    std::set<uint64_t> pictures{xsession::BoardAreaHash()};
    for (int i = 0; i < kMaxPages && buttons[BtnHelpNext].state == Enabled; ++i) {
        xsession::ClickButton(BtnHelpNext);
        pictures.insert(xsession::BoardAreaHash());
    }
    Tell("last_page", -screen);
    Tell("pictures", int64_t(pictures.size()));
    for (int i = 0; i < kMaxPages && buttons[BtnHelpPrev].state == Enabled; ++i)
        xsession::ClickButton(BtnHelpPrev);
    Tell("back_to_page", -screen);

    xsession::ClickButton(BtnHelpQuit);
    Tell("after_help", screen);
    Tell("board_after_help", xsession::BoardAreaHash() == board);
    // Where the replay panel's step back lies, hidden: it must not undo the step.
    xsession::ClickButton(BtnReplayStepBack);
    Tell("moves_after_help", moveCount);

    xsession::ClickButton(BtnInfo);
    Tell("info", screen);
    Tell("info_shown", xsession::BoardAreaHash() != board);
    xsession::ClickClient(200, 200);
    Tell("after_info", screen);
    Tell("board_after_info", xsession::BoardAreaHash() == board);
}

class HelpInfoWindowTest : public xsession::XSessionTest {};

TEST_F(HelpInfoWindowTest, HelpStepsThroughEveryPageAndInfoReturnsOnAClick)
{
    PrepareShellGame();
    Report r = RunSession(BrowseHelpAndInfo);
    ASSERT_EQ(r["exit"], "0");
    ASSERT_EQ(r["moves"], "1");
    EXPECT_EQ(r["first_page"], "1");
    EXPECT_EQ(r["last_page"], "6") << "a game without help pages shows the six built-in ones";
    EXPECT_EQ(r["pictures"], "6") << "each page looks different";
    EXPECT_EQ(r["back_to_page"], "1");
    EXPECT_EQ(r["after_help"], "0");
    EXPECT_EQ(r["board_after_help"], "1");
    EXPECT_EQ(r["moves_after_help"], "1");
    EXPECT_EQ(r["info"], "3");
    EXPECT_EQ(r["info_shown"], "1");
    EXPECT_EQ(r["after_info"], "0");
    EXPECT_EQ(r["board_after_info"], "1");
}

}  // namespace
