#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/milestone.h"
#include "games/plugin_check.h"
#include "games/players.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/key_strip.h"
#include "render/main_view.h"
#include "render/view_areas.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/layout.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/replay_panel.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/teleporter.h"
#include "shell/upward_tables.h"
#include "tests/render/drawing_fixture.h"
#include "texts/texts.h"

// The window copies only the invalidated rectangles of the back buffer to the screen, so a pixel
// that a routine draws outside what it invalidates reaches the screen late, or stays there after
// its screen is gone (a title overflowing its box, a page's heading past the board area). Each
// drawing routine that answers for its own invalidation runs here on a back buffer filled with a
// colour nothing draws, in every edition; every pixel it changed must lie inside the rectangles
// invalidated while it ran.

namespace {

// No palette entry and no picture has it: every pixel a routine draws changes it.
constexpr uint32_t kUntouched = 0x00123457;

std::vector<CvRect> invalidated;

void RecordRect(int left, int top, int right, int bottom)
{
    invalidated.push_back({left, top, right, bottom});
}

void RecordWindow()
{
    invalidated.push_back(windowArea);
}

void RecordBoardArea()
{
    invalidated.push_back(boardArea);
}

struct Stray {
    int count = 0;
    CvRect bounds{0, 0, 0, 0};
};

// Pixels changed outside every invalidated rectangle, and the bounds of them. Row by row, only
// the spans that no invalidated rectangle covers are looked at.
Stray FindStrayPixels()
{
    Stray stray;
    // The pixel array holds 0xRRGGBB, colour values are 0xBBGGRR.
    const uint32_t untouched =
        (kUntouched & 0xFF) << 16 | (kUntouched & 0xFF00) | (kUntouched >> 16 & 0xFF);
    const uint32_t* pixels = CvPixels(backBuffer);
    const int width = CvWidth(backBuffer), height = CvHeight(backBuffer);
    const int stride = CvStride(backBuffer);
    std::vector<std::pair<int, int>> covered;
    for (int y = 0; y < height; ++y) {
        covered.clear();
        for (const CvRect& r : invalidated)
            if (y >= r.top && y < r.bottom && r.left < r.right) covered.push_back({r.left, r.right});
        std::sort(covered.begin(), covered.end());
        covered.push_back({width, width});
        int x = 0;
        for (const auto& [left, right] : covered) {
            for (; x < std::min(left, width); ++x) {
                if ((pixels[y * stride + x] & 0xFFFFFF) == untouched) continue;
                CvRect& b = stray.bounds;
                if (stray.count++ == 0) b = {x, y, x + 1, y + 1};
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                     std::max(b.bottom, y + 1)};
            }
            x = std::max(x, right);
        }
    }
    return stray;
}

// The button table as the program starts with it, so no case depends on what another left.
const std::vector<ButtonRecord> startingButtons(buttons, buttons + buttonCount);

// Level `index` of the current game decoded, as the board shows it; the first level in a game
// of fewer.
void StartLevel(int index)
{
    if (index >= gameData->levelCount) index = 0;
    levelGame = gameData;
    levelIndex = uint8_t(index);
    const GameLevel& level = levelTable[index];
    SizeBoard(level.width, level.height);
    DecodeLevel(&level, 1);
    ComputeCellSize();
}

// `e` as its program starts, with the current game's first level on the main screen drawn in
// full.
void StartEdition(const Edition* e, int width, int height)
{
    edition = e;
    std::copy(startingButtons.begin(), startingButtons.end(), buttons);
    StartDrawingForTest(width, height);
    // The button table holds the sizes of scale 1, which the layout scales from.
    windowScale = 1;
    LoadFontBitmaps();
    FillUpwardTables();
    ComputeWindowLayout(width, height);
    std::snprintf(playerName, sizeof playerName, "%s", e->player.placeholder);
    playerNumber = 0;
    StartLevel(0);
    screen = ScreenMain;
    RedrawCurrentScreen();
    upcalls.invalidateRect = RecordRect;
    upcalls.invalidateWindow = RecordWindow;
    upcalls.invalidateBoardArea = RecordBoardArea;
}

// `draw` is checked; `before`, when given, brings the screen it starts from.
struct Case {
    const char* name;
    void (*draw)();
    void (*before)() = nullptr;
};

void ShowHelpPage(int page)
{
    screen = -page;
    DrawHelpPage();
}

// The routines that invalidate what they draw themselves (the ones that leave it to their caller
// are named in render/back_buffer.h), each from the main screen of the sample game or the screen
// `before` brings.
const Case cases[] = {
    {"level title", DrawLevelTitle},
    {"level title of two lines", DrawLevelTitle, [] { StartLevel(1); }},
    {"level changed", [] { SelectLevel(1); }},
    {"move status", DrawMoveStatus},
    {"player name", DrawPlayerName},
    {"key strip", RefreshKeyStrip},
    {"replay entered", EnterReplay},
    {"replay title", DrawReplayTitle, EnterReplay},
    {"replay counter", DrawReplayCounter, EnterReplay},
    {"replay left", QuitReplay, EnterReplay},
    {"title screen", DrawTitleScreen},
    {"main screen", RedrawCurrentScreen},
    {"info screen", ShowInfoScreen},
    {"all levels solved", ShowAllSolvedScreen},
    {"teleporter clues", ShowTeleporterScreen},
    {"part found", ShowPartFoundPopup},
    {"milestone", ShowMilestoneMessage},
    {"level overview", [] { ShowLevelGridPage(ScreenLevelGrid); }},
    {"level overview, second page", [] { ShowLevelGridPage(ScreenLevelGridSecond); }},
    {"scoreboard", ShowScoreboard},
    {"scoreboard moves", ShowScoreboardMoves, ShowScoreboard},
    {"scoreboard records", ShowScoreboardRecords, ShowScoreboard},
    {"scoreboard abs. diff.", ShowScoreboardAbsDiff, ShowScoreboard},
    {"scoreboard % diff.", ShowScoreboardPercentDiff, ShowScoreboard},
    {"scoreboard overview", ShowScoreboardOverview, ShowScoreboard},
    {"scoreboard left", QuitScoreboard, ShowScoreboard},
    {"help page 1", [] { ShowHelpPage(1); }},
    {"help page 2", [] { ShowHelpPage(2); }},
    {"help page 3", [] { ShowHelpPage(3); }},
    {"help page 4", [] { ShowHelpPage(4); }},
    {"help page 5", [] { ShowHelpPage(5); }},
    {"help page 6", [] { ShowHelpPage(6); }},
    {"help page 7", [] { ShowHelpPage(7); }},
    {"help page 8", [] { ShowHelpPage(8); }},
    {"help page 9", [] { ShowHelpPage(9); }},
};

// The sample game, and a test game of 30 levels with help pages of its own (a page that does
// not exist draws nothing).
struct Game {
    const char* folder;
    const char* file;
};
const Game games[] = {{ZOVAZ_PLAY_DIR, "quorven.dll"}, {ZOVAZ_TEST_PLUGIN_DIR, "help_game.dll"}};

GameData* LoadGame(const Game& game)
{
    static LibModule* modules[std::size(games)];
    static GameData* records[std::size(games)];
    const size_t i = size_t(&game - games);
    if (!modules[i]) {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(game.folder);
        modules[i] = LoadGamePlugin(game.file, &records[i]);
        std::filesystem::current_path(previous);
    }
    return records[i];
}

// Runs every case in the editions `codes` (none given: every edition) with every game at scale `scale`;
// reports each that drew where it did not invalidate, with the bounds of the stray pixels.
void ExpectEveryDrawingInvalidated(int scale, const std::vector<std::string>& codes = {})
{
    for (const Game& game : games) {
        gameData = LoadGame(game);
        ASSERT_NE(gameData, nullptr) << game.file;
        levelTable = gameData->levels.get();
        gridSize = GridSizeForLevelCount(gameData->levelCount);
        for (int i = 0; i < editionProgramCount; ++i) {
            if (!codes.empty() && std::find(codes.begin(), codes.end(), editionPrograms[i].code) == codes.end())
                continue;
            for (const Case& c : cases) {
                StartEdition(editionPrograms[i].edition, 640 * scale, 480 * scale);
                if (c.before) c.before();
                CvFillRect(backBuffer, windowArea, CvSolidBrush(kUntouched));
                invalidated.clear();
                c.draw();
                const Stray stray = FindStrayPixels();
                const CvRect& b = stray.bounds;
                EXPECT_EQ(stray.count, 0)
                    << game.file << ", " << editionPrograms[i].code << ", " << c.name
                    << ": drawn outside the invalidated rectangles within (" << b.left << ", "
                    << b.top << ")-(" << b.right << ", " << b.bottom << ")";
            }
        }
    }
    edition = &editionEnglish;
    LoadFontBitmaps();
    InitButtonTable();
    gameData = nullptr;
    levelTable = nullptr;
    levelGame = nullptr;
    screen = ScreenTitle;
}

TEST(DrawnOutsideInvalidated, EveryRoutineInvalidatesWhatItDrawsInEveryEdition)
{
    ExpectEveryDrawingInvalidated(1);
}

// Every place grows with the scale, so the editions' texts fit alike at any scale: the larger
// scale is walked for the English edition and for the longest texts of each code page.
TEST(DrawnOutsideInvalidated, AlsoAtScaleTwo)
{
    ExpectEveryDrawingInvalidated(2, {"en", "de", "hu", "ru"});
}

}  // namespace
