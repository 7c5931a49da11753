/*
 * Tests level selection in the shell: the step buttons that wrap around the game, entering a
 * level, resetting the board, the engine's wait blocking both, and the two pages of the level
 * overview. LevelTest enters level 0 before each test and puts the count back to 48 afterwards.
 * UseLevelCount rewrites the shared game record and rebuilds the grid, so the grid clicks and
 * pixel checks measure cells at the current count. The tests read and set shell globals such as
 * levelIndex, movePosition, moveEnd, screen and buttons directly.
 */
#include <gtest/gtest.h>

#include "engine/level_state.h"
#include "engine/history.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/score_header.h"
#include "games/game_load.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "shell/layout.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace {

// The test game has 48 levels; a smaller game is the same record with a lower count.
class LevelTest : public ShellGameTest {
protected:
    void SetUp() override { EnterLevel(0); }
    // UseLevelCount writes into the shared gameData, so the full count is restored here for the
    // tests that follow.
    void TearDown() override { UseLevelCount(48); }

    static void UseLevelCount(int count)
    {
        gameData->levelCount = count;
        // The grid size and layout are rebuilt after every count change, so the overview matches
        // the new count.
        gridSize = GridSizeForLevelCount(count);
        ComputeLevelGridLayout();
    }
    // Client point in the middle of grid cell (col, row) of the overview.
    static bool ClickGridCell(int col, int row)
    {
        // The point is the cell's centre: with a cell width w, column 2 gives x = 2w + w/2.
        return ClickLevelGrid(col * gridCellWidth + gridCellWidth / 2,
                              row * gridCellHeight + gridCellHeight / 2);
    }
};

TEST_F(LevelTest, TheStepButtonsWrapAroundTheGame)
{
    // One row per wrap case: the level count, the starting level, the step to press and the level
    // expected.
    struct Case {
        int count, from;
        void (*step)();
        int to;
    } cases[] = {
        {48, 0, StepLevelBack1, 47},   {48, 44, StepLevelForward10, 6},
        {48, 47, StepLevelForward1, 0}, {48, 5, StepLevelBack10, 43},
        {11, 2, StepLevelBack10, 3},   {11, 9, StepLevelForward10, 8},
    };
    // Worked wraps: with 48 levels, 44 + 10 = 54 becomes 6 and 5 - 10 = -5 becomes 43; with 11
    // levels, 2 - 10 = -8 becomes 3 and 9 + 10 = 19 becomes 8.
    for (const Case& c : cases) {
        // The count is set before SelectLevel so that the starting level is valid for that game.
        UseLevelCount(c.count);
        SelectLevel(c.from);
        c.step();
        EXPECT_EQ(levelIndex, c.to) << c.count << " levels, from " << c.from;
    }
}

TEST_F(LevelTest, EnteringALevelStartsAFreshListWithTheMoveButtonsOff)
{
    selectedPiece = 0x21;
    // One step to the right gives the level a non-empty move list, and recording it as moveEnd
    // below lets the checks show that entering a level clears both values.
    ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
    moveEnd = movePosition;
    SelectLevel(1);
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(boardWidth, 8);
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveEnd, 0);
    EXPECT_EQ(moveCount, -1);
    // The loop relies on every button from BtnResetBoard to BtnReplayBest having consecutive enum
    // values.
    for (int button = BtnResetBoard; button <= BtnReplayBest; ++button)
        EXPECT_EQ(buttons[button].state, Disabled) << button;
}

TEST_F(LevelTest, ReplayBestIsEnabledForALevelWithAStoredSolution)
{
    // A non-zero move count in a level's score record is enough to enable REPLAY BEST. Level 4's
    // record is left untouched, so it serves as the disabled case.
    scoreHeader.levelScores[3].moves = 2;
    SelectLevel(3);
    EXPECT_EQ(buttons[BtnReplayBest].state, Enabled);
    SelectLevel(4);
    EXPECT_EQ(buttons[BtnReplayBest].state, Disabled);
}

// A handler run while the engine waits in a slide or the automatic replay must leave the level.
int32_t levelDuringWait;
int SelectAndResetDuringWait(uint32_t)
{
    SelectLevel(5);
    ResetBoard();
    // This records where the board stood after the attempted reset, so the test can tell whether
    // the reset ran.
    levelDuringWait = movePosition;
    return 0;
}

TEST_F(LevelTest, NeitherSelectionNorResetRunsWhileTheEngineWaits)
{
    selectedPiece = 0x21;
    ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
    // The real wait handler is saved and put back, so only this call runs the replacement.
    auto saved = upcalls.waitWithMessages;
    upcalls.waitWithMessages = SelectAndResetDuringWait;
    UpWaitWithMessages(0);
    upcalls.waitWithMessages = saved;
    EXPECT_EQ(levelIndex, 0);
    EXPECT_EQ(levelDuringWait, movePosition) << "the board stays where the step left it";
    // The piece starts in cell 0, so cell 1 is where the single step put it.
    EXPECT_EQ(pieceLayer[1], 0x21);
}

TEST_F(LevelTest, ResetBoardKeepsTheMovesToRedo)
{
    selectedPiece = 0x21;
    // Two steps to the right take the piece from cell 0 to cell 2, and moveEnd marks the end of
    // the list that the reset must keep.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
    moveEnd = movePosition;
    const int32_t end = moveEnd;
    // REPLAY CURRENT is enabled first, so the test can check that the reset leaves it on while it
    // turns the other buttons off.
    SetButtonState(BtnReplayCurrent, Enabled);
    ResetBoard();
    EXPECT_EQ(pieceLayer[0], 0x21);
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveEnd, end);
    for (int button : {BtnResetBoard, BtnSaveBoard, BtnUndoStep, BtnUndoMove})
        EXPECT_EQ(buttons[button].state, Disabled) << button;
    EXPECT_EQ(buttons[BtnReplayCurrent].state, Enabled);
    // The test expects a single forward replay to bring the piece back to cell 2.
    ReplayMoveForward();
    EXPECT_EQ(pieceLayer[2], 0x21);
}

TEST_F(LevelTest, TheLevelButtonOpensThePageOfTheCurrentLevel)
{
    struct Case {
        int level, page;
    } cases[] = {{0, ScreenLevelGrid}, {23, ScreenLevelGrid}, {24, ScreenLevelGridSecond},
                 {29, ScreenLevelGridSecond}};
    for (const Case& c : cases) {
        SelectLevel(c.level);
        ShowLevelGrid();
        EXPECT_EQ(screen, c.page) << c.level;
    }
}

TEST_F(LevelTest, OverviewClicksTurnPagesAndSelectLevels)
{
    UseLevelCount(25);
    ShowLevelGridPage(ScreenLevelGrid);
    // With 25 levels there are 5 x 5 cells: cell (4,4) of the first page turns the page. On the
    // second page, cell (0,0) goes back, cell (1,0) is level 24 and cell (2,0) lies beyond the
    // last level.
    EXPECT_TRUE(ClickGridCell(4, 4));
    EXPECT_EQ(screen, ScreenLevelGridSecond) << "the more cell";
    EXPECT_FALSE(ClickGridCell(2, 0)) << "beyond the last level: ignored";
    EXPECT_EQ(screen, ScreenLevelGridSecond);
    EXPECT_TRUE(ClickGridCell(0, 0));
    EXPECT_EQ(screen, ScreenLevelGrid) << "the back cell";
    ShowLevelGridPage(ScreenLevelGridSecond);
    EXPECT_TRUE(ClickGridCell(1, 0));
    EXPECT_EQ(screen, ScreenMain);
    EXPECT_EQ(levelIndex, 24);
    ShowLevelGridPage(ScreenLevelGrid);
    // On the first page, cell (2,1) is level 1 * 5 + 2 = 7.
    EXPECT_TRUE(ClickGridCell(2, 1));
    EXPECT_EQ(levelIndex, 7);
    ShowLevelGridPage(ScreenLevelGrid);
    // x = 5 * gridCellWidth + 1 falls right of the five columns, so the click reports as handled
    // without touching the grid.
    EXPECT_TRUE(ClickLevelGrid(5 * gridCellWidth + 1, 0)) << "outside the grid: to the buttons";
    EXPECT_EQ(screen, ScreenLevelGrid);
}

TEST_F(LevelTest, WithTwentyFourLevelsTheLastCellOfTheFirstPageIsEmpty)
{
    UseLevelCount(24);
    ShowLevelGridPage(ScreenLevelGrid);
    // Exactly 24 levels fill the first page, so there is no more cell and no second page to turn
    // to.
    EXPECT_FALSE(ClickGridCell(4, 4));
    EXPECT_EQ(screen, ScreenLevelGrid);
}

// The more cell's label is white on the cell; a game of 24 levels leaves that cell black.
TEST_F(LevelTest, TheMoreCellShowsItsLabelOnlyWhenThereAreMoreLevels)
{
    // This counts the pure white pixels of cell (4,4), masking off the top byte. More than 50
    // means the label was drawn.
    auto whitePixels = [] {
        int count = 0;
        for (int y = 4 * gridCellHeight; y < 5 * gridCellHeight; ++y)
            for (int x = 4 * gridCellWidth; x < 5 * gridCellWidth; ++x)
                count += (CvGetPixel(backBuffer, x, y) & 0xFFFFFF) == 0xFFFFFF;
        return count;
    };
    ShowLevelGridPage(ScreenLevelGrid);
    EXPECT_GT(whitePixels(), 50);
    UseLevelCount(24);
    ShowLevelGridPage(ScreenLevelGrid);
    EXPECT_EQ(whitePixels(), 0);
}

}  // namespace
