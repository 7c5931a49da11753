/*
 * Tests the help screen in process on the shell test game, driving OpenHelpScreen,
 * ShowNextHelpPage, ShowPreviousHelpPage, CloseHelpScreen and DrawHelpPage directly and judging
 * them by the screen number, button states and back-buffer pixels. Game help pages are built by
 * LowArena in low memory and lent to the shared game record; HelpScreenTest keeps the record's own
 * pages and level count in SetUp and puts them back in TearDown, closing help if a page still
 * shows. Help page n is screen -n. HelpPictureTest also returns the client to 640 by 480 after
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/level_state.h"
#include "engine/step.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/saved_board.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/loader/low_memory.h"
#include "platform/window/keys.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "shell/help_pages_builtin.h"
#include "shell/help_screen.h"
#include "shell/input_keys.h"
#include "shell/layout.h"
#include "shell/menu_commands.h"
#include "shell/screens.h"
#include "back_buffer_pixels.h"
#include "input_fixture.h"

namespace {

// Help pages built in memory below 4 GiB, where the record's pointers can reach them, and lent
// to the shell test game's record for the length of a test.
class LowArena {
public:
    // Maps the 64 KiB region on first use, rounds the fill up to a multiple of 8 (13 becomes 16),
    // then hands out room for `count` items; it gives null when the mapping failed or the block
    // would pass the end. Nothing is freed singly: Clear starts the fill over and the mapping
    // stays for the whole run.
    template <typename T>
    T* Take(size_t count)
    {
        if (!base_) base_ = MapLowMemory(0, kSize);
        used_ = (used_ + 7) & ~7u;
        if (!base_ || used_ + sizeof(T) * count > kSize) return nullptr;
        T* p = reinterpret_cast<T*>(LowMemoryPointer(base_ + used_));
        used_ += uint32_t(sizeof(T) * count);
        return p;
    }
    TextRef Copy(const char* text)
    {
        // The text reference is the low address of this copy, so a label can name it instead of a
        // text number.
        char* p = Take<char>(std::strlen(text) + 1);
        std::strcpy(p, text);
        return TextRef(reinterpret_cast<uintptr_t>(p));
    }
    // Called in every SetUp, so each test lays its pages from the start of the region and earlier
    // pages are overwritten.
    void Clear() { used_ = 0; }

private:
    // base_ is the low address of the mapping, 0 until the first Take; used_ counts the bytes
    // handed out from it.
    static constexpr uint32_t kSize = 1 << 16;
    uint32_t base_ = 0;
    uint32_t used_ = 0;
};

LowArena arena;

class HelpScreenTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        InstallButtonActions();
        EnterLevel(0);
        // Tests lend pages and change the level count on the shared record, so the originals are
        // kept here for TearDown.
        savedCount_ = gameData->helpPageCount;
        savedPages_ = gameData->helpPages;
        savedLevelCount_ = gameData->levelCount;
        arena.Clear();
    }
    void TearDown() override
    {
        // A help page still showing would leave its buttons up for the next test; blackBackground
        // is reset because the replay-controls test sets it.
        if (screen < 0) CloseHelpScreen();
        gameData->helpPageCount = savedCount_;
        gameData->helpPages = savedPages_;
        gameData->levelCount = savedLevelCount_;
        blackBackground = 0;
    }

    // One page over level `level` with its coordinates for `cell` units a cell, and its labels.
    static HelpPage MakePage(int level, int cell, std::vector<ScreenText> labels,
                             std::vector<HelpLine> lines = {})
    {
        // Labels and lines are copied into the arena so the record's 32-bit pointers can reach
        // them; an empty list still gets a zero-sized block at the current fill.
        HelpPage page{};
        page.level = uint8_t(level);
        page.cell = uint8_t(cell);
        page.textCount = int32_t(labels.size());
        ScreenText* texts = arena.Take<ScreenText>(labels.size());
        for (size_t i = 0; i < labels.size(); ++i) texts[i] = labels[i];
        page.texts.set(texts);
        page.lineCount = int32_t(lines.size());
        HelpLine* l = arena.Take<HelpLine>(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) l[i] = lines[i];
        page.lines.set(l);
        return page;
    }
    static void LendPages(const std::vector<HelpPage>& pages)
    {
        HelpPage* p = arena.Take<HelpPage>(pages.size());
        for (size_t i = 0; i < pages.size(); ++i) p[i] = pages[i];
        gameData->helpPages.set(p);
        gameData->helpPageCount = int32_t(pages.size());
    }
    static void LendTwoPages()
    {
        // Both pages are over level 0 at 20 units a cell; the first has a line and a white label,
        // the second a yellow one, so they draw differently.
        const TextRef label = arena.Copy("LABEL");
        LendPages({MakePage(0, 20, {{320, 60, PalWhite, 1, {}, label}}, {{60, 30, 300, 100}}),
                   MakePage(0, 20, {{320, 60, PalYellow, 2, {}, label}})});
    }

    int32_t savedCount_ = 0;
    Ptr32<HelpPage> savedPages_;
    int32_t savedLevelCount_ = 0;
};

TEST_F(HelpScreenTest, TwoGamePagesMakeEightWithPrevAndNextOnlyWhereAPageExists)
{
    // Two game pages and the six built-in ones make eight; Prev is hidden only on page 1, Next
    // only on page 8, and stepping past either end leaves the screen where it is.
    LendTwoPages();
    OpenHelpScreen();
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(screen, -page);
        EXPECT_EQ(buttons[BtnHelpPrev].state, page == 1 ? Hidden : Enabled);
        EXPECT_EQ(buttons[BtnHelpNext].state, page == 8 ? Hidden : Enabled);
        EXPECT_EQ(buttons[BtnHelpQuit].state, Enabled);
        ShowNextHelpPage();
    }
    EXPECT_EQ(screen, -8) << "no page after the last";
    for (int page = 8; page > 1; --page) ShowPreviousHelpPage();
    EXPECT_EQ(screen, -1);
    ShowPreviousHelpPage();
    EXPECT_EQ(screen, -1) << "no page before the first";
}

TEST_F(HelpScreenTest, TheFirstBuiltinPageFollowsTheGamePagesAndOnlyGamePageOneHasTheNote)
{
    // Above the navigation buttons, page 3 of a game with two pages is page 1 of one without.
    const int buttonsTop = std::min({int(buttons[BtnHelpPrev].y), int(buttons[BtnHelpQuit].y),
                                     int(buttons[BtnHelpNext].y), windowArea.bottom - 88});
    // Only rows above the navigation buttons are compared, since Prev shows on page 3 and not on
    // page 1; equal pixels show the built-in pages follow the game's.
    LendTwoPages();
    screen = -3;
    DrawHelpPage();
    const std::vector<uint32_t> third = BackBufferRows(0, buttonsTop);
    gameData->helpPageCount = 0;
    screen = -1;
    DrawHelpPage();
    EXPECT_EQ(BackBufferRows(0, buttonsTop), third);

    // The note stands at the right of the board area's top, in light green.
    const uint32_t green = GetPaletteColor(PalLightGreen);
    // The note is looked for in a strip 190 pixels wide at the board area's right, rows 6 to 80:
    // present on game page 1, gone on game page 2.
    const int noteLeft = boardArea.right - 190;
    LendTwoPages();
    screen = -1;
    DrawHelpPage();
    EXPECT_GT(CountColour(noteLeft, 6, boardArea.right, 80, green), 0);
    ShowNextHelpPage();
    EXPECT_EQ(CountColour(noteLeft, 6, boardArea.right, 80, green), 0);
}

TEST_F(HelpScreenTest, NavigationActsOnlyOnAHelpPage)
{
    // Held "prev" or "next" may still fire after Escape has left help.
    LendTwoPages();
    OpenHelpScreen();
    ShowNextHelpPage();
    // Escape from page 2 leaves help and hides all three help buttons; afterwards each navigation
    // call from a screen that is not help must change neither the screen nor the board pixels.
    HandleKeyDown(KeyEscape, 0, 0);
    ASSERT_EQ(screen, ScreenMain);
    EXPECT_EQ(buttons[BtnHelpPrev].state, Hidden);
    EXPECT_EQ(buttons[BtnHelpQuit].state, Hidden);
    EXPECT_EQ(buttons[BtnHelpNext].state, Hidden);
    const std::vector<uint32_t> board = BackBufferRows(0, boardArea.bottom);
    for (ScreenType from : {ScreenMain, ScreenReplay, ScreenInfo, ScreenFirstScoreboard}) {
        SCOPED_TRACE(from);
        screen = from;
        ShowPreviousHelpPage();
        EXPECT_EQ(screen, from);
        ShowNextHelpPage();
        EXPECT_EQ(screen, from);
        CloseHelpScreen();
        EXPECT_EQ(screen, from);
        EXPECT_TRUE(BackBufferRows(0, boardArea.bottom) == board) << "nothing drawn";
    }
    screen = ScreenMain;
    // A page number beyond the last draws nothing either.
    screen = -9;
    // Screen -9 is past the eighth page, so the board area must stay as it was.
    DrawHelpPage();
    EXPECT_TRUE(BackBufferRows(0, boardArea.bottom) == board);
    screen = ScreenMain;
}

// The title screen's fill erases them; enabled, they would still take presses and come back
// with the next redraw of the board area.
TEST_F(HelpScreenTest, AGameChosenWhileHelpShowsLeavesHelpsButtonsHidden)
{
    LendTwoPages();
    OpenHelpScreen();
    ShowNextHelpPage();
    ASSERT_EQ(buttons[BtnHelpNext].state, Enabled);
    // The current game's position in gameList plus one is the menu command that chooses it again,
    // which goes to the title screen.
    HandleMenuCommand(int(currentGame - gameList) + 1);
    ASSERT_EQ(screen, ScreenTitle);
    for (int i : {BtnHelpPrev, BtnHelpQuit, BtnHelpNext}) EXPECT_EQ(buttons[i].state, Hidden) << i;
    // Back onto level 0 so TearDown starts from the board.
    EnterLevel(0);
}

TEST_F(HelpScreenTest, ClosingHelpKeepsTheBoardAndSetsThePanelForThePosition)
{
    struct Case {
        bool moved;
        bool savedBoard;
        bool best;
    };
    // Each case sets whether a step was made, whether a saved board exists and whether a best
    // score is stored; after help, the move buttons follow the first, Load the second and Replay
    // best the third.
    for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                   Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.moved << c.savedBoard << c.best);
        EnterLevel(0);
        // Removes any saved board of level 0 that an earlier case or run left.
        OpenSavedBoardFile(0, SavedBoardDelete);
        if (c.savedBoard) {
            // Piece 0x21 steps right once and the board is saved; re-entering the level puts the
            // position back at the start while the saved file remains.
            selectedPiece = 0x21;
            ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
            SaveBoard();
            EnterLevel(0);
        }
        if (c.moved) {
            selectedPiece = 0x21;
            ASSERT_TRUE(StepSelectedPiece(DirRight, Interactive));
        }
        // A stored best of 3 moves gives Replay best a solution to offer.
        if (c.best) scoreHeader.levelScores[0].moves = 3;
        const std::vector<uint8_t> pieces(pieceLayer, pieceLayer + cellCount);
        const int32_t moves = moveCount;
        const uint8_t cell = cellSize;

        OpenHelpScreen();
        // While help shows, every panel button from BtnResetBoard to BtnReplayBest is Enabled in
        // all four cases, so the states checked after Escape must be set anew from the position.
        for (int i = BtnResetBoard; i <= BtnReplayBest; ++i) EXPECT_EQ(buttons[i].state, Enabled);
        ShowNextHelpPage();
        HandleKeyDown(KeyEscape, 0, 0);

        EXPECT_EQ(screen, ScreenMain);
        EXPECT_EQ(std::vector<uint8_t>(pieceLayer, pieceLayer + cellCount), pieces);
        EXPECT_EQ(moveCount, moves);
        EXPECT_EQ(cellSize, cell);
        const int moveButtons = c.moved ? Enabled : Disabled;
        for (int i : {BtnResetBoard, BtnSaveBoard, BtnUndoStep, BtnUndoMove, BtnReplayCurrent})
            EXPECT_EQ(buttons[i].state, moveButtons) << i;
        EXPECT_EQ(buttons[BtnLoadBoard].state, c.savedBoard ? Enabled : Disabled);
        EXPECT_EQ(buttons[BtnReplayBest].state, c.best ? Enabled : Disabled);
    }
    OpenSavedBoardFile(0, SavedBoardDelete);
}

TEST_F(HelpScreenTest, TheReplayControlsPageLeavesTheReplayButtonsHiddenWhereTheyWere)
{
    for (int black : {0, 1}) {
        SCOPED_TRACE(black);
        blackBackground = uint8_t(black);
        // The replay buttons are kept so drawing page 3, the replay controls, can be checked to
        // leave each of them hidden with the same place and flags.
        std::vector<ButtonRecord> before(buttons + BtnReplayPanel, buttons + BtnCounterMinus1000 + 1);
        OpenHelpScreen();
        screen = -3;
        DrawHelpPage();
        for (int i = BtnReplayPanel; i <= BtnCounterMinus1000; ++i) {
            const ButtonRecord& b = buttons[i];
            const ButtonRecord& was = before[i - BtnReplayPanel];
            EXPECT_EQ(b.state, Hidden) << i;
            EXPECT_EQ(b.x, was.x) << i;
            EXPECT_EQ(b.y, was.y) << i;
            EXPECT_EQ(b.flags, was.flags) << i;
        }
        // The lower-right bevel of the step-back button on the page: black only on the grey.
        const ButtonRecord& back = buttons[BtnReplayStepBack];
        // The page draws the step-back button at its design position less (315, 75) from the
        // origin; its lower-right bevel pixel is black only when blackBackground is 0.
        const int x = originX + (back.designX - 315) + back.width - 1;
        const int y = originY + (back.designY - 75) + back.height - 1;
        EXPECT_EQ(CvGetPixel(backBuffer, x, y) == GetPaletteColor(PalBlack), black == 0);
        CloseHelpScreen();
    }
}

TEST_F(HelpScreenTest, AOneLevelGameLeavesOutTheLevelButtonsRow)
{
    // Row 0's bar is dark red from design y 60 to 94; row 1's black bar below it stays.
    const uint32_t red = GetPaletteColor(PalDarkRed), black = GetPaletteColor(PalBlack);
    // With 48 levels, row 0's dark red bar shows at design (52, 62); with one level the row is
    // left out, while row 1's black bar at y 107 stays either way.
    for (int levels : {48, 1}) {
        SCOPED_TRACE(levels);
        gameData->levelCount = levels;
        screen = -1;
        DrawHelpPage();
        EXPECT_EQ(CvGetPixel(backBuffer, originX + 52, originY + 62) == red, levels > 1);
        EXPECT_EQ(CvGetPixel(backBuffer, originX + 52, originY + 107), black);
    }
    gameData->levelCount = savedLevelCount_;
}

// A page whose picture and labels bring the faults out: level 1 of the game, 1 unit a cell.
class HelpPictureTest : public HelpScreenTest {
protected:
    void TearDown() override
    {
        HelpScreenTest::TearDown();
        ResizeBackBuffer(defaultWidth, defaultHeight);
        ComputeWindowLayout(defaultWidth, defaultHeight);
    }
    static void UseClient(int width, int height)
    {
        ASSERT_TRUE(ResizeBackBuffer(width, height));
        ComputeWindowLayout(width, height);
    }
    static constexpr int defaultWidth = 640, defaultHeight = 480;
};

TEST_F(HelpPictureTest, TheFittedCellSizeIsHeldTo1To255AndTheMappingUsesIt)
{
    const GameLevel& level = gameData->levels.get()[0];
    // At one unit a cell the picture of level 0 runs from design (51, 21) to (51 + width, 21 +
    // height); a label at right + 1 leaves no room, so the cell size falls to its floor of 1.
    const int right = 51 + level.width, bottom = 21 + level.height;
    // A label just right of the picture leaves it no room at all.
    LendPages({MakePage(0, 1, {{int16_t(right + 1), 30, PalWhite, 1, {}, 1}})});
    screen = -1;
    DrawHelpPage();
    EXPECT_EQ(cellSize, 1);

    // A wide window fits more than 255 pixels to a cell of a one-unit page.
    UseClient(4000, 3000);
    LendPages({MakePage(0, 1, {})});
    DrawHelpPage();
    // At 4000 by 3000 a one-unit page would fit more than 255 pixels a cell; the size is held at
    // 255, and design (52, 22), one cell in from the corner, maps to 255 plus the scaled corner
    // (51, 21).
    ASSERT_EQ(cellSize, 255);
    const int s = windowScale;
    const CvPoint p = MapHelpPagePoint(52, 22, right, bottom, 1);
    EXPECT_EQ(p.x, 255 + 51 * s);
    EXPECT_EQ(p.y, 255 + 21 * s);
}

TEST_F(HelpPictureTest, PointsFollowThePictureTheBoardAreaEdgesOrTheScale)
{
    UseClient(1400, 1000);  // scale 2, board area 1120 x 920
    SetCellGeometry(30);    // a page of 10 units a cell drawn at 30 pixels
    // The picture is 8 by 6 cells of 10 units. On it, (61, 31) is one cell in from (51, 21): x =
    // 30 + 51·2 = 132, y = 30 + 21·2 = 72. Right of r, x keeps its scaled distance to design 500
    // from the board area's right, 1120; below b, y keeps its distance to 440 from the bottom,
    // 920.
    const int r = 51 + 10 * 8, b = 21 + 10 * 6;
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {61, 31, 30 + 102, 30 + 42},            // on the picture
        {r + 9, 31, 1120 - (500 - r - 9) * 2, 31 * 2},  // right of it: from the right edge
        {61, b + 5, 61 * 2, 920 - (440 - b - 5) * 2},   // below it: from the bottom edge
        {40, 10, 80, 20},                       // above and left of it: the scale only
        {r + 9, b + 5, 1120 - (500 - r - 9) * 2, (b + 5) * 2},  // below-right: the scale in y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const CvPoint p = MapHelpPagePoint(c.x, c.y, r, b, 10);
        EXPECT_EQ(p.x, c.wantX);
        EXPECT_EQ(p.y, c.wantY);
    }
}

TEST_F(HelpPictureTest, LabelsOfDigitSizeShowAtEveryScaleAndOutsideColoursDrawNothing)
{
    const TextRef digits = arena.Copy("12345");
    for (int width : {640, 1280}) {
        SCOPED_TRACE(width);
        UseClient(width, width * 3 / 4);
        // Widths 640 and 1280 give scales 1 and 2; a label left of the picture maps by the scale
        // only, so white must show near (5·s, 300·s).
        const int s = windowScale;
        // Placed left of the picture, a label keeps to the scale: design (5, 300).
        LendPages({MakePage(0, 1, {{5, 300, PalWhite, -1, {}, digits}})});
        screen = -1;
        DrawHelpPage();
        EXPECT_GT(CountColour(5 * s, 300 * s, 5 * s + 20, 300 * s + 5, GetPaletteColor(PalWhite)), 0);
    }
    LendPages({MakePage(0, 1, {})});
    DrawHelpPage();
    const std::vector<uint32_t> plain = BackBufferRows(0, boardArea.bottom);
    // paletteSize, -1 and 100 name no palette entry; a label in such a colour must leave the
    // picture exactly as the page without labels drew it.
    for (int8_t colour : {int8_t(paletteSize), int8_t(-1), int8_t(100)}) {
        SCOPED_TRACE(int(colour));
        LendPages({MakePage(0, 1, {{5, 300, colour, 1, {}, digits}})});
        DrawHelpPage();
        EXPECT_TRUE(BackBufferRows(0, boardArea.bottom) == plain);
    }
}

TEST_F(HelpPictureTest, LabelsRightOfOrBelowThePictureNarrowOrShortenIt)
{
    const GameLevel& level = gameData->levels.get()[0];
    const int r = 51 + 10 * level.width, b = 21 + 10 * level.height;
    auto fitted = [&](std::vector<ScreenText> labels) {
        LendPages({MakePage(0, 10, std::move(labels))});
        screen = -1;
        DrawHelpPage();
        return int(cellSize);
    };
    const int free = fitted({});
    // With no labels the cell is the largest whose picture fits 500 - 61 design units across and
    // 440 - 86 down, each divided by the level's cells.
    const int wide = std::min((500 - 61) / level.width, (440 - 86) / level.height);
    EXPECT_EQ(free, wide);
    // A label narrows the picture only when it lies right of it and left of 500, or below it
    // within its width; above, left or beyond 500 it changes nothing.
    struct Case {
        int16_t x, y;
        bool narrows;
    } cases[] = {
        {int16_t(r + 5), 30, true},      // right of it, left of 500
        {int16_t(40), int16_t(b + 5), true},  // below it, within its width
        {int16_t(r + 5), 10, true},      // right of it whatever its height
        {30, 10, false},                 // above and left
        {int16_t(40), 10, false},        // above
        {int16_t(520), 30, false},       // beyond 500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const int cell = fitted({{c.x, c.y, PalWhite, 1, {}, 1}});
        if (c.narrows)
            EXPECT_LT(cell, free);
        else
            EXPECT_EQ(cell, free);
    }
}

}  // namespace
