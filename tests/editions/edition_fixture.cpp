#include "tests/editions/edition_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/level_state.h"
#include "games/best_solution.h"
#include "games/game_load.h"
#include "games/milestone.h"
#include "games/player.h"
#include "games/plugin_check.h"
#include "games/quit.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "platform/loader/library.h"
#include "platform/loader/low_memory.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/layout.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/replay_panel.h"
#include "shell/saved_board_prompts.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/teleporter.h"
#include "shell/upward_tables.h"
#include "tests/render/drawing_fixture.h"
#include "tests/render/sample_game.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace {

// The button table as the program starts with it, so that no case depends on what an earlier
// one left shown or hidden.
const std::vector<ButtonRecord> startingButtons(buttons, buttons + buttonCount);

constexpr int kLongLevels = 48;
constexpr int kLevelNameChars = 17;  // the most the level box shows on one line
// 16 characters, the most a player types; level names take 15 of them and their number.
constexpr const char* kLongestName = "WWWWWWWWWWWWWWWW";
constexpr const char* kPrefix = "tst_";  // as long as the sample game's

// The longest values the texts are made for.
constexpr int kMostMoves = 999;     // the status box's moves, with a difference of +99
constexpr int kMostSteps = 9999;    // and steps, with +999
constexpr int kMostBest = 9999;     // a stored best: four digits
constexpr int kMostCounter = 9999;  // the replay counter of four-digit mode

// The window the cases are drawn in; SetEditionClientSize changes it.
int clientWidth = 640, clientHeight = 480;

// A folder of its own for the files the screens look for, removed at exit.
std::string folder;

void RemoveFolder()
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void EnterWorkingFolder()
{
    if (!folder.empty()) return;
    std::string pattern = (fs::temp_directory_path() / "zovaz-editions-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder = pattern;
    std::atexit(RemoveFolder);
    fs::current_path(folder);
}

// What the long game points at instead of its own strings, below 4 GiB where its pointers reach.
struct LongGameTexts {
    char names[kLongLevels][kLevelNameChars + 1];
    char twoLines[2 * kLevelNameChars + 2];
    char prefix[8];
    char label[16];
    HelpPage page;
    ScreenText labelItem;
};
constexpr uint32_t kLongGameTextsSize = 4096;  // a page
static_assert(sizeof(LongGameTexts) <= kLongGameTextsSize);

// The 48-level test game with every level name as long as a line of the level box holds, a
// current level whose name fills both lines, and one help page of its own. Owned by a static:
// released at exit.
struct LongGame {
    LibModule* module = nullptr;
    GameData* record = nullptr;
    uint32_t address = 0;  // of the LongGameTexts
    LongGameTexts* texts = nullptr;
    LongGame()
    {
        const fs::path previous = fs::current_path();
        fs::current_path(ZOVAZ_TEST_PLUGIN_DIR);
        module = LoadGamePlugin("teleporter_game.dll", &record);
        fs::current_path(previous);
        if (!module || !(address = MapLowMemory(0, kLongGameTextsSize))) return;
        texts = new (LowMemoryPointer(address)) LongGameTexts{};
        GameLevel* levels = record->levels.get();
        for (int i = 0; i < kLongLevels; ++i) {
            std::snprintf(texts->names[i], sizeof texts->names[i], "%.15s%02i", kLongestName, i + 1);
            levels[i].name.set(texts->names[i]);
        }
        std::snprintf(texts->twoLines, sizeof texts->twoLines, "%s %s", texts->names[0], texts->names[1]);
        std::snprintf(texts->prefix, sizeof texts->prefix, "%s", kPrefix);
        record->filePrefix.set(texts->prefix);
        // The first game page carries the program's tutorial note at the top right: its one label,
        // right of the picture and below the note, keeps the picture clear of the note as a
        // game's page does.
        std::snprintf(texts->label, sizeof texts->label, "%s", "THE MASTER");
        texts->labelItem = {.x = 300, .y = 200, .color = 15, .size = 1, .unused = {},
                            .text = TextRef(address + offsetof(LongGameTexts, label))};
        texts->page = {.level = 0, .cell = 20, .unused = {}, .lineCount = 0, .lines = {},
                       .textCount = 1, .texts = {}};
        texts->page.texts.set(&texts->labelItem);
        record->helpPages.set(&texts->page);
        record->helpPageCount = 1;
    }
    ~LongGame()
    {
        LibRelease(module);
        if (address) UnmapLowMemory(address, kLongGameTextsSize);
    }
};

LongGame& GetLongGame()
{
    static LongGame game;
    return game;
}

// Makes `game` current with a clean slate: no files read, no stored scores.
void UseGame(GameData* game, LibModule* module)
{
    gameData = game;
    levelTable = game ? game->levels.get() : nullptr;
    gameModule = module;
    levelGame = game;
    gridSize = game ? GridSizeForLevelCount(game->levelCount) : 0;
    ComputeLevelGridLayout();
    scoreHeader = {};
    totalScore = 0;
    solvedCount = 0;
}

void UseSampleGame()
{
    UseGame(const_cast<GameData*>(LoadSampleGame()), nullptr);
}

void UseLongGame()
{
    LongGame& game = GetLongGame();
    UseGame(game.record, game.module);
}

int OneSetting()
{
    return 1;
}

int NoSetting()
{
    return 0;
}

// The buttons as the program starts, the steps shown, and one of the players whose names are
// longest: 0 the longest typed name, 1 the edition's placeholder, 2 a numbered player of the most
// digits.
void FreshStart(int player)
{
    std::copy(startingButtons.begin(), startingButtons.end(), buttons);
    InitButtonTable();
    StartDrawingForTest(clientWidth, clientHeight);
    FillUpwardTables();
    windowScale = 1;  // the starting buttons hold the sizes of scale 1
    ComputeWindowLayout(clientWidth, clientHeight);
    renderHooks.expertMode = OneSetting;
    renderHooks.blackBackground = NoSetting;
    playerNumber = 0;
    if (player == 0) std::snprintf(playerName, sizeof playerName, "%s", kLongestName);
    if (player == 1) std::snprintf(playerName, sizeof playerName, "%s", edition->player.placeholder);
    if (player == 2) {
        long long most = 1;
        for (int d = 0; d < edition->playerDigitLimit; ++d) most *= 10;
        playerNumber = int32_t(std::min(most - 1, (long long)INT_MAX));
        std::snprintf(playerName, sizeof playerName, "%i", int(playerNumber));
    }
}

// Makes level `index` of the current game the one on show, with no moves made.
void EnterLevel(int index)
{
    screen = ScreenMain;
    SelectLevel(index);
    moveCount = -1;
    stepCount = 0;
    levelSolved = 0;
    bestMovesRef = 0;
    bestStepsRef = 0;
}

// The saved boards of every level for the current player, so that both delete prompts ask.
void WriteSavedBoards()
{
    char name[64];
    for (int level = 0; level < kLongLevels; ++level) {
        std::snprintf(name, sizeof name, "%s%s.t%2i", gameData->filePrefix.get(), playerName, level + 1);
        std::ofstream(name) << "";
    }
}

// ---- the cases ------------------------------------------------------------------------------

// Variant: 0 the two-line level name with moves and steps after a solution, 1 a stored best, 2 a
// level not yet solved; each for the player of ShowCase's player variant.
void ShowMain(int variant)
{
    UseLongGame();
    EnterLevel(kLongLevels - 1);
    GameLevel& level = levelTable[levelIndex];
    const auto keptName = level.name;
    if (variant == 0) {
        level.name.set(GetLongGame().texts->twoLines);
        moveCount = kMostMoves;
        stepCount = kMostSteps;
        levelSolved = 1;
        bestMovesRef = kMostMoves - 99;
        bestStepsRef = kMostSteps - 999;
    }
    if (variant == 1) {
        scoreHeader.levelScores[levelIndex].moves = kMostBest;
        scoreHeader.levelScores[levelIndex].steps = kMostSteps;
    }
    RedrawCurrentScreen();
    level.name = keptName;
}

// Variant: 0 three digits and the AUTO button's stop caption, 1 four digits.
void ShowReplay(int variant)
{
    UseLongGame();
    EnterLevel(0);
    moveCount = variant == 0 ? 999 : kMostCounter;
    EnterReplay();
    replayCounter = moveCount;
    if (variant == 0) buttons[BtnReplayAuto].text = edition->status.autoReplayStop;
    RedrawCurrentScreen();
}

// Variant: 0 really quit, 1 delete the saved board, 2 delete the best solution, 3 delete all saved
// boards of the player (48 files).
void ShowPrompt(int variant)
{
    UseLongGame();
    WriteSavedBoards();
    EnterLevel(kLongLevels - 1);
    if (variant == 0) {
        quitConfirm = 1;  // always asks: never ends the test
        RequestQuit();
    }
    if (variant == 1) AskDeleteSavedBoard();
    if (variant == 2) {
        scoreHeader.levelScores[levelIndex].moves = kMostBest;
        AskClearBestSolution();
    }
    if (variant == 3) AskDeleteAllSavedBoards();
    RedrawCurrentScreen();
}

// Variant: the milestone text, by its number; or 0 the part-found box of the teleporter game.
void ShowBox(int variant)
{
    UseLongGame();
    EnterLevel(0);
    if (variant == 0) {
        ShowPartFoundPopup();
    } else {
        gameData->thresholdText = TextRef(variant);
        ShowMilestoneMessage();
    }
    RedrawCurrentScreen();
}

// The long game's own help page, with the tutorial note beside its picture.
void ShowGameHelpPage(int)
{
    UseLongGame();
    EnterLevel(0);
    OpenHelpScreen();
    screen = -1;
    RedrawCurrentScreen();
}

// Variant: the built-in help page 0..5 of the sample game, which has no pages of its own.
void ShowHelpPage(int variant)
{
    UseSampleGame();
    EnterLevel(0);
    OpenHelpScreen();
    screen = -(gameData->helpPageCount + 1 + variant);
    RedrawCurrentScreen();
}

void ShowTitle(int)
{
    UseSampleGame();
    screen = ScreenTitle;
    DrawTitleScreen();
}

void ShowInfo(int)
{
    UseSampleGame();
    EnterLevel(0);
    ShowInfoScreen();
}

// Variant: the all-solved text, by its number.
void ShowAllSolved(int variant)
{
    UseSampleGame();
    EnterLevel(0);
    gameData->allSolvedText = TextRef(variant);
    ShowAllSolvedScreen();
}

// Every level solved, so that the smiling face shows: variant 0 in the sample game, 1 in the
// teleporter game, whose button takes the face's place and moves it down.
void ShowEveryLevelSolved(int variant)
{
    if (variant == 0)
        UseSampleGame();
    else
        UseLongGame();
    ShowGameTitle();
    EnterLevel(0);
    solvedCount = uint8_t(gameData->levelCount);
    RedrawCurrentScreen();
}

// Every part found, so that every clue and the closing line show.
void ShowTeleporter(int)
{
    UseLongGame();
    EnterLevel(0);
    for (int part = 0; part < teleporterPartCount; ++part)
        scoreHeader.levelScores[partLevels[part]].moves = 1;
    ShowTeleporterScreen();
}

// Variant: view 0..4 (moves, records, difference, percentage, overview) with the rating of the
// highest index, or 10 + k the moves view with rating k.
void ShowScoreboardCase(int variant)
{
    UseLongGame();
    EnterLevel(0);
    const int rating = variant >= 10 ? variant - 10 : 8;
    // A first threshold of 0 would ask the plug-in instead.
    for (int k = 0; k < 8; ++k) gameData->rankThresholds[k] = k < rating ? INT_MIN : INT_MAX;
    for (int level = 0; level < kLongLevels; ++level) {
        scoreHeader.levelScores[level].moves = kMostBest;
        scoreHeader.levelScores[level].steps = kMostSteps;
        // 1, so that the difference and the percentage are the largest.
        const_cast<uint16_t*>(gameData->recordMoves.get())[level] = 1;
    }
    // Six digits each in the titles, the difference too.
    totalScore = 99999;
    perfectScore = 2 * totalScore;
    ShowScoreboard();
    void (*const views[])() = {ShowScoreboardMoves, ShowScoreboardRecords, ShowScoreboardAbsDiff,
                               ShowScoreboardPercentDiff, ShowScoreboardOverview};
    views[variant >= 10 ? 0 : variant]();
}

// Variant: the first or the second page of the overview.
void ShowOverview(int variant)
{
    UseLongGame();
    EnterLevel(variant == 0 ? 0 : kLongLevels - 1);
    ShowLevelGridPage(variant == 0 ? ScreenLevelGrid : ScreenLevelGridSecond);
}

std::vector<ScreenCase> MakeCases()
{
    std::vector<ScreenCase> cases;
    for (int player = 0; player < 3; ++player) {
        const std::string who = " player " + std::to_string(player);
        cases.push_back({"main solved" + who, ShowMain, player * 100 + 0});
        cases.push_back({"main best" + who, ShowMain, player * 100 + 1});
        cases.push_back({"main not solved" + who, ShowMain, player * 100 + 2});
        cases.push_back({"delete all prompt" + who, ShowPrompt, player * 100 + 3});
        cases.push_back({"title" + who, ShowTitle, player * 100});
        cases.push_back({"info" + who, ShowInfo, player * 100});
        cases.push_back({"milestone 73" + who, ShowBox, player * 100 + 73});
    }
    cases.push_back({"replay", ShowReplay, 0});
    cases.push_back({"replay four digits", ShowReplay, 1});
    cases.push_back({"quit prompt", ShowPrompt, 0});
    cases.push_back({"delete saved board prompt", ShowPrompt, 1});
    cases.push_back({"delete best solution prompt", ShowPrompt, 2});
    cases.push_back({"part found", ShowBox, 0});
    for (int text : {70, 71, 72, 74, 78}) cases.push_back({"milestone " + std::to_string(text), ShowBox, text});
    for (int page = 0; page < 6; ++page)
        cases.push_back({"help page " + std::to_string(page + 1), ShowHelpPage, page});
    for (int text : {63, 64, 65, 66, 67, 68, 69, 75, 77})
        cases.push_back({"all solved " + std::to_string(text), ShowAllSolved, text});
    cases.push_back({"every level solved", ShowEveryLevelSolved, 0});
    cases.push_back({"every level solved teleporter game", ShowEveryLevelSolved, 1});
    cases.push_back({"teleporter", ShowTeleporter, 0});
    cases.push_back({"game help page", ShowGameHelpPage, 0});
    const char* const views[] = {"moves", "records", "difference", "percentage", "overview"};
    for (int view = 0; view < 5; ++view)
        cases.push_back({std::string("scoreboard ") + views[view], ShowScoreboardCase, view});
    for (int rating = 0; rating < 8; ++rating)
        cases.push_back({"scoreboard rating " + std::to_string(rating), ShowScoreboardCase, 10 + rating});
    cases.push_back({"level overview 1", ShowOverview, 0});
    cases.push_back({"level overview 2", ShowOverview, 1});
    return cases;
}

}  // namespace

void StartEdition(const Edition* e)
{
    EnterWorkingFolder();
    edition = e;
    LoadFontBitmaps();
    FreshStart(1);
}

void SetEditionClientSize(int width, int height)
{
    clientWidth = width;
    clientHeight = height;
}

void EndEditions()
{
    SetEditionClientSize(640, 480);
    edition = &editionEnglish;
    LoadFontBitmaps();
    std::copy(startingButtons.begin(), startingButtons.end(), buttons);
    InitButtonTable();
    UseGame(nullptr, nullptr);
    screen = ScreenTitle;
}

const std::vector<ScreenCase>& ScreenCases()
{
    static const std::vector<ScreenCase> cases = MakeCases();
    return cases;
}

const ScreenCase* FindScreenCase(const std::string& name)
{
    for (const ScreenCase& c : ScreenCases())
        if (c.name == name) return &c;
    ADD_FAILURE() << "no screen case " << name;
    return nullptr;
}

void ShowScreenCase(const ScreenCase& c)
{
    if (!LoadSampleGame() || !GetLongGame().texts) {
        ADD_FAILURE() << "the sample game or the 48-level test game did not load";
        return;
    }
    FreshStart(c.variant / 100);
    c.show(c.variant % 100);
}
