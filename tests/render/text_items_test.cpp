// Text references of the game data and the text items of the title and info screens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "drawing_fixture.h"
#include "games/plugin_check.h"
#include "golden.h"
#include "platform/loader/library.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/text_items.h"
#include "texts/texts.h"

namespace {

TEST(ResolveTextRef, NumbersNameTheEditionsTextsAndOthersNameNone)
{
    // The last checked number with a text is 90; 91 and 2047 give an empty string, not null.
    EXPECT_STREQ(ResolveTextRef(0), "ZOVAZ");
    EXPECT_STREQ(ResolveTextRef(68), "You solved all levels!");
    EXPECT_STREQ(ResolveTextRef(90), "December");
    EXPECT_STREQ(ResolveTextRef(91), "");
    EXPECT_STREQ(ResolveTextRef(2047), "");
}

// The sample game, loaded from the play folder for its plug-in strings.
class SampleGame : public ::testing::Test {
protected:
    // The current directory stays in the play folder for the whole test and is restored in
    // TearDown, after the module is released.
    void SetUp() override
    {
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(ZOVAZ_PLAY_DIR), 0);
        module = LoadGamePlugin("quorven.dll", &game);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override
    {
        LibRelease(module);
        ASSERT_EQ(chdir(previous), 0);
    }
    // The sample's record with another deadline; its strings stay the plug-in's.
    void UseGame(int day, int month, int year)
    {
        static GameData copy;
        copy = *game;
        copy.deadlineDay = int8_t(day);
        copy.deadlineMonth = int8_t(month);
        copy.year = int16_t(year);
        shown = &copy;
        renderHooks.currentGame = [] { return static_cast<const GameData*>(shown); };
        renderHooks.playerName = [] { return "alice"; };
    }
    static inline GameData* shown;
    char previous[4096];
    LibModule* module = nullptr;
    GameData* game = nullptr;
};

TEST_F(SampleGame, FormatTextItemFillsTheNumberedTextsThatHavePlaceholders)
{
    StartDrawingForTest(640, 480);
    // The month is zero-based: 11 gives December, 0 gives January, and 12 gives no name, which
    // leaves a double space. Day 31 reads "31st", day 2 plain "2" and day 1 "1st".
    UseGame(31, 11, 2002);
    EXPECT_STREQ(FormatTextItem(TextDeadline), "DEADLINE: 31st December 2002");
    EXPECT_STREQ(FormatTextItem(TextSendDeadline), "Deadline for sending in: 31st December 2002.");
    UseGame(2, 0, 2003);
    EXPECT_STREQ(FormatTextItem(TextCompetitionYear), "ZOVAZ 2003 COMPETITION");
    EXPECT_STREQ(FormatTextItem(TextDeadline), "DEADLINE: 2 January 2003");
    UseGame(1, 12, 2003);  // no such month: no month name
    EXPECT_STREQ(FormatTextItem(TextDeadline), "DEADLINE: 1st  2003");
    std::string advice = FormatTextItem(TextSendingAdvice);
    // The advice text holds the game's title between "- " and " -". The results text holds the
    // file prefix and the player name from the hook.
    EXPECT_NE(advice.find(std::string("- ") + game->title.get() + " -"), std::string::npos);
    std::string results = FormatTextItem(TextSendResults);
    EXPECT_NE(results.find(game->filePrefix.get()), std::string::npos);
    EXPECT_NE(results.find("alice"), std::string::npos);
    // An item without placeholders comes back as its text.
    EXPECT_STREQ(FormatTextItem(1), "FRAME");
}

// An edition may write the date in its language's order, year first in Hungarian.
TEST_F(SampleGame, TheDeadlineTakesTheEditionsOrderOfDayMonthAndYear)
{
    StartDrawingForTest(640, 480);
    const Edition* previous = edition;
    // The edition is global, so it is restored at the end for later tests.
    edition = &editionHungarian;
    struct Case { int day; const char* deadline; const char* send; } cases[] = {
        {1, "HAT\xC1RID\xD5: 2002. december 1.", "Bek\xFCld\xE9si hat\xE1rid\xF5: 2002. december 1."},
        {15, "HAT\xC1RID\xD5: 2002. december 15.", "Bek\xFCld\xE9si hat\xE1rid\xF5: 2002. december 15."},
    };
    for (const Case& c : cases) {
        UseGame(c.day, 11, 2002);
        EXPECT_STREQ(FormatTextItem(TextDeadline), c.deadline) << c.day;
        EXPECT_STREQ(FormatTextItem(TextSendDeadline), c.send) << c.day;
    }
    edition = previous;
}

TEST_F(SampleGame, FormatTextItemFillsANullExtraTextWithNothing)
{
    StartDrawingForTest(640, 480);
    UseGame(1, 0, 2003);
    // shown points at the static copy, so these writes change what FormatTextItem reads through
    // the hook. The plug-in's record is left as it was.
    shown->extraText = {};
    shown->statsFileName = {};
    std::string filled = FormatTextItem(TextSendScores);  // extraText is null
    EXPECT_EQ(filled.rfind("\n", 0), 0u) << filled;       // the format starts with "%s\n"
    EXPECT_NE(filled.find("alice"), std::string::npos);
    std::string statistics = FormatTextItem(TextPackStatistics);  // no statistics file either
    EXPECT_NE(statistics.find(game->title.get()), std::string::npos);
    // With no current game at all, the result is still a string, not null.
    renderHooks.currentGame = [] { return static_cast<const GameData*>(nullptr); };
    EXPECT_NE(FormatTextItem(TextSendScores), nullptr);
}

TEST_F(SampleGame, AnUnreadableItemIsSkippedAndTheNextOneStillDrawn)
{
    StartDrawingForTest(640, 480);
    // An item number that is an address inside the plug-in's image is read as the string at that
    // address. base + size - 4 is inside the image but leaves too few bytes, and 0x1000 is outside
    // it; both give null.
    uint32_t base = LibImageBase(module), size = LibImageSize(module);
    const char* title = game->title.get();
    uint32_t titleAddress = uint32_t(reinterpret_cast<uintptr_t>(title));
    EXPECT_STREQ(FormatTextItem(titleAddress), title);
    EXPECT_EQ(FormatTextItem(base + size - 4), nullptr);  // only 4 bytes left in the image
    EXPECT_EQ(FormatTextItem(0x1000), nullptr);

    ScreenText items[] = {
        {-320, 100, PalWhite, 1, {}, base + size - 4},
        {10, 10, PalYellow, 1, {}, titleAddress},
    };
    // The first item cannot be read and the second is the title. The picture must equal the title
    // alone, drawn at (10,10), so the unreadable item leaves no pixels and does not stop the next
    // one.
    DrawTextItems(items, 2);
    PngPicture drawn = TakePicture(backBuffer);
    CvFillRect(backBuffer, {0, 0, 640, 480}, brushes[PalBlack]);
    DrawBitmapText(title, 10, 10, palette[PalYellow], 1, 10);
    EXPECT_TRUE(TakePicture(backBuffer).pixels == drawn.pixels);
}

TEST(DrawTextItems, CentresOnMinusXOrStartsAtXWithLinesTenScaleUnitsApart)
{
    // The buffer is 1280 by 960, twice the 640 by 480 the items are laid out for. Positions, sizes
    // and the 10-unit line spacing therefore all double.
    StartDrawingForTest(1280, 960);
    ScreenText items[] = {
        {-320, 100, PalWhite, 1, {}, 27},  // two lines, centred on 640 pixels
        {20, 300, PalYellow, 2, {}, 19},   // left-aligned at size 2: lines still 20 pixels apart
        {20, 20, 17, 1, {}, 0},            // no such colour: nothing
    };
    DrawTextItems(items, 3);
    PngPicture drawn = TakePicture(backBuffer);
    CvFillRect(backBuffer, {0, 0, 1280, 960}, brushes[PalBlack]);
    DrawTextCentered(640, 200, ResolveTextRef(27), 1, PalWhite, false);
    DrawBitmapText(ResolveTextRef(19), 40, 600, palette[PalYellow], 4, 20);
    EXPECT_TRUE(TakePicture(backBuffer).pixels == drawn.pixels);
}

TEST(DrawTextItems, DigitItemsStayThreeByFiveAtEveryScale)
{
    // Multiplied by the scale, size -1 would name no font and the digits would vanish.
    StartDrawingForTest(1280, 960);
    ScreenText items[] = {{10, 10, PalWhite, -1, {}, 49}};  // "ZOVAZ %i COMPETITION"
    DrawTextItems(items, 1);
    PngPicture drawn = TakePicture(backBuffer);
    CvFillRect(backBuffer, {0, 0, 1280, 960}, brushes[PalBlack]);
    // The position doubles to (20,20) while the size stays -1.
    DrawBitmapText(FormatTextItem(49), 20, 20, palette[PalWhite], -1, 20);
    EXPECT_TRUE(TakePicture(backBuffer).pixels == drawn.pixels);
    // Counting lit pixels shows the matching pictures are not both empty.
    int ink = 0;
    for (uint32_t pixel : drawn.pixels)
        ink += pixel != 0;
    EXPECT_GT(ink, 0);
}

}  // namespace
