/*
 * Plays the teleporter game in a real X window in two sessions, each run by RunSession in a child
 * process that sends named values back with Tell. The first session opens and closes the clue
 * screen and solves level 1 for a first time. Between the two, a score file with every part level
 * solved is written, so the second session finds the teleporter active on level 48, samples the
 * launch pad's colour on screen and steps the master piece onto the pad. The test then checks the
 * values each session reported.
 */
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/screens.h"
#include "teleporter_scores.h"
#include "x_session.h"

// The teleporter game played in a real window: the clue screen behind the O button, the
// part-found box after a first solve of a part level, and, with every part found, the active
// teleporter on level 48 and its teleport.

namespace {

using xsession::Report;
using xsession::Tell;

constexpr int kLevel48 = 47;
// The pad sits at column 7, row 7, as in the board tests.
constexpr int kPadCell = 7;

void OpenAndCloseTheClues()
{
    xsession::ClickButton(BtnTeleporter);
    xsession::PumpUntil([] { return screen == ScreenTeleporter; });
    Tell("clues", screen);
    // Any click on the clue screen returns to the board; PumpUntil waits until the program shows
    // that.
    xsession::ClickClient(250 * windowScale, 300 * windowScale);
    xsession::PumpUntil([] { return screen == ScreenMain; });
    Tell("back", screen);
}

void SolveLevelOne()
{
    xsession::Drag(0, 0, "R");
    Tell("solved", levelSolved);
    Tell("box", buttons[BtnPartFound].state == Enabled);
    // 1 when the box's face colour shows on the X server's screen, not only in the program's
    // state.
    Tell("box_on_screen",
         xsession::ButtonFaceOnScreen(BtnPartFound, buttons[BtnPartFound].faceColor));
    xsession::ClickClient(250 * windowScale, 300 * windowScale);
    // Waits until the click has closed the box before reporting it.
    xsession::PumpUntil([] { return buttons[BtnPartFound].state != Enabled; });
    Tell("box_after_click", buttons[BtnPartFound].state == Enabled);
}

void PlayTheFirstRun()
{
    OpenAndCloseTheClues();
    SolveLevelOne();
}

// A point of the launch pad's disc beside its letter: yellow while the teleporter works.
void ReportLaunchPad()
{
    const int s = windowScale;
    const int left = boardOriginX * s + kPadCell * cellSize;
    const int top = boardOriginY * s + kPadCell * cellSize;
    // A 13-unit disc centred in the cell's inner square: with scale 1 and an inner size of 29, it
    // starts 8 pixels in.
    const int discLeft = left + (innerSize - 13 * s) / 2;
    const int discTop = top + (innerSize - 13 * s) / 2;
    // The sampled point is 3 units right and 7 down into the disc.
    Tell("pad_yellow", xsession::ShowsPaletteColour(discLeft + 3 * s, discTop + 7 * s, PalYellow));
}

void TeleportOnLevel48()
{
    xsession::ClickButton(BtnLevelBack1);  // from level 1 round to level 48
    xsession::PumpUntil([] { return levelIndex == kLevel48; });
    Tell("level", levelIndex);
    Tell("state", teleporterState);
    ReportLaunchPad();
    xsession::Drag(6, 7, "R");
    Tell("piece_at_origin", pieceLayer[0]);
    Tell("solved", levelSolved);
}

class TeleporterWindowTest : public xsession::XSessionTest {
protected:
    static void PrepareTeleporterGame()
    {
        CopyTestPlugin("teleporter_game.dll");
        WriteFile("zovaz.ini", "[wintlm]\nquit confirm=0\nRidav AZ player=Tester\n");
    }
};

TEST_F(TeleporterWindowTest, CluesPartFoundBoxAndTeleport)
{
    PrepareTeleporterGame();
    Report first = RunSession(PlayTheFirstRun);
    ASSERT_EQ(first["exit"], "0");
    EXPECT_EQ(first["clues"], "5") << "the O button opens the clue screen";
    EXPECT_EQ(first["back"], "0") << "a click returns to the board";
    EXPECT_EQ(first["solved"], "1");
    EXPECT_EQ(first["box"], "1") << "a first solve of level 1 finds part 0";
    EXPECT_EQ(first["box_on_screen"], "1");
    EXPECT_EQ(first["box_after_click"], "0") << "until the next click";

    // Written into the working folder between the two sessions, so the second one loads every part
    // as solved when it starts.
    WriteScoreFile("RZTester.tlm", PartSolutions(AllParts()));
    Report second = RunSession(TeleportOnLevel48);
    ASSERT_EQ(second["exit"], "0");
    ASSERT_EQ(second["level"], "47");
    // The state reaches 0x1FFF only when every part is found and the level 32 list passes.
    EXPECT_EQ(second["state"], std::to_string(0x1FFF)) << "every part and a valid level 32";
    EXPECT_EQ(second["pad_yellow"], "1") << "the launch pad shows the active teleporter";
    EXPECT_EQ(second["piece_at_origin"], std::to_string(0x21)) << "the step onto the pad teleports";
    EXPECT_EQ(second["solved"], "1");
}

}  // namespace
