// Plug-in code that runs after the current game passed its check: the game's own GetSBRank and
// the libraries of the folder loaded while the game list is rebuilt try to rewrite the checked
// record. Each attempt fails, and every screen that reads the record then shows it as checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/records.h"
#include "games/score_header.h"
#include "platform/loader/library.h"
#include "platform/window/testing/test_driver.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/level_overview.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "input_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kNowhere = 0xDEAD0000;  // never mapped
constexpr uint32_t kHuge = 0x7FFFFFFF;

void StartSealedGame()
{
    StartProgramInFolder({"sealed_game.dll"}, "SEALED player=Tester\n");
}

// The whole image of the current game: the record and everything it points to lie inside it.
std::vector<uint8_t> CurrentImage()
{
    const uint8_t* base = Ptr32<const uint8_t>{LibImageBase(gameModule)}.get();
    return {base, base + LibImageSize(gameModule)};
}

// The header slot no level of the game uses carries GetSBRank's order: write `value` at `offset`
// from the record.
void OrderWrite(uint32_t offset, uint32_t value)
{
    scoreHeader.levelScores[47].offset = offset;
    scoreHeader.levelScores[47].length = value;
}

// Opens every screen that reads the record: title, info, each help page, both overview pages,
// each level's board, all-solved, every scoreboard view (each asks GetSBRank with `offset` and
// `value` in the header), and the Edit Records dialog.
void OpenEveryScreen(uint32_t offset, uint32_t value)
{
    ShowGameTitle();
    RedrawCurrentScreen();
    ShowInfoScreen();
    for (int level = 0; level < gameData->levelCount; ++level) {
        EnterLevel(level);
        OpenHelpScreen();
        for (int page = 1; page < gameData->helpPageCount + 2; ++page) ShowNextHelpPage();
        CloseHelpScreen();
    }
    ShowAllSolvedScreen();
    RedrawCurrentScreen();
    ShowLevelGridPage(ScreenLevelGrid);
    ShowLevelGridPage(ScreenLevelGridSecond);
    EnterLevel(0);
    OrderWrite(offset, value);
    for (void (*view)() : {ShowScoreboardMoves, ShowScoreboardRecords, ShowScoreboardAbsDiff,
                           ShowScoreboardPercentDiff, ShowScoreboardOverview}) {
        view();
        RedrawCurrentScreen();
    }
    QuitScoreboard();
    TestOnDialogShown([](Dialog* dialog) { TestClickItem(dialog, 2); });
    ShowEditRecordsDialog();
    TestOnDialogShown(nullptr);
    EnterLevel(0);
}

uint32_t AddressOf(const void* p)
{
    return uint32_t(reinterpret_cast<uintptr_t>(p));
}

// One field of the record, or of an entry it points to, and what GetSBRank writes over it.
struct Field {
    const char* name;
    const void* (*at)(const GameData&);
    uint32_t value;
};

#define AT(expression) [](const GameData& r) -> const void* { return &(expression); }

const Field kFields[] = {
    {"magic", AT(r.magic), 0x12345678},
    {"version", AT(r.version), 99},
    {"title", AT(r.title), kNowhere},
    {"file prefix", AT(r.filePrefix), kNowhere},
    {"title item count", AT(r.titleTextCount), kHuge},
    {"title items", AT(r.titleTexts), kNowhere},
    {"info item count", AT(r.infoTextCount), kHuge},
    {"info items", AT(r.infoTexts), kNowhere},
    {"help page count", AT(r.helpPageCount), kHuge},
    {"help pages", AT(r.helpPages), kNowhere},
    {"rating thresholds", AT(r.rankThresholds[0]), 1},
    {"level count", AT(r.levelCount), kHuge},
    {"record moves", AT(r.recordMoves), kNowhere},
    {"title picture size", AT(r.scoreFactor), 0xFFFFFFFF},
    {"title picture", AT(r.titlePicture), kNowhere},
    {"all-solved text", AT(r.allSolvedText), kNowhere},
    {"statistics file name", AT(r.statsFileName), kNowhere},
    {"threshold text", AT(r.thresholdText), kNowhere},
    {"levels", AT(r.levels), kNowhere},
    {"extra text", AT(r.extraText), kNowhere},
    {"level name", AT(r.levels.get()[0].name), kNowhere},
    {"level size", AT(r.levels.get()[0].width), 0xFFFFFFFF},
    {"level map", AT(r.levels.get()[0].map), kNowhere},
    {"level pieces", AT(r.levels.get()[2].pieces), kNowhere},
    {"help page level and cell", AT(r.helpPages.get()[1].level), 0xFFFFFFFF},
    {"help line count", AT(r.helpPages.get()[0].lineCount), kHuge},
    {"help lines", AT(r.helpPages.get()[0].lines), kNowhere},
    {"help label count", AT(r.helpPages.get()[1].textCount), kHuge},
    {"help labels", AT(r.helpPages.get()[1].texts), kNowhere},
    {"help label text", AT(r.helpPages.get()[0].texts.get()[0].text), kNowhere},
    {"title item text", AT(r.titleTexts.get()[0].text), kNowhere},
    {"info item text", AT(r.infoTexts.get()[0].text), kNowhere},
    {"record move", AT(r.recordMoves.get()[0]), 0x00010001},
};

class SealedRecordTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartSealedGame(); }
};

TEST_F(SealedRecordTest, AGetSBRankThatRewritesItsRecordGetsNoRatingAndChangesNothing)
{
    ASSERT_STREQ(gameData->title.get(), "SEALED");
    EnterLevel(0);
    const std::vector<uint8_t> checked = CurrentImage();
    EXPECT_EQ(GetRatingIndex(), 3);  // asked to write nothing, it rates

    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        const uint32_t offset = AddressOf(field.at(*gameData)) - AddressOf(gameData);
        OrderWrite(offset, field.value);
        EXPECT_EQ(GetRatingIndex(), -1);
        OpenEveryScreen(offset, field.value);
        EXPECT_TRUE(CurrentImage() == checked);
        EXPECT_STREQ(gameData->title.get(), "SEALED");
    }
    EXPECT_EQ(recordsDirty, 0);
}

TEST_F(SealedRecordTest, NoLibraryOfTheFolderRewritesTheCurrentGameWhenTheListIsRebuilt)
{
    ASSERT_STREQ(gameData->title.get(), "SEALED");
    const std::vector<uint8_t> checked = CurrentImage();
    for (const char* name : {"sealed_attach.dll", "sealed_lister.dll"})
        fs::copy_file(fs::path(ZOVAZ_TEST_PLUGIN_DIR) / name, name);

    EnumerateGames(0);

    ASSERT_EQ(gameCount, 1);
    EXPECT_STREQ(gameList[0].title, "SEALED");
    EXPECT_EQ(currentGame, &gameList[0]);
    EXPECT_TRUE(CurrentImage() == checked);
    OpenEveryScreen(0, 0);
    EXPECT_TRUE(CurrentImage() == checked);
    for (const char* name : {"sealed_attach.dll", "sealed_lister.dll"}) fs::remove(name);
}

}  // namespace
