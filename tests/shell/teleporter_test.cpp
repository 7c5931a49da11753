/*
 * Checks the teleporter puzzle by driving the program's handlers directly, with no real window:
 * each test sets a score file, enters a level and inspects the globals the program keeps, such as
 * teleporterState, cellSize, pieceLayer, the button states and the shown messages. The suite
 * starts the program once in a folder of five game files, and every test first makes the
 * teleporter test game current on a clean score file. UseScores writes a score file through the
 * helpers in teleporter_scores.h and then opens it for reading, which loads it. Pictures are
 * compared with golden files found from the folder the suite started in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player_list.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/files/files.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/drag.h"
#include "shell/input_drag.h"
#include "shell/input_press.h"
#include "shell/layout.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "shell/teleporter.h"
#include "shell/teleporter_pictures.h"
#include "input_fixture.h"
#include "teleporter_scores.h"
#include "tests/render/drawing_fixture.h"
#include "tests/render/golden.h"

// The teleporter puzzle in the program on the offscreen window system, in a folder with the
// teleporter test game (as titled, in other letter case, with a small level 32), the capitalised
// teleporter game whose levels are all 2 x 1, and a game of another title.

namespace fs = std::filesystem;

namespace {

constexpr int kLevel48 = 47;
constexpr int kLevel7 = 6;
// Cells are numbered column + row * 15 on the 15-wide level 48, so this is column 6, row 7, the
// cell Drag(6, 7, ...) presses.
constexpr int kJumpMaster = 6 + 7 * 15;  // beside the launch pad
// Column 7, row 7, cell 112, one step right of the master piece.
constexpr int kLaunchPad = 7 + 7 * 15;
constexpr const char* kTeleporterGame = "teleporter_game.dll";
constexpr int kBasePicture = 4;  // slot of resource 108
constexpr const char* kScoreFile = "RZTester.tlm";

// The folder the test started in, where the golden pictures are found from.
fs::path startFolder;

class TeleporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Taken only once, before the program is started in its play folder, so the golden
        // pictures can still be found from here.
        if (startFolder.empty()) startFolder = fs::current_path();
        StartProgramInFolder({kTeleporterGame, "teleporter_caps.dll", "teleporter_small32.dll",
                              "game_ridav.dll", "shell_game.dll"},
                             std::string("last game=") + kTeleporterGame +
                                 "\nexpert mode=1\ndraw controls=0\n"
                                 "Ridav AZ player=Tester\nSHELLTEST player=Tester\n");
    }

    void SetUp() override { UseGame(kTeleporterGame); }

    // Makes the game of `fileName` current, on the board of its level 1, with no score file.
    static void UseGame(const char* fileName)
    {
        // A box left open by an earlier test would catch the presses meant for the board.
        for (int box : {BtnPromptBox, BtnYes, BtnNo, BtnMilestone, BtnMilestoneOk, BtnPartFound})
            buttons[box].state = Hidden;
        EndDrag();
        SwitchGame(&gameList[FindGameByFileName(fileName)]);
        ASSERT_STREQ(currentGame->fileName, fileName);
        // An empty score file, so no solve from an earlier test counts here.
        UseScores({});
        LeaveTitleScreen();
        // Cleared last, so a test sees only the messages its own steps show.
        ForgetShownMessages();
    }

    // The current game's score file holds `solutions` and is read.
    static void UseScores(const std::vector<StoredSolution>& solutions)
    {
        char name[64];
        // The name is the game's file prefix followed by Tester.tlm, the player set in the
        // settings for both titles.
        std::snprintf(name, sizeof name, "%sTester.tlm", gameData->filePrefix.get());
        WriteScoreFile(name, solutions);
        FileClose(OpenScoreFile(ScoreFileRead));
    }

    static void EnterLevel(int index)
    {
        // SelectLevel runs as it would from the board's screen, whatever screen an earlier step
        // left.
        screen = ScreenMain;
        SelectLevel(index);
        ASSERT_EQ(levelIndex, index);
    }

    // Drags the piece on board cell (col, row) one cell per letter of `path`.
    static void Drag(int col, int row, const char* path)
    {
        // Window coordinates of the cell's middle: the board origin scaled by windowScale, plus
        // whole cells, plus half a cell.
        HandleLeftButtonDown(boardOriginX * windowScale + col * cellSize + cellSize / 2,
                             boardOriginY * windowScale + row * cellSize + cellSize / 2);
        ASSERT_EQ(dragging, 1);
        for (const char* step = path; *step; ++step) {
            int dx = *step == 'L' ? -1 : *step == 'R' ? 1 : 0;
            int dy = *step == 'U' ? -1 : *step == 'D' ? 1 : 0;
            // Each step aims mouseSens past the middle of the drag box in the step's direction;
            // for 'R' x is dragBox.left + 2 * mouseSens. Letters other than L, R, U and D give no
            // offset.
            int x = dragBox.left + mouseSens + dx * mouseSens;
            int y = dragBox.top + mouseSens + dy * mouseSens;
            // dragBox is read in screen coordinates, while HandleDragMove takes client ones.
            WinScreenToClient(&x, &y);
            HandleDragMove(x, y);
        }
        EndDrag();
    }

    static void PressButton(int index)
    {
        const ButtonRecord& b = buttons[index];
        HandleLeftButtonDown(b.x + b.width / 2, b.y + b.height / 2);
    }
};

::testing::AssertionResult MatchesGoldenPicture(const CvSurface* picture, const std::string& name)
{
    const fs::path playFolder = fs::current_path();
    // MatchesGolden finds its files from the start folder; the play folder is set back so later
    // steps still read and write their score files there.
    fs::current_path(startFolder);
    ::testing::AssertionResult result = MatchesGolden(picture, name);
    fs::current_path(playFolder);
    return result;
}

int ExpectedOverride()
{
    const int s = windowScale;
    // Takes a fixed margin, scaled by windowScale, off the board area's right and bottom edges,
    // shares each rest among 15 cells and keeps the smaller. With scale 1, right 640 and bottom
    // 400: (640 - 151) / 15 = 32 and (400 - 95) / 15 = 20, so 20.
    return std::min((boardArea.right - 151 * s) / 15, (boardArea.bottom - 95 * s) / 15);
}

TEST_F(TeleporterTest, OnlyAGameTitledRidavAZWithA15By15Level48GetsTheTeleporter)
{
    struct Case {
        const char* game;
        bool button;   // the teleporter button shows
        int32_t state; // on level 48 with every part level solved
    };
    const Case cases[] = {
        {kTeleporterGame, true, 0x1FFF},
        {"teleporter_caps.dll", true, 0x1FFF},  // the title differs in letter case only
        {"shell_game.dll", false, 0},
        {"game_ridav.dll", true, 0},  // the title, but not the board the puzzle was made for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        UseGame(c.game);
        EXPECT_EQ(buttons[BtnTeleporter].state, c.button ? Enabled : Hidden);
        UseScores(PartSolutions(AllParts()));
        // Level 46 has the same size as level 48, so its cell size is the one level 48 would get
        // with no override.
        EnterLevel(kLevel48 - 2);  // a level of the same size that holds no part
        const int cellBefore48 = cellSize;
        EXPECT_EQ(teleporterState, 0) << "only level 48 has a state";
        EnterLevel(kLevel48);
        EXPECT_EQ(teleporterState, c.state);
        if (c.state) {
            EXPECT_EQ(cellSize, ExpectedOverride()) << "room for the picture";
        } else if (levelTable[kLevel48].width == levelTable[kLevel48 - 2].width) {
            EXPECT_EQ(cellSize, cellBefore48) << "no override";
        }
        // front() is streamed only when the check fails, which is exactly when the list is not
        // empty.
        EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front();
    }
}

TEST_F(TeleporterTest, TheStateCountsTheFoundPartsAndLeavingLevel48ClearsIt)
{
    UseScores(PartSolutions({0, 3}));
    EnterLevel(kLevel48);
    EXPECT_EQ(teleporterState, 0x13);
    EXPECT_EQ(boardWidth, 15);
    EXPECT_EQ(cellCount, 225);
    // Every part is found, but the level 32 list fails.
    UseScores(PartSolutions(AllParts(), kStepOffTheBoard));
    BuildPlayerList();
    // Re-selecting the current player loads the new score file without entering level 48 again.
    SelectPlayer(FindCurrentPlayerIndex());  // the same player again: the scores loaded anew
    EXPECT_EQ(teleporterState, 0x1FFF) << "a change of player counts the parts only";
    // Leaving level 48 resets the state to 0.
    StepLevelForward1();
    EXPECT_EQ(teleporterState, 0);
}

TEST_F(TeleporterTest, AValidLevel32SolutionActivatesTheTeleporterAndThePadTeleports)
{
    UseScores(PartSolutions(AllParts()));
    EnterLevel(kLevel48);
    ASSERT_EQ(teleporterState, 0x1FFF);
    // The check borrowed the board: level 48 is set up as if it had not run.
    EXPECT_EQ(boardWidth, 15);
    EXPECT_EQ(boardHeight, 15);
    EXPECT_EQ(cellCount, 225);
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveEnd, 0);
    // The master piece is back on its starting cell, so the check left the pieces of level 48 as
    // they were.
    EXPECT_EQ(pieceLayer[kJumpMaster], 0x21);
    Drag(6, 7, "R");
    EXPECT_EQ(pieceLayer[kLaunchPad], NoPiece);
    // The pad is at column 7, row 7, and cell 0 is column 0, row 0, 7 rows and 7 columns up and
    // left.
    EXPECT_EQ(pieceLayer[0], 0x21) << "7 rows and 7 columns up and left";
    EXPECT_EQ(levelSolved, 1);
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front();
}

TEST_F(TeleporterTest, AFailingLevel32SolutionLeavesTheStateOneUntilTheNextComputation)
{
    UseScores(PartSolutions(AllParts(), kStepOffTheBoard));
    EnterLevel(kLevel48);
    EXPECT_EQ(teleporterState, 1);
    EXPECT_TRUE(ShownMessages().empty()) << "the check is quiet: " << ShownMessages().front();
    Drag(6, 7, "R");
    // The master piece stands on the pad and stays there.
    EXPECT_EQ(pieceLayer[kLaunchPad], 0x21) << "no teleport while the state is 1";
    // Recomputing the cell size reruns the state computation, which counts the parts only, as a
    // player change does.
    ComputeCellSize();
    EXPECT_EQ(teleporterState, 0x1FFF);
}

TEST_F(TeleporterTest, AStoredLevel48SolutionNeedsTheActiveTeleporter)
{
    struct Case {
        std::vector<int> parts;
        const char* message;  // shown when the stored solution is loaded; null for none
    };
    const Case cases[] = {
        {{0, 3}, "The teleporter is not active!"},
        {AllParts(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts.size());
        std::vector<StoredSolution> solutions = PartSolutions(c.parts);
        // The step onto the pad, which teleports the master piece onto its destination.
        solutions.push_back({kLevel48, kStepRight});
        UseScores(solutions);
        // Reading the score file may show messages of its own; only those of entering level 48 are
        // counted.
        ForgetShownMessages();
        EnterLevel(kLevel48);
        if (c.message) {
            ASSERT_EQ(ShownMessages().size(), 1u);
            EXPECT_EQ(ShownMessages()[0], c.message);
        } else {
            EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front();
            // The stored list is loaded but not played: it waits to be redone.
            EXPECT_EQ(moveEnd, 3) << "the solution waits as the redo part";
        }
    }
}

TEST_F(TeleporterTest, TheCheckSizesItsBoardFromLevel32ItselfAndGivesTheBoardBack)
{
    UseGame("teleporter_small32.dll");
    // A passing and a failing list both must leave level 48's 225-cell board in place, even though
    // level 32 has another size here.
    for (const MoveBytes& list : {kStepRight, kStepOffTheBoard}) {
        UseScores(PartSolutions(AllParts(), list));
        EnterLevel(kLevel48);
        EXPECT_EQ(teleporterState, list == kStepRight ? 0x1FFF : 1);
        EXPECT_EQ(cellCount, 225);
        EXPECT_EQ(pieceLayer[kJumpMaster], 0x21);
        EXPECT_EQ(elementLayer[1], 0x60) << "level 48's wall";
    }
}

TEST_F(TeleporterTest, AFirstSolveOfAPartLevelShowsThePartFoundBox)
{
    // Long way first (one move of three steps), then the better short way: with steps shown,
    // fewer steps beat the stored record.
    EnterLevel(kLevel7);
    // Down, right and up form one move of three steps and still solve the level, so the first
    // solve is stored with more steps than the short way needs.
    Drag(0, 0, "DRU");
    ASSERT_EQ(levelSolved, 1);
    EXPECT_EQ(buttons[BtnPartFound].state, Enabled);
    // A redraw must not hide the box.
    RedrawBoardArea(0);
    EXPECT_EQ(buttons[BtnPartFound].state, Enabled) << "the box survives a redraw";
    // A press at a point near the window's corner.
    HandleLeftButtonDown(5, 5);
    EXPECT_EQ(buttons[BtnPartFound].state, Hidden) << "a press closes it";

    EnterLevel(kLevel7);
    Drag(0, 0, "R");
    ASSERT_EQ(levelSolved, 1);
    EXPECT_EQ(scoreHeader.levelScores[kLevel7].steps, 1) << "the better solve was stored";
    // The box shows only for the first solve of a part level, not for a better solve of one.
    EXPECT_EQ(buttons[BtnPartFound].state, Hidden);

    EnterLevel(1);  // level 2 holds no part
    Drag(0, 0, "R");
    ASSERT_EQ(levelSolved, 1);
    EXPECT_EQ(buttons[BtnPartFound].state, Hidden);
}

TEST_F(TeleporterTest, TheBoardButtonsActOnlyForAPressThatBeganOnTheMainScreen)
{
    struct Case {
        const char* name;
        ScreenType before;
    };
    // Each of these screens leaves the buttons of the board enabled under it.
    const Case cases[] = {
        {"title", ScreenTitle},       {"level overview", ScreenLevelGrid},
        {"help page", -1},            {"scoreboard", ScreenFirstScoreboard},
        {"info", ScreenInfo},         {"all solved", ScreenAllSolved},
        {"teleporter", ScreenTeleporter},
    };
    for (int button : {BtnTeleporter, BtnAllSolved}) {
        const ScreenType opens = button == BtnTeleporter ? ScreenTeleporter : ScreenAllSolved;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", button " + std::to_string(button));
            EnterLevel(0);
            // Enabled so that a press could reach the All-solved button on every screen.
            SetButtonState(BtnAllSolved, Enabled);
            // -1 stands for the help page in the case list.
            screen = c.before;
            PressButton(button);
            // A press on any other screen must leave that screen as it is.
            EXPECT_NE(screen, opens);
        }
        EnterLevel(0);
        SetButtonState(BtnAllSolved, Enabled);
        PressButton(button);
        // The same button opens its screen from the main screen, and a second press returns.
        EXPECT_EQ(screen, opens) << "a press on the board's screen opens it";
        PressButton(button);
        EXPECT_EQ(screen, ScreenMain) << "and the next press returns";
    }
}

TEST_F(TeleporterTest, TheOverriddenCellSizeIsHeldToAByte)
{
    EnterLevel(kLevel48);
    // The layout is saved and set back after the loop, so the later tests keep the real window's
    // sizes.
    const CvRect keptBoard = boardArea, keptWindow = windowArea;
    const uint8_t keptScale = windowScale;
    struct Case {
        int scale, right, bottom, cell;
    };
    const Case cases[] = {
        {12, 6200, 5500, 255},  // a very large window
        {1, 100, 90, 1},        // an area smaller than the room the picture takes
    };
    for (const Case& c : cases) {
        windowScale = uint8_t(c.scale);
        windowArea = {0, 0, c.right + 140 * c.scale, c.bottom + 40 * c.scale};
        boardArea = {0, 0, c.right, c.bottom};
        ComputeCellSize();
        EXPECT_EQ(cellSize, c.cell);
        // The inner size keeps the rule cellSize - (cellSize - 1) / 5 at both bounds: 205 for 255
        // and 1 for 1.
        EXPECT_EQ(innerSize, cellSize - (cellSize - 1) / 5);
    }
    windowScale = keptScale;
    windowArea = keptWindow;
    boardArea = keptBoard;
    ComputeCellSize();
}

// Palette colour `index` appears in the board area's rows [y, y + h) of the design area.
bool ColourInBand(int index, int y, int h)
{
    // Only the low 24 bits of a pixel are compared with the palette value.
    const uint32_t want = GetPaletteColor(index);
    const int s = windowScale;
    // Design rows are scaled by windowScale from originY: at scale 2, y 211 and h 10 scan
    // back-buffer rows originY + 422 to originY + 441, across the full width of the board area.
    for (int py = originY + y * s; py < originY + (y + h) * s; ++py)
        for (int px = boardArea.left; px < boardArea.right; ++px)
            if ((CvGetPixel(backBuffer, px, py) & 0xFFFFFF) == want) return true;
    return false;
}

TEST_F(TeleporterTest, TheClueScreenShowsTheCluesOfTheFoundPartsAndOneMore)
{
    UseScores(PartSolutions({0, 3}));
    EnterLevel(0);
    PressButton(BtnTeleporter);
    ASSERT_EQ(screen, ScreenTeleporter);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE("clue " + std::to_string(k));
        // One clue line every 15 design units: clue 0 at 211 and clue 11 at 376.
        const int y = 211 + 15 * k;
        const bool green = k == 0;          // found
        const bool red = k == 1 || k == 4;  // the clues that parts 0 and 3 reveal
        EXPECT_EQ(ColourInBand(PalLightGreen, y, 10), green);
        EXPECT_EQ(ColourInBand(PalLightRed, y, 10), red);
    }
    // Row 391 is the first row past the twelve clue lines.
    EXPECT_FALSE(ColourInBand(PalLightRed, 391, 10)) << "no parts line before part 11";
    Picture screenPicture = CropBackBuffer(0, 0, CvWidth(backBuffer), CvHeight(backBuffer));
    EXPECT_TRUE(MatchesGoldenPicture(screenPicture.get(), "teleporter_clues"));
    // The same button closes the clue screen.
    PressButton(BtnTeleporter);
    EXPECT_EQ(screen, ScreenMain);
}

// A black pixel the fill cannot reach shows as a black patch on the board area's grey.
TEST_F(TeleporterTest, TheFillFromTheBasePicturesPoint50_50ReachesAllOfItsBlackBackground)
{
    const CvSurface* base = teleporterBitmaps[kBasePicture];
    ASSERT_NE(base, nullptr);
    const int width = CvWidth(base), height = CvHeight(base);
    // The picture is copied so the fill never changes the program's own base picture.
    std::unique_ptr<CvSurface, void (*)(CvSurface*)> picture(CvCreateSurface(width, height),
                                                             CvDestroySurface);
    CvBlit(picture.get(), 0, 0, width, height, base, 0, 0, CvRopSrcCopy);
    const uint32_t black = GetPaletteColor(PalBlack);
    CvSelectBrush(picture.get(), CvSolidBrush(GetPaletteColor(PalLightRed)));
    // Fills the connected region of black from (50, 50) with light red; any black left afterwards
    // lies outside that region.
    ASSERT_TRUE(CvFloodFill(picture.get(), 50, 50, black, CvFloodSurface));
    std::vector<std::string> unreached;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (CvGetPixel(picture.get(), x, y) == black)
                unreached.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    EXPECT_TRUE(unreached.empty()) << unreached.size() << " pixels, first " << unreached.front();
}

TEST_F(TeleporterTest, ThePictureBesideLevel48ShowsThePartsFound)
{
    struct Case {
        const char* name;
        std::vector<int> parts;
    };
    const Case cases[] = {
        {"no_part", {}},
        {"parts_0_3", {0, 3}},
        {"all_parts", AllParts()},
    };
    for (int scale : {1, 2}) {
        if (scale == 2) {
            // Scale 2 needs the larger back buffer and a layout computed for it.
            ResizeBackBuffer(1280, 960);
            ComputeWindowLayout(1280, 960);
        }
        for (const Case& c : cases) {
            std::string name = std::string("teleporter_") + c.name + "_scale" + std::to_string(scale);
            SCOPED_TRACE(name);
            UseScores(PartSolutions(c.parts));
            EnterLevel(kLevel48);
            RedrawMainScreen();
            Picture board = CropBackBuffer(boardArea.left, boardArea.top, boardArea.right - boardArea.left,
                                           boardArea.bottom - boardArea.top);
            EXPECT_TRUE(MatchesGoldenPicture(board.get(), name));
        }
    }
    // The 640 x 480 back buffer and layout are set back so that later tests draw at scale 1.
    ResizeBackBuffer(640, 480);
    LayoutWindow(640, 480);
}

}  // namespace
