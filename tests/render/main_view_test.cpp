// The main view: board area with the boxes shown over it, move status, level title and level box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "plugin/game_data.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "test_game.h"

namespace {

// A small level: walls, a two-cell master piece over its destination, an ordinary piece, ice.
void SetTestBoard()
{
    // Three layers of six rows each, eight cells per row: the first two layers give each cell as
    // two hex digits, the third as one character per cell.
    SetBoardFromRows(
        {
            "6A63636363636369",
            "6C2020424120206C",
            "6C2042412020206C",
            "6C2020482020206C",
            "6C2020442020206C",
            "6663636363636365",
        },
        {
            "2020202020202020",
            "2020202121202020",
            "2020313120202020",
            "2020203220202020",
            "2020203220202020",
            "2020202020202020",
        },
        {
            "........",
            "...!!...",
            "......$.",
            "......$.",
            "........",
            "........",
        });
}

// The hook lambdas below capture nothing, so the values they hand back are kept in static members
// that the lambdas can read.
struct StoredBest {
    static inline int32_t moves, steps;
};

void UseStoredBest(int32_t moves, int32_t steps)
{
    StoredBest::moves = moves;
    StoredBest::steps = steps;
    // The level argument is ignored, so every level reads the same stored pair until UseStoredBest
    // is called again.
    upcalls.readStoredBest = [](int, int32_t* m, int32_t* s) {
        *m = StoredBest::moves;
        *s = StoredBest::steps;
    };
}

// Static for the same reason as StoredBest: the captureless hooks read these fields when the
// drawing code calls them.
struct Settings {
    static inline int expert, black;
};

void UseSettings(int expert, int black)
{
    Settings::expert = expert;
    Settings::black = black;
    renderHooks.expertMode = [] { return Settings::expert; };
    renderHooks.blackBackground = [] { return Settings::black; };
}

// Sets the engine's globals directly; the solved flag is narrowed to uint8_t, so callers pass only
// 0 or 1.
void SetLevelState(int32_t moves, int32_t steps, int solved, int32_t bestMoves, int32_t bestSteps)
{
    moveCount = moves;
    stepCount = steps;
    levelSolved = uint8_t(solved);
    bestMovesRef = bestMoves;
    bestStepsRef = bestSteps;
}

// Copies the area, whose right and bottom are exclusive, into a new surface at (0, 0) and compares
// that with the golden picture; the surface is destroyed after the comparison.
void ExpectGoldenArea(const CvRect& area, const std::string& name)
{
    CvSurface* crop = CvCreateSurface(area.right - area.left, area.bottom - area.top);
    CvBlit(crop, 0, 0, area.right - area.left, area.bottom - area.top, backBuffer, area.left,
           area.top, CvRopSrcCopy);
    EXPECT_TRUE(MatchesGolden(crop, name));
    CvDestroySurface(crop);
}

// The main screen as its redraw builds it: black, the panel buttons, board area, title, status.
void DrawMainScreen()
{
    // Black first, so whatever the steps below leave unpainted shows as black in the golden
    // picture.
    CvFillRect(backBuffer, windowArea, brushes[PalBlack]);
    // Walks the enum from BtnLevelBack10 to BtnExit inclusive, so it relies on the panel buttons
    // lying next to each other in that enum.
    for (int i = BtnLevelBack10; i <= BtnExit; ++i) {
        buttons[i].state = Enabled;
        DrawButton(i);
    }
    // The cell size is computed before RedrawBoardArea, which lays the board out with it.
    ComputeCellSize();
    RedrawBoardArea(0);
    DrawLevelTitle();
    DrawMoveStatus();
}

TEST(MainView, WholeScreenAtScaleOne)
{
    StartDrawingForTest(640, 480);
    // Static so that the captureless currentGame hook can return it.
    static const GameData* shown;
    shown = MakeTestGame({"First steps", "The long way round the frozen lake"});
    renderHooks.currentGame = [] { return shown; };
    // Index 1 picks the long second name, which is split over two lines.
    levelIndex = 1;
    SetTestBoard();
    UseSettings(1, 0);
    UseStoredBest(37, 120);
    // Under way (12 moves, 30 steps, not solved), with the level's best references equal to the
    // stored best.
    SetLevelState(12, 30, 0, 37, 120);
    DrawMainScreen();
    ExpectGoldenArea(windowArea, "main_view_scale1");
}

TEST(MainView, WholeScreenAtScaleTwoWithTheBlackBackground)
{
    StartDrawingForTest(1280, 960);
    static const GameData* shown;
    shown = MakeTestGame({"First steps"});
    renderHooks.currentGame = [] { return shown; };
    levelIndex = 0;
    SetTestBoard();
    UseSettings(0, 1);
    UseStoredBest(0, 0);
    // -1 moves is the untouched state, with no stored best and expert mode off.
    SetLevelState(-1, 0, 0, 0, 0);
    DrawMainScreen();
    ExpectGoldenArea(windowArea, "main_view_scale2_black");
}

TEST(DrawMoveStatus, ShowsTheCountsAgainstTheStoredBest)
{
    struct Case {
        int32_t moves, steps;
        int solved, expert;
        int32_t storedMoves, storedSteps;
        // Palette index expected just inside the top-left corner of the status box.
        int color;
    };
    const Case cases[] = {
        {-1, 0, 0, 0, 0, 0, PalDarkRed},       // untouched, never solved: "not solved"
        {-1, 0, 0, 0, 37, 120, PalDarkGreen},  // untouched with a best: "Best: 37 moves"
        {-1, 0, 0, 1, 37, 120, PalDarkGreen},  // ... and its steps below
        {35, 90, 1, 0, 37, 120, PalDarkGreen}, // solved better: "MOVES: 35 (-2)"
        {37, 125, 1, 1, 37, 120, PalDarkGreen},// solved equal: " (0)", steps " (+5)"
        {5, 9, 0, 1, 37, 120, PalDarkRed},     // under way: no comparison
    };
    StartDrawingForTest(640, 480);
    int row = 0;
    for (const Case& c : cases) {
        // Each case gets its own 32-pixel-high band, 40 pixels below the last, so the six results
        // stack into one golden picture.
        statusArea = {0, 40 * row, 316, 40 * row + 32};
        UseStoredBest(c.storedMoves, c.storedSteps);
        UseSettings(c.expert, 0);
        SetLevelState(c.moves, c.steps, c.solved, c.storedMoves, c.storedSteps);
        // Cleared so that exactly the one rectangle this call invalidates is checked.
        invalidatedRects.clear();
        DrawMoveStatus();
        EXPECT_EQ(CvGetPixel(backBuffer, 1, 40 * row + 1), palette[c.color]) << "case " << row;
        ASSERT_EQ(invalidatedRects.size(), 1u);
        EXPECT_EQ(invalidatedRects[0].top, 40 * row);
        // The invalidated rectangle spans the band's full height, so the whole box is refreshed.
        EXPECT_EQ(invalidatedRects[0].bottom, 40 * row + 32);
        ++row;
    }
    // 6 cases give a picture 316 wide and 240 high.
    ExpectGoldenArea({0, 0, 316, 40 * row}, "move_status_cases");
}

TEST(SplitLevelName, KeepsTheFirstLineToSeventeenCharacters)
{
    struct Case {
        const char* name;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"Seventeen chars!!", "", "Seventeen chars!!"},
        {"abc defg hijk lmnopqrstu", "abc defg hijk", "lmnopqrstu"},   // blanks at 3, 8, 13
        {"abcdefghijklmnopqrs tuv", "", "abcdefghijklmnopq"},         // first blank after 17
        {"abcdefghijklmnopqr stu", "", "abcdefghijklmnopq"},          // blank exactly at 18
        {"abcdefghijklmnopq rstuvwxyz0123456789", "abcdefghijklmnopq", "rstuvwxyz01234567"},
        {" abcdefghijklmnopqrst", "", " abcdefghijklmnop"},           // a blank at 0 splits not
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both buffers are levelTitleLine long; the cases expect at most 17 characters plus a
        // terminator in each.
        char line1[levelTitleLine], line2[levelTitleLine];
        SplitLevelName(c.name, line1, line2);
        EXPECT_STREQ(line1, c.line1) << c.name;
        EXPECT_STREQ(line2, c.line2) << c.name;
    }
}

// Records the order in which the boxes over the board are shown again.
std::vector<std::string> shownAgain;

// Each hook appends a label, so the vector shows which boxes were reshown and in what order; the
// prompt hook also records the prompt box's state at the moment it runs.
void RecordBoxHooks()
{
    shownAgain.clear();
    renderHooks.showPartFoundPopup = [] { shownAgain.push_back("part found"); };
    renderHooks.showMilestoneMessage = [] { shownAgain.push_back("milestone"); };
    renderHooks.reshowPrompt = [] {
        shownAgain.push_back(buttons[BtnPromptBox].state == Hidden ? "prompt (box hidden)"
                                                                    : "prompt (box up)");
    };
    renderHooks.drawTeleporter = [] { shownAgain.push_back("teleporter"); };
}

TEST(RedrawBoardArea, ShowsTheBoxesThatAreUpAgainInOrderForBothKinds)
{
    StartDrawingForTest(640, 480);
    SetTestBoard();
    ComputeCellSize();
    RecordBoxHooks();
    for (int partial : {0, 1}) {
        shownAgain.clear();
        for (int i : {BtnPartFound, BtnMilestone, BtnPromptBox})
            buttons[i].state = Enabled;
        RedrawBoardArea(partial);
        const std::vector<std::string> expected = {"part found", "milestone",
                                                   "prompt (box hidden)"};
        EXPECT_EQ(shownAgain, expected) << "partial " << partial;
    }
    for (int i : {BtnPartFound, BtnMilestone, BtnPromptBox})
        buttons[i].state = Hidden;
    // With all three boxes Hidden, no hook runs.
    shownAgain.clear();
    RedrawBoardArea(0);
    EXPECT_TRUE(shownAgain.empty());
}

TEST(RedrawBoardArea, TheTeleporterPictureAndTheAllSolvedIconComeOnlyWithAFullRedraw)
{
    StartDrawingForTest(640, 480);
    static const GameData* shown;
    shown = MakeTestGame({"one", "two"});
    renderHooks.currentGame = [] { return shown; };
    // Two solved out of the two levels of the game, so the all-solved icon is due.
    renderHooks.solvedCount = [] { return 2; };
    SetTestBoard();
    ComputeCellSize();
    RecordBoxHooks();
    teleporterState = 1;
    buttons[BtnAllSolved].state = Hidden;
    // A partial redraw neither calls the teleporter hook nor enables the all-solved button.
    RedrawBoardArea(1);
    EXPECT_TRUE(shownAgain.empty());
    EXPECT_EQ(buttons[BtnAllSolved].state, Hidden);
    RedrawBoardArea(0);
    EXPECT_EQ(shownAgain, std::vector<std::string>{"teleporter"});
    EXPECT_EQ(buttons[BtnAllSolved].state, Enabled);
    // These globals outlive the test, so they are put back for the tests after it.
    teleporterState = 0;
    buttons[BtnAllSolved].state = Hidden;
}

TEST(RedrawBoardArea, TheTeleporterButtonGetsItsBarAndQuoteMark)
{
    for (int s : {1, 2}) {
        StartDrawingForTest(640 * s, 480 * s);
        // A board of one cell, so hardly anything but the button lands in the cropped square.
        SetBoardFromRows({"20"}, {"20"}, {"."});
        ButtonRecord& button = buttons[BtnTeleporter];
        button.width = int16_t(27 * s);
        button.height = int16_t(26 * s);
        button.bevel = uint8_t(2 * s);
        button.x = int16_t(2 * s);
        button.y = int16_t(2 * s);
        button.state = Enabled;
        RedrawBoardArea(0);
        // Hidden again after the drawing so that later redraws leave the button out.
        button.state = Hidden;
        // The crop at 32s by 32s covers the button at (2s, 2s) of size 27s by 26s.
        ExpectGoldenArea({0, 0, 32 * s, 32 * s},
                         "teleporter_button_scale" + std::to_string(s));
    }
}

TEST(RedrawBoardArea, APartialRedrawDrawsOnlyMarkedCells)
{
    StartDrawingForTest(640, 480);
    SetTestBoard();
    ComputeCellSize();
    RedrawBoardArea(0);
    PngPicture full = TakePicture(backBuffer);
    // Scribble over an unmarked and a marked cell; only the marked one is drawn again.
    int c = cellSize, s = windowScale;
    // Cells are placed from the board origin (51s, 21s) in steps of cellSize; unmarked is cell (1,
    // 1), marked is cell (3, 1).
    CvRect unmarked = {51 * s + 1 * c, 21 * s + 1 * c, 51 * s + 2 * c, 21 * s + 2 * c};
    CvRect marked = {51 * s + 3 * c, 21 * s + 1 * c, 51 * s + 4 * c, 21 * s + 2 * c};
    CvFillRect(backBuffer, unmarked, brushes[PalOrange]);
    CvFillRect(backBuffer, marked, brushes[PalOrange]);
    // markLayer is indexed x + y * boardWidth, so this marks cell (3, 1).
    markLayer[3 + 1 * boardWidth] = MarkRedraw;
    RedrawBoardArea(1);
    EXPECT_EQ(CvGetPixel(backBuffer, unmarked.left + 2, unmarked.top + 2), palette[PalOrange]);
    PngPicture partial = TakePicture(backBuffer);
    size_t x = size_t(marked.left + 2), y = size_t(marked.top + 2);
    // The pixel index is y * 640 + x because the window is 640 pixels wide at scale 1.
    EXPECT_EQ(partial.pixels[y * 640 + x], full.pixels[y * 640 + x]);
}

TEST(DrawLevelTitle, ClearsBothStripsAndDrawsTheLevelBox)
{
    StartDrawingForTest(640, 480);
    static const GameData* shown;
    shown = MakeTestGame({"a name that is long enough to split"});
    renderHooks.currentGame = [] { return shown; };
    levelIndex = 0;
    CvFillRect(backBuffer, windowArea, brushes[PalOrange]);
    DrawLevelTitle();
    ExpectGoldenArea({496, 26, 640, 52}, "level_title_strips");
    // The level box's border runs from column 4 to statusArea.left - 5, starting at the status
    // area's top row and 32 rows deep.
    EXPECT_EQ(CvGetPixel(backBuffer, 4, statusArea.top), palette[PalDarkRed]);
    EXPECT_EQ(CvGetPixel(backBuffer, statusArea.left - 5, statusArea.top + 31),
              palette[PalDarkRed]);
    // One column further right is the orange fill, so the box ends at statusArea.left - 5.
    EXPECT_EQ(CvGetPixel(backBuffer, statusArea.left - 4, statusArea.top), palette[PalOrange]);
    levelIndex = 5;  // beyond the game's levels: no name, no crash
    DrawLevelTitle();
}

}  // namespace
