/*
 * Runs the program twice in a real X session on the shell test game and checks the values each run
 * reports through Tell. The first run makes a move, opens the scoreboard from the panel, clicks
 * the other four tabs and leaves with Escape. Along the way it hashes the board area and the panel
 * and status area, and reads button faces. The program writes the last view to zovaz.ini, so the
 * second run, started afresh, is expected to open on that view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/screens.h"
#include "x_session.h"

// The scoreboard in a real window: opened from the panel over a board with a move made, switched
// by its tabs, left with Escape, and opened again after a restart on the view last shown.

namespace {

using xsession::Report;
using xsession::Tell;

// The panel's buttons and the status box, which the scoreboard leaves alone.
long long PanelAndStatusHash()
{
    // Hashes the client area from the board's right edge to the window's right and bottom edges,
    // which holds the panel and the status box.
    return (long long)xsession::ClientRectHash(boardArea.right, 0, windowArea.right,
                                               windowArea.bottom);
}

bool OnScoreboard()
{
    return screen >= ScreenFirstScoreboard && screen <= ScreenLastScoreboard;
}

void OpenScoreboard()
{
    xsession::ClickButton(BtnScoreboard);
    // The click's effect arrives through the event loop, so the run waits until the screen enters
    // the scoreboard range.
    xsession::PumpUntil(OnScoreboard);
}

void SwitchEveryViewAndEscape()
{
    xsession::Drag(0, 0, "R");
    Tell("moves_before", moveCount);
    const long long board = (long long)xsession::BoardAreaHash();
    const long long sides = PanelAndStatusHash();
    Tell("side_hash_ok", sides != 0);

    OpenScoreboard();
    Tell("opened_on", screen);
    // Equal hashes collapse in the set, so a size of 5 means each view drew a different picture,
    // and the board's hash being absent means every view covers the board.
    std::set<long long> views = {(long long)xsession::BoardAreaHash()};
    Tell("sides_kept", PanelAndStatusHash() == sides);
    Tell("tab_face", xsession::ButtonFaceOnScreen(BtnScoreMoves, PalDarkBlue));
    Tell("panel_face", xsession::ButtonFaceOnScreen(BtnScoreboard, PalYellow));
    int switched = 0;
    for (int tab = BtnScoreRecords; tab <= BtnScoreOverview; ++tab) {
        // Tabs and views run in the same order, so RECORDS gives view 9 and OVERVIEW view 12.
        const int view = ScreenFirstScoreboard + (tab - BtnScoreMoves);
        xsession::ClickButton(tab);
        xsession::PumpUntil([view] { return screen == view; });
        switched += screen == view;
        views.insert((long long)xsession::BoardAreaHash());
    }
    Tell("switched", switched);
    Tell("distinct_views", (long long)views.size());
    Tell("board_differs", views.count(board) == 0);

    // Escape is sent by xdotool as a real key press, and the run waits for the main screen.
    xsession::Xdo("key Escape");
    xsession::PumpUntil([] { return screen == ScreenMain; });
    Tell("after_escape", screen);
    Tell("moves_after", moveCount);
    Tell("board_again", (long long)xsession::BoardAreaHash() == board);
    Tell("tab_gone", xsession::ButtonFaceOnScreen(BtnScoreMoves, PalDarkBlue) != 1);
}

void OpenAfterRestart()
{
    OpenScoreboard();
    Tell("opened_on", screen);
}

class ScoreboardWindowTest : public xsession::XSessionTest {};

TEST_F(ScoreboardWindowTest, TabsSwitchViewsEscapeReturnsAndTheLastViewComesBack)
{
    PrepareShellGame();
    Report first = RunSession(SwitchEveryViewAndEscape);
    ASSERT_EQ(first["exit"], "0");
    EXPECT_EQ(first["moves_before"], "1");
    EXPECT_EQ(first["side_hash_ok"], "1");
    EXPECT_EQ(first["opened_on"], "8") << "MOVES when no view was remembered";
    EXPECT_EQ(first["sides_kept"], "1") << "the panel and the status stay as they were";
    EXPECT_EQ(first["tab_face"], "1");
    EXPECT_EQ(first["panel_face"], "1");
    EXPECT_EQ(first["switched"], "4");
    EXPECT_EQ(first["distinct_views"], "5") << "every view looks different";
    EXPECT_EQ(first["board_differs"], "1") << "the heading and the list cover the board";
    EXPECT_EQ(first["after_escape"], "0");
    EXPECT_EQ(first["moves_after"], "1");
    EXPECT_EQ(first["board_again"], "1") << "the same board as before";
    EXPECT_EQ(first["tab_gone"], "1");
    std::vector<std::string> ini = ReadLines("zovaz.ini");
    // The line the first run left in zovaz.ini, the game's section with OVERVIEW's view number, is
    // what the second run reads.
    EXPECT_NE(std::find(ini.begin(), ini.end(), "SHELLTEST scoreboard=12"), ini.end());

    Report second = RunSession(OpenAfterRestart);
    ASSERT_EQ(second["exit"], "0");
    EXPECT_EQ(second["opened_on"], "12") << "OVERVIEW, the view last shown";
}

}  // namespace
