#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "shell/button_actions.h"
#include "x_session.h"

// SAVE BOARD in one run of the program and LOAD BOARD in the next, in the real window: the board
// comes back as it was saved, not as it was left.

namespace {

using xsession::Report;
using xsession::Tell;

// Level 1's master piece, id 0x21, one cell to the right: its legacy piece byte (id + 53) and the
// legacy code of a step right.
const std::vector<uint8_t> kOneStepRight = {0x21 + 53, 2};
constexpr size_t kLegacyBlock = 2000;

void ReportLoadBoardFace(const char* name)
{
    Tell(name, xsession::ButtonFaceOnScreen(BtnLoadBoard, PalDarkBlue));
}

// Saves the board after one step, then plays on so that the board left behind is another one.
void SaveAndPlayOn()
{
    xsession::Drag(0, 0, "R");
    xsession::ClickButton(BtnSaveBoard);
    Tell("legacy", legacyMode);
    Tell("saved_board", int64_t(xsession::BoardAreaHash()));
    ReportLoadBoardFace("load_face");
    xsession::Drag(1, 0, "R");
    Tell("left_board", int64_t(xsession::BoardAreaHash()));
    Tell("solved", levelSolved);
}

void LoadTheSavedBoard()
{
    ReportLoadBoardFace("load_face");
    Tell("start_board", int64_t(xsession::BoardAreaHash()));
    xsession::ClickButton(BtnLoadBoard);
    Tell("board", int64_t(xsession::BoardAreaHash()));
    Tell("moves", moveCount);
    Tell("steps", stepCount);
    Tell("redo", moveEnd - movePosition);
}

class RestartSavedBoardTest : public xsession::XSessionTest {};

TEST_F(RestartSavedBoardTest, LoadBoardAfterARestartRestoresTheSavedPosition)
{
    InstallButtonActions();
    if (!buttons[BtnSaveBoard].onClick || !buttons[BtnLoadBoard].onClick)
        GTEST_SKIP() << "SAVE BOARD and LOAD BOARD have no actions in the button table yet";
    PrepareShellGame();
    Report first = RunSession(SaveAndPlayOn);
    ASSERT_EQ(first["exit"], "0");
    ASSERT_EQ(first["solved"], "0");
    EXPECT_EQ(first["load_face"], "1") << "SAVE BOARD enables LOAD BOARD";
    ASSERT_NE(first["saved_board"], first["left_board"]) << "the pictures tell the boards apart";

    std::vector<uint8_t> saved = ReadBytes("STTester.t 1");
    std::vector<uint8_t> expected = kOneStepRight;
    if (first["legacy"] == "1") expected.resize(kLegacyBlock, 0);
    EXPECT_EQ(saved, expected) << "the moves up to the save, in the legacy byte layout";

    Report second = RunSession(LoadTheSavedBoard);
    ASSERT_EQ(second["exit"], "0");
    EXPECT_EQ(second["load_face"], "1") << "a level with a saved board offers LOAD BOARD";
    EXPECT_NE(second["start_board"], first["saved_board"]) << "the level starts afresh";
    EXPECT_EQ(second["board"], first["saved_board"]);
    EXPECT_EQ(second["moves"], "1");
    EXPECT_EQ(second["steps"], "1");
    EXPECT_EQ(second["redo"], "0") << "nothing to redo beyond a loaded board";
}

}  // namespace
