#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/level_state.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "shell/button_actions.h"
#include "x_session.h"

// A level solved by dragging in the real window, then the program started again in the same
// folder: the score file holds the solution in the indexed layout, and the next run offers it
// through REPLAY BEST and the redo keys.

namespace {

using xsession::Report;
using xsession::Tell;

// Level 1 of the shell test game is solved by dragging its master piece, id 0x21, from column 0
// three cells to the right: one move of three steps. Level 2's master piece, at column 6 of row 0,
// reaches its destination by one step right and one down.
const std::vector<uint8_t> kSlideList = {0x21, 1, 1, 1, 0xFE};
const std::vector<uint8_t> kCellsList = {0x21, 1, 3, 0xFE};
constexpr size_t kHeaderSize = 580;

struct Record {
    uint32_t moves, steps, offset, length;
};

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + size_t(i)];
    return value;
}

Record RecordOf(const std::vector<uint8_t>& file, int level)
{
    size_t at = 4 + 12 * size_t(level);
    return {Little(file, at, 2), Little(file, at + 2, 2), Little(file, at + 4, 4),
            Little(file, at + 8, 4)};
}

std::vector<uint8_t> ListOf(const std::vector<uint8_t>& file, const Record& record)
{
    if (record.offset > file.size() || record.length > file.size() - record.offset) return {};
    return {file.begin() + record.offset, file.begin() + record.offset + record.length};
}

// Checks the header and lists of a score file against the records expected for its levels;
// every level not named has an empty record.
void ExpectIndexedFile(const std::vector<uint8_t>& file, size_t size,
                       const std::vector<std::pair<Record, std::vector<uint8_t>>>& levels)
{
    ASSERT_EQ(file.size(), size) << "the header and the lists, with nothing behind them";
    EXPECT_EQ(Little(file, 0, 4), 0x4D4C54FFu) << "the indexed layout's mark";
    for (int level = 0; level < 48; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        Record want{};
        std::vector<uint8_t> list;
        if (size_t(level) < levels.size()) std::tie(want, list) = levels[size_t(level)];
        Record got = RecordOf(file, level);
        EXPECT_EQ(got.moves, want.moves);
        EXPECT_EQ(got.steps, want.steps);
        EXPECT_EQ(got.offset, want.offset);
        EXPECT_EQ(got.length, want.length);
        if (want.length) {
            EXPECT_EQ(ListOf(file, got), list);
        }
    }
}

void ReportScreen()
{
    Tell("solved", levelSolved);
    Tell("moves", moveCount);
    Tell("steps", stepCount);
    Tell("redo", moveEnd - movePosition);
    Tell("board", int64_t(xsession::BoardAreaHash()));
}

// Whether REPLAY BEST shows its enabled face on the X server.
void ReportReplayBestFace(const char* name)
{
    Tell(name, xsession::ButtonFaceOnScreen(BtnReplayBest, PalLightCyan));
}

void SolveTheSlideLevel()
{
    ReportReplayBestFace("best_face_before");
    Tell("start_board", int64_t(xsession::BoardAreaHash()));
    xsession::Drag(0, 0, "RRR");
    ReportReplayBestFace("best_face_after");
    ReportScreen();
}

void SolveTheCellsLevel()
{
    xsession::ClickButton(BtnLevelForward1);
    Tell("level", levelIndex);
    xsession::Drag(6, 0, "RD");
    ReportScreen();
}

// Level 1 the long way round, one move of five steps, then level 2.
void SolveBothLevelsTheLongWay()
{
    xsession::Drag(0, 0, "RLRRR");
    Tell("slide_steps", stepCount);
    SolveTheCellsLevel();
}

void SolveTheSlideLevelShorter()
{
    xsession::Drag(0, 0, "RRR");
    Tell("steps", stepCount);
}

void LookAtTheSlideLevel()
{
    ReportReplayBestFace("best_face");
    ReportScreen();
}

class RestartBestSolutionTest : public xsession::XSessionTest {
protected:
    // The first run: level 1 solved by dragging; its pictures before and after are kept.
    void SolveInAFirstRun()
    {
        PrepareShellGame();
        Report first = RunSession(SolveTheSlideLevel);
        ASSERT_EQ(first["exit"], "0");
        ASSERT_EQ(first["solved"], "1");
        ASSERT_EQ(first["moves"], "1");
        ASSERT_EQ(first["steps"], "3");
        EXPECT_EQ(first["best_face_before"], "0") << "REPLAY BEST is disabled before any solve";
        EXPECT_EQ(first["best_face_after"], "1") << "and enabled by the stored solve";
        startBoard_ = first["start_board"];
        solvedBoard_ = first["board"];
        ASSERT_NE(startBoard_, solvedBoard_) << "the pictures tell the two boards apart";
    }

    std::string startBoard_;
    std::string solvedBoard_;
};

TEST_F(RestartBestSolutionTest, SolvesByDraggingAreStoredInTheIndexedLayoutAcrossRestarts)
{
    SolveInAFirstRun();
    if (HasFatalFailure()) return;
    ExpectIndexedFile(ReadBytes("STTester.tlm"), kHeaderSize + kSlideList.size(),
                      {{{1, 3, kHeaderSize, uint32_t(kSlideList.size())}, kSlideList}});

    // A second run stores level 2 behind level 1's list, which it keeps as it was.
    Report second = RunSession(SolveTheCellsLevel);
    ASSERT_EQ(second["exit"], "0");
    ASSERT_EQ(second["level"], "1");
    ASSERT_EQ(second["solved"], "1");
    const uint32_t behind = uint32_t(kHeaderSize + kSlideList.size());
    ExpectIndexedFile(ReadBytes("STTester.tlm"), behind + kCellsList.size(),
                      {{{1, 3, kHeaderSize, uint32_t(kSlideList.size())}, kSlideList},
                       {{1, 2, behind, uint32_t(kCellsList.size())}, kCellsList}});
}

TEST_F(RestartBestSolutionTest, ABetterSolveInALaterRunReplacesItsListBehindTheOthers)
{
    // With "show steps" on, the same moves in fewer steps count as better.
    PrepareShellGame("expert mode=1\n");
    Report first = RunSession(SolveBothLevelsTheLongWay);
    ASSERT_EQ(first["exit"], "0");
    ASSERT_EQ(first["slide_steps"], "5");
    ASSERT_EQ(first["solved"], "1") << "level 2 solved too";
    const std::vector<uint8_t> longSlide = {0x21, 1, 0, 1, 1, 1, 0xFE};
    const uint32_t behind = uint32_t(kHeaderSize + longSlide.size());
    ExpectIndexedFile(ReadBytes("STTester.tlm"), behind + kCellsList.size(),
                      {{{1, 5, kHeaderSize, uint32_t(longSlide.size())}, longSlide},
                       {{1, 2, behind, uint32_t(kCellsList.size())}, kCellsList}});

    Report second = RunSession(SolveTheSlideLevelShorter);
    ASSERT_EQ(second["exit"], "0");
    ASSERT_EQ(second["steps"], "3");
    // Level 2's list moves down over level 1's old one; level 1's new list follows it.
    const uint32_t moved = uint32_t(kHeaderSize + kCellsList.size());
    ExpectIndexedFile(ReadBytes("STTester.tlm"), moved + kSlideList.size(),
                      {{{1, 3, moved, uint32_t(kSlideList.size())}, kSlideList},
                       {{1, 2, kHeaderSize, uint32_t(kCellsList.size())}, kCellsList}});
}

TEST_F(RestartBestSolutionTest, ReplayBestIsEnabledAfterARestart)
{
    SolveInAFirstRun();
    if (HasFatalFailure()) return;
    Report again = RunSession(LookAtTheSlideLevel);
    ASSERT_EQ(again["exit"], "0");
    EXPECT_EQ(again["best_face"], "1") << "REPLAY BEST shows its enabled face";
    EXPECT_EQ(again["solved"], "0");
    EXPECT_EQ(again["board"], startBoard_) << "the level starts afresh";
}

// Which redo key, how often it is pressed to reach the end of the one-move solution, and the
// step count after its first press.
struct RedoCase {
    const char* key;
    int presses;
    int stepsAfterOne;
};

const RedoCase* redoCase = nullptr;

void RedoTheStoredSolution()
{
    Tell("redo_before", moveEnd - movePosition);
    Tell("board_before", int64_t(xsession::BoardAreaHash()));
    for (int i = 0; i < redoCase->presses; ++i) {
        xsession::PressKey(redoCase->key);
        if (i == 0) Tell("steps_after_one", stepCount);
    }
    ReportScreen();
}

TEST_F(RestartBestSolutionTest, TheRedoKeysReplayTheStoredSolutionAfterARestart)
{
    InstallButtonActions();
    if (!buttons[BtnReplayBest].onClick)
        GTEST_SKIP() << "REPLAY BEST has no action yet, and entering a level does not preload the "
                        "stored best solution (ReplayBestSolution and QuitReplay are stubs)";
    SolveInAFirstRun();
    if (HasFatalFailure()) return;
    static const RedoCase cases[] = {
        {"Right", 1, 3},  // a move at a time
        {"Up", 3, 1},     // a step at a time
    };
    for (const RedoCase& c : cases) {
        SCOPED_TRACE(c.key);
        redoCase = &c;
        Report again = RunSession(RedoTheStoredSolution);
        ASSERT_EQ(again["exit"], "0");
        EXPECT_EQ(again["redo_before"], std::to_string(kSlideList.size()))
            << "the stored solution lies ahead";
        EXPECT_EQ(again["board_before"], startBoard_);
        EXPECT_EQ(again["steps_after_one"], std::to_string(c.stepsAfterOne));
        EXPECT_EQ(again["solved"], "1");
        EXPECT_EQ(again["moves"], "1");
        EXPECT_EQ(again["steps"], "3");
        EXPECT_EQ(again["board"], solvedBoard_) << "the same board as the solve by dragging";
    }
}

}  // namespace
