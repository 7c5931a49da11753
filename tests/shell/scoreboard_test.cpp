/*
 * Starts the program once per suite in a temporary folder with the rank test game, then calls the
 * scoreboard's routines directly and checks their results and the back buffer for its five views.
 * The fixture resets the score header, totals, expert mode and remembered view before each test.
 * After each test it restores the game's record moves, rank thresholds, perfect score and call
 * budget, so a test may change them freely. Formatting functions are checked by the values they
 * return. Drawing is checked by sampling design points through windowScale and the centred origin.
 * The last test compares whole board pictures at scales 1 and 2 with golden images.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/game_load.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "games/shell_hooks.h"
#include "platform/loader/library.h"
#include "platform/window/keys.h"
#include "platform/window/message_box.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/input_keys.h"
#include "shell/input_press.h"
#include "shell/layout.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "texts/texts.h"
#include "../render/drawing_fixture.h"
#include "../render/golden.h"

// The scoreboard of the rank test game (30 levels, all thresholds 0, a GetSBRank steered through
// the length field of the header's last slot), drawn by the running program on the offscreen
// window system.

namespace fs = std::filesystem;

namespace {

// Must match the rank game's level count: SetUp copies this many records, and FillResults and the
// column test index up to it.
constexpr int kLevels = 30;
// These equal the scoreboard screen numbers, so `screen` can be compared with them directly; the
// golden test names views by `view - 8`, so they must stay consecutive from 8.
constexpr int kViewMoves = 8, kViewRecords = 9, kViewAbsDiff = 10, kViewPercentDiff = 11,
              kViewOverview = 12;
// A value's leading number is right-aligned at 6 design units per character, with three characters
// starting at kX0. So "5 moves" starts at kX0 + 12, "10 moves" at kX0 + 6, "-10 moves" at kX0 and
// "1234 / 5000" at kX0 - 6. For percentages only the part before the point counts, so "0.00 %"
// starts at kX0 + 18.
constexpr int kX0 = 165;  // the value column of the first column of levels
// Lengths written into the header's last slot that steer the plug-in's GetSBRank. The rank test
// expects no rating box for either.
constexpr uint32_t kAskLoop = 0x504F4F4C;
constexpr uint32_t kAskFault = 0x544C4146;

// Stays empty until the program has started, which is how StartRankGame knows to run only once per
// process.
std::string folder;
std::string buildFolder;  // where the tests started, left again before the folder goes

// Answers every message box with OK so that no box waits for a user while the tests run.
int AnswerBox(const MsgBox&)
{
    return MsgBoxOk;
}

// Creates a unique folder (mkdtemp replaces the XXXXXX) and makes it the working folder, so the
// program finds the copied plug-in and zovaz.ini there. The message box hook is installed before
// the program starts, and the title screen is left so tests begin on the main screen. A failed
// ASSERT returns from here early.
void StartRankGame()
{
    if (!folder.empty()) return;
    std::string pattern = (fs::temp_directory_path() / "zovaz-scoreboard-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    buildFolder = fs::current_path().string();
    fs::current_path(folder);
    fs::copy_file(fs::path(ZOVAZ_TEST_PLUGIN_DIR) / "rank_game.dll", "rank_game.dll");
    std::ofstream("zovaz.ini") << "[wintlm]\nRANKTEST player=Tester\n";
    MsgBoxSetHook(AnswerBox);
    StartProgram(ShowNormal);
    ASSERT_EQ(screen, ScreenTitle);
    LeaveTitleScreen();
}

// Client pixel of a design point of the centred area.
uint32_t DesignPixel(int x, int y)
{
    // Scales the design point and adds the centred origin, then drops the top byte so the pixel
    // compares with palette colours. At scale 2 with origin (10, 0), design (27, 387) reads client
    // pixel (64, 774).
    const int s = windowScale;
    return CvGetPixel(backBuffer, originX + x * s, originY + y * s) & 0xFFFFFF;
}

// Whether any pixel of the design rectangle has the colour.
bool HasColorIn(int left, int top, int right, int bottom, uint32_t color)
{
    // Scans every client pixel the scaled rectangle covers, with right and bottom exclusive, so at
    // scale 2 a 10-unit span checks 20 pixels.
    const int s = windowScale;
    for (int y = top * s; y < bottom * s; ++y)
        for (int x = left * s; x < right * s; ++x)
            if ((CvGetPixel(backBuffer, originX + x, originY + y) & 0xFFFFFF) == color) return true;
    return false;
}

uint32_t Rgb(int red, int green, int blue)
{
    // Packs red into the low byte and blue into bits 16 to 23, the layout of the masked pixels.
    // Rgb(255, 134, 26) is 0x1A86FF.
    return uint32_t(blue) << 16 | uint32_t(green) << 8 | uint32_t(red);
}

class ScoreboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartRankGame(); }
    // Returns to the build folder before removing the temporary one, since the program ran inside
    // it; errors are ignored so teardown never fails.
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::current_path(buildFolder, ignored);
        fs::remove_all(folder, ignored);
    }

    void SetUp() override
    {
        ASSERT_NE(gameData, nullptr);
        // Saves the game's records so TearDown can undo any SetRecord or FillResults edit.
        records_.assign(gameData->recordMoves.get(), gameData->recordMoves.get() + kLevels);
        SetClientSize(640, 480);
        // A header with nothing solved but a valid magic; the GetSBRank test relies on that magic
        // to detect writes into the live header.
        scoreHeader = {};
        scoreHeader.magic = kScoreFileMagic;
        totalScore = 0;
        expertMode = 0;
        scoreboardView = 0;
    }

    void TearDown() override
    {
        // A test may end with the scoreboard open; quitting it returns the shared program to the
        // main screen for the next test.
        if (screen >= ScreenFirstScoreboard && screen <= ScreenLastScoreboard) QuitScoreboard();
        std::copy(records_.begin(), records_.end(), gameData->recordMoves.get());
        std::memset(gameData->rankThresholds, 0, sizeof gameData->rankThresholds);
        // The perfect score derives from the records, so it is recomputed once they are restored.
        ComputePerfectScore();
        // Undoes the lower budget set by the GetSBRank test.
        LibSetCallBudget(kLibDefaultCallBudget);
        expertMode = 0;
    }

    static void SetClientSize(int w, int h)
    {
        // The layout is recomputed after the buffer changes, so windowScale and the origin used by
        // DesignPixel follow the new size.
        ASSERT_TRUE(ResizeBackBuffer(w, h));
        ComputeWindowLayout(w, h);
    }

    static void Solve(int level, int moves, int steps = 0)
    {
        // Zero moves leaves the level unsolved, which the views show as "not solved" or " -". The
        // other two fields are always zeroed.
        scoreHeader.levelScores[level] = {uint16_t(moves), uint16_t(steps), 0, 0};
    }

    static void SetRecord(int level, int moves) { gameData->recordMoves.get()[level] = uint16_t(moves); }

    static void SetThresholds(std::initializer_list<int32_t> values)
    {
        int i = 0;
        // Fills from index 0; any entries beyond the list keep their contents, which TearDown
        // zeroes.
        for (int32_t v : values) gameData->rankThresholds[i++] = v;
    }

    // The face of the rating box, design (25, 385), or the background where there is none.
    static uint32_t RatingFace() { return DesignPixel(27, 387); }

    static ScoreboardValue Value(int view, int level)
    {
        ScoreboardValue value{};
        // A level with no value fails the test without stopping it, and the zeroed value is
        // returned.
        EXPECT_TRUE(DescribeScoreboardValue(view, level, &value)) << view << " " << level;
        return value;
    }

    std::vector<uint16_t> records_;
};

// Thresholds are counted from the first while each is at or below the total, and counting stops at
// the first one above it. So an equal total counts (1000 gives 1), a total past all eight gives 8,
// and in the unordered list 3000 stops at 5000 with 1.
TEST(ScoreboardRating, ThresholdsCountUntilTheFirstAboveTheTotal)
{
    const int32_t rising[8] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000};
    const int32_t unordered[8] = {1000, 5000, 2000, 3000, 4000, 6000, 7000, 8000};
    const int32_t negative[8] = {-500, -100, 0, 10, 20, 30, 40, 50};
    struct Case {
        const int32_t* thresholds;
        int32_t total;
        int index;
    } cases[] = {
        {rising, 1500, 1}, {rising, 999, 0},     {rising, 1000, 1}, {rising, 8000, 8},
        {rising, 99999, 8}, {unordered, 3000, 1}, {negative, -200, 1}, {negative, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountRatingThresholds(c.thresholds, c.total), c.index) << c.total;
}

// The rating index is also a palette index: 500 gives index 0 (black), 1500 gives 1 (brown), 6500
// gives 6 (light cyan) and 8000 gives 8 (white).
TEST_F(ScoreboardTest, TheRatingBoxTakesTheColourOfItsIndex)
{
    SetThresholds({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000});
    struct Case {
        int32_t total;
        int face;
    } cases[] = {{500, PalBlack}, {1500, PalBrown}, {6500, PalLightCyan}, {8000, PalWhite}};
    for (const Case& c : cases) {
        totalScore = c.total;
        ShowScoreboard();
        EXPECT_EQ(RatingFace(), GetPaletteColor(c.face)) << c.total;
    }
    // BEGINNER's black face carries white text, SUPER GENIUS's white face black text.
    totalScore = 500;
    ShowScoreboard();
    // Design rectangle (25, 389)-(476, 406) is the text band of the rating box.
    EXPECT_TRUE(HasColorIn(25, 389, 476, 406, GetPaletteColor(PalWhite)));
    totalScore = 8000;
    ShowScoreboard();
    EXPECT_TRUE(HasColorIn(25, 389, 476, 406, GetPaletteColor(PalBlack)));
}

// The length of slot 47 steers the rank game's answer. Answers 0 to 8 become the index, while -1,
// 9 and the two steering values give no box, so the board background shows at the sampled point.
// Each pass checks the magic, showing the plug-in wrote only into a copy of the header.
TEST_F(ScoreboardTest, GetSBRankRatesFromACopyOfTheHeader)
{
    const uint32_t background = GetPaletteColor(GetBoardBackground());
    struct Case {
        uint32_t ask;
        int index;  // -1: no rating box
    } cases[] = {{6, 6}, {0, 0}, {8, 8}, {uint32_t(-1), -1}, {9, -1}, {kAskLoop, -1}, {kAskFault, -1}};
    LibSetCallBudget(200000);  // the endless loop ends soon
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        scoreHeader.levelScores[47].length = c.ask;
        EXPECT_EQ(GetRatingIndex(), c.index);
        ShowScoreboard();
        EXPECT_EQ(RatingFace(), c.index < 0 ? background : GetPaletteColor(c.index));
        EXPECT_EQ(scoreHeader.magic, kScoreFileMagic) << "the plug-in wrote into the live header";
    }
    // EXPERT: light cyan with black text.
    scoreHeader.levelScores[47].length = 6;
    ShowScoreboard();
    EXPECT_TRUE(HasColorIn(25, 389, 476, 406, GetPaletteColor(PalBlack)));
}

// The text is the moves with the signed distance to the record. The colour depends on how far
// above the record they are: 0 % light green, 4 % white, 5 % yellow, 10 % light cyan, 25 % orange,
// 400 % and a record of 0 light red. Fewer moves than the record give black text on a box.
TEST_F(ScoreboardTest, OverviewColoursFollowTheDistanceToTheRecord)
{
    struct Case {
        int moves, record;
        const char* text;
        uint32_t color;
        bool boxed;
        int x;
    } cases[] = {
        {5, 4, "5 (+1)", GetPaletteColor(PalOrange), false, kX0 + 12},  // 25 %
        {3, 4, "3 (-1)", GetPaletteColor(PalBlack), true, kX0 + 12},
        {4, 4, "4 (+0)", GetPaletteColor(PalLightGreen), false, kX0 + 12},
        {104, 100, "104 (+4)", GetPaletteColor(PalWhite), false, kX0},
        {105, 100, "105 (+5)", GetPaletteColor(PalYellow), false, kX0},
        {110, 100, "110 (+10)", GetPaletteColor(PalLightCyan), false, kX0},
        {150, 100, "150 (+50)", Rgb(255, 134, 26), false, kX0},
        {200, 100, "200 (+100)", Rgb(255, 80, 79), false, kX0},
        {100, 20, "100 (+80)", GetPaletteColor(PalLightRed), false, kX0},  // 400 %
        {1234, 20, "1234 (+1214)", GetPaletteColor(PalLightRed), false, kX0 - 6},
        {7, 0, "7 (+7)", GetPaletteColor(PalLightRed), false, kX0 + 12},  // no record to divide by
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Solve(0, c.moves);
        SetRecord(0, c.record);
        ScoreboardValue v = Value(kViewOverview, 0);
        EXPECT_STREQ(v.text, c.text);
        EXPECT_EQ(v.color, c.color);
        EXPECT_EQ(v.boxed, c.boxed);
        EXPECT_EQ(v.x, c.x);
    }
    // Clearing the slot makes level 1 unsolved.
    scoreHeader.levelScores[0] = {};
    ScoreboardValue unsolved = Value(kViewOverview, 0);
    EXPECT_STREQ(unsolved.text, " -");
    EXPECT_EQ(unsolved.color, GetPaletteColor(PalLightRed));
    EXPECT_EQ(unsolved.x, kX0);
}

TEST_F(ScoreboardTest, BetterThanTheRecordSitsOnALightGreenBox)
{
    // 3 moves against a record of 4 is better than the record, which draws the box.
    Solve(0, 3);
    SetRecord(0, 4);
    ShowScoreboard();
    ShowScoreboardOverview();
    // "3 (-1)" at x0 + 12, row 0: the box from 2 units before it to the end of its 6 glyphs.
    EXPECT_EQ(DesignPixel(kX0 + 10, 82), GetPaletteColor(PalLightGreen));
    EXPECT_EQ(DesignPixel(kX0 + 12 + 35, 92), GetPaletteColor(PalLightGreen));
    EXPECT_EQ(DesignPixel(kX0 + 12 + 36, 92), GetPaletteColor(GetBoardBackground()));
    EXPECT_TRUE(HasColorIn(kX0 + 12, 83, kX0 + 48, 93, GetPaletteColor(PalBlack)));
}

// Where each view puts its text for one level, with what it says.
TEST_F(ScoreboardTest, ValuesAlignOnTheirColumns)
{
    // Each case checks level 1 only, so y is always the first row, 83, and the colour is always
    // yellow. In expert mode the MOVES view shows moves and steps.
    struct Case {
        int view;
        bool expert;
        int moves, steps, record;
        const char* text;
        int x;
    } cases[] = {
        {kViewMoves, false, 5, 9, 4, "5 moves", kX0 + 12},
        {kViewMoves, true, 5, 9, 4, "5 / 9", kX0 + 12},
        {kViewMoves, true, 123, 456, 4, "123 / 456", kX0},
        {kViewMoves, true, 1234, 5000, 4, "1234 / 5000", kX0 - 6},
        {kViewMoves, false, 0, 0, 4, "not solved", kX0},
        {kViewRecords, false, 0, 0, 123, "123 moves", kX0},
        {kViewRecords, false, 9, 0, 7, "7 moves", kX0 + 12},
        {kViewAbsDiff, false, 5, 0, 4, "1 move", kX0 + 12},
        {kViewAbsDiff, false, 14, 0, 4, "10 moves", kX0 + 6},
        {kViewAbsDiff, false, 3, 0, 4, "-1 moves", kX0 + 6},
        {kViewAbsDiff, false, 4, 0, 14, "-10 moves", kX0},
        {kViewAbsDiff, false, 0, 0, 4, "not solved", kX0},
        {kViewPercentDiff, false, 6, 0, 4, "50.00 %", kX0 + 12},
        {kViewPercentDiff, false, 4, 0, 4, "0.00 %", kX0 + 18},
        {kViewPercentDiff, false, 3, 0, 4, "-25.00 %", kX0 + 6},
        {kViewPercentDiff, false, 5, 0, 0, "--.-- %", kX0 + 12},  // no record to divide by
        {kViewPercentDiff, false, 0, 0, 4, "not solved", kX0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.text);
        expertMode = c.expert;
        Solve(0, c.moves, c.steps);
        SetRecord(0, c.record);
        ScoreboardValue v = Value(c.view, 0);
        EXPECT_STREQ(v.text, c.text);
        EXPECT_EQ(v.x, c.x);
        EXPECT_EQ(v.y, 83);
        EXPECT_EQ(v.color, GetPaletteColor(PalYellow));
    }
}

// 1500 against 2000 gives -500 and -25.000 %. A perfect score of 0 gives the edition's "unknown"
// text instead of a division.
TEST_F(ScoreboardTest, TitlesShowTheScoresAndNoPercentOfAPerfectScoreOfZero)
{
    totalScore = 1500;
    perfectScore = 2000;
    struct Case {
        int view;
        const char* title;
    } cases[] = {
        {kViewMoves, "TOTAL SCORE: 1500"},
        {kViewRecords, "PERFECT SCORE: 2000"},
        {kViewAbsDiff, "SCORE DIFFERENCE:   -500"},
        {kViewPercentDiff, "DIFFERENCE: -25.000%"},
        {kViewOverview, "TOTAL SCORE: 1500 (-500)"},
    };
    char title[64];
    for (const Case& c : cases) {
        FormatScoreboardTitle(c.view, title, sizeof title);
        EXPECT_STREQ(title, c.title);
    }
    perfectScore = 0;
    FormatScoreboardTitle(kViewPercentDiff, title, sizeof title);
    EXPECT_STREQ(title, edition->scoreboard.differenceUnknown);
}

// Levels 25 to 30 fill the second column 250 units to the right, from row y 83 down in steps of
// 11, so level 30 sits at 138. The first column's 24th row is at 83 + 11 * 23 = 336. Index 30 has
// no value.
TEST_F(ScoreboardTest, ThirtyLevelsPutTwentyFiveToThirtyInTheSecondColumn)
{
    for (int level = 24; level < kLevels; ++level) {
        ScoreboardValue v = Value(kViewRecords, level);
        EXPECT_EQ(v.y, 83 + 11 * (level - 24));
        EXPECT_EQ(v.x, kX0 + 250 + 6) << "two-digit records";
    }
    ScoreboardValue none{};
    EXPECT_FALSE(DescribeScoreboardValue(kViewRecords, kLevels, &none));
    ShowScoreboard();
    const uint32_t yellow = GetPaletteColor(PalYellow);
    EXPECT_TRUE(HasColorIn(275, 83, 290, 93, yellow)) << "the number 25";
    EXPECT_TRUE(HasColorIn(295, 83, 340, 93, yellow)) << "the name of level 25";
    EXPECT_TRUE(HasColorIn(275, 138, 290, 148, yellow)) << "the number 30";
    EXPECT_FALSE(HasColorIn(275, 149, 400, 159, yellow)) << "no level 31";
    EXPECT_TRUE(HasColorIn(25, 336, 40, 346, yellow)) << "the number 24 ends the first column";
}

// Eight spots are marked with one colour, then the RECORDS tab is clicked. Only spots that the
// view switch redraws lose the mark: the title box and the two value columns do, while the
// heading, level numbers and names, rating box and tabs keep it.
TEST_F(ScoreboardTest, AViewSwitchRedrawsOnlyTheTitleBoxAndTheValueColumns)
{
    SetThresholds({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000});
    totalScore = 2500;
    ShowScoreboard();
    ASSERT_EQ(screen, kViewMoves);
    const int s = windowScale;
    const uint32_t mark = 0x123456;
    struct Spot {
        int x, y;
        bool redrawn;
    } spots[] = {
        {60, 30, false},   // heading
        {26, 84, false},   // a level number
        {60, 84, false},   // a level name
        {30, 395, false},  // the rating box
        {30, 420, false},  // the MOVES tab
        {30, 355, true},   // the title box
        {200, 100, true},  // first value column
        {450, 300, true},  // second value column
    };
    // Marks go at the scaled client position of each design point, where DesignPixel reads them
    // back.
    for (const Spot& p : spots) CvSetPixel(backBuffer, originX + p.x * s, originY + p.y * s, mark);
    buttons[BtnScoreRecords].onClick();
    EXPECT_EQ(screen, kViewRecords);
    EXPECT_EQ(scoreboardView, kViewRecords);
    for (const Spot& p : spots)
        EXPECT_EQ(DesignPixel(p.x, p.y) == mark, !p.redrawn) << p.x << ", " << p.y;
    EXPECT_EQ(CvGetWindowOrigin(backBuffer).x, 0);
}

// The tabs are run through twice, leaving once by QUIT and once by Escape. Both ways must hide the
// tabs, restore the board's cell size and remember OVERVIEW, the last tab clicked. The unary plus
// turns each lambda into a plain function pointer so both fit one loop variable.
TEST_F(ScoreboardTest, TabsSwitchViewsAndQuitAndEscapeReturnToTheBoard)
{
    const uint8_t boardCell = cellSize;
    const int tabs[] = {BtnScoreMoves, BtnScoreRecords, BtnScoreAbsDiff, BtnScorePercentDiff,
                        BtnScoreOverview};
    ASSERT_NE(buttons[BtnScoreboard].onClick, nullptr);
    for (void (*leave)() : {+[] { buttons[BtnScoreQuit].onClick(); },
                            +[] { HandleKeyDown(KeyEscape, 0, 0); }}) {
        buttons[BtnScoreboard].onClick();
        for (int tab = BtnScoreMoves; tab <= BtnScoreQuit; ++tab) EXPECT_EQ(buttons[tab].state, Enabled);
        for (int i = 0; i < 5; ++i) {
            buttons[tabs[i]].onClick();
            EXPECT_EQ(screen, kViewMoves + i);
        }
        leave();
        EXPECT_EQ(screen, ScreenMain);
        EXPECT_EQ(cellSize, boardCell) << "the board's own cell size again";
        for (int tab = BtnScoreMoves; tab <= BtnScoreQuit; ++tab) EXPECT_EQ(buttons[tab].state, Hidden);
        EXPECT_EQ(scoreboardView, kViewOverview) << "remembered for the next time";
    }
    // The next time opens on the view last shown.
    buttons[BtnScoreboard].onClick();
    EXPECT_EQ(screen, kViewOverview);
}

// A record edited while RECORDS is open appears after the view is redrawn; four digits start at
// kX0 - 6 by the column rule.
TEST_F(ScoreboardTest, AnEditedRecordShowsInTheOpenView)
{
    ShowScoreboard();
    ShowScoreboardRecords();
    const uint32_t yellow = GetPaletteColor(PalYellow);
    ASSERT_FALSE(HasColorIn(kX0 - 12, 83, kX0, 93, yellow)) << "one-digit record of level 1";
    SetRecord(0, 1234);
    ShellDrawScoreboardView(screen);
    EXPECT_TRUE(HasColorIn(kX0 - 6, 83, kX0, 93, yellow)) << "four digits reach x0 - 6";
    EXPECT_EQ(screen, kViewRecords);
}

// A game with results of every kind, a rating and a record of 0, for the pictures.
void FillResults()
{
    // Zeros mark unsolved levels, which are skipped, and steps are set to three times the moves.
    // AddLevelScore builds the total. Level 5's record is set to 0 for the no-record case before
    // the perfect score is recomputed.
    const int moves[kLevels] = {5, 3, 100, 110, 4, 0, 123, 1234, 8, 0, 12, 14, 19, 21, 30,
                                27, 0, 40, 36, 39, 50, 45, 48, 51, 60, 57, 0, 63, 99, 69};
    for (int level = 0; level < kLevels; ++level) {
        if (moves[level] == 0) continue;
        scoreHeader.levelScores[level] = {uint16_t(moves[level]), uint16_t(moves[level] * 3), 0, 0};
        AddLevelScore(&totalScore, moves[level]);
    }
    gameData->recordMoves.get()[4] = 0;
    ComputePerfectScore();
    const int32_t thresholds[8] = {1000, 5000, 10000, 15000, 20000, 25000, 30000, 40000};
    std::memcpy(gameData->rankThresholds, thresholds, sizeof thresholds);
}

TEST_F(ScoreboardTest, GoldenPicturesOfTheFiveViews)
{
    FillResults();
    const char* names[5] = {"moves", "records", "abs_diff", "percent_diff", "overview"};
    for (int s : {1, 2}) {
        for (int view = kViewMoves; view <= kViewOverview; ++view) {
            SetClientSize(640 * s, 480 * s);
            screen = view;
            // Setting `screen` and laying out again makes the program redraw that view itself at
            // the new size.
            LayoutWindow(640 * s, 480 * s);  // the screen's own redraw
            ASSERT_EQ(screen, view);
            Picture board = CropBackBuffer(0, 0, boardArea.right, boardArea.bottom);
            EXPECT_TRUE(MatchesGolden(board.get(), std::string("scoreboard_") + names[view - 8] +
                                                       "_scale" + std::to_string(s)));
        }
    }
    // TearDown does not resize, so the default client size is restored here for later tests.
    SetClientSize(640, 480);
}

}  // namespace
