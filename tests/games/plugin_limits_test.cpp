// The limits of what a game's screens may show: the game at every limit at once passes the check,
// one step past any of them is refused.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/plugin_check.h"
#include "platform/loader/library.h"
#include "plugin/game_data.h"
#include "tests/games/plugin_folder.h"

namespace {

using PluginLimitsTest = PluginFolderTest;

struct Limit {
    const char* name;
    void (*pass)(GameData&);  // goes one step past the limit, in place
};

ScreenText& LastLabel(GameData& r)
{
    const HelpPage& page = r.helpPages.get()[r.helpPageCount - 1];
    return page.texts.get()[page.textCount - 1];
}

const Limit kLimits[] = {
    {"help pages", [](GameData& r) { ++r.helpPageCount; }},
    {"lines of the last page", [](GameData& r) { ++r.helpPages.get()[r.helpPageCount - 1].lineCount; }},
    {"labels of the first page", [](GameData& r) { ++r.helpPages.get()[0].textCount; }},
    {"title items", [](GameData& r) { ++r.titleTextCount; }},
    {"info items", [](GameData& r) { ++r.infoTextCount; }},
    {"label size", [](GameData& r) { ++LastLabel(r).size; }},
    {"title item size", [](GameData& r) { ++r.titleTexts.get()[0].size; }},
    {"info item size", [](GameData& r) { ++r.infoTexts.get()[r.infoTextCount - 1].size; }},
    {"text of the labels", [](GameData& r) { --LastLabel(r).text; }},
    {"text of the title items", [](GameData& r) { --r.titleTexts.get()[r.titleTextCount - 1].text; }},
    {"text of the info items", [](GameData& r) { --r.infoTexts.get()[0].text; }},
    {"a numbered info item", [](GameData& r) { r.infoTexts.get()[0].text = 2; }},
};

TEST_F(PluginLimitsTest, AGameAtEveryLimitPassesAndOnePastAnyIsRefused)
{
    CopyTestPlugin("limits_game.dll");
    GameData* record = nullptr;
    LibModule* module = LoadGamePlugin("limits_game.dll", &record);
    ASSERT_NE(module, nullptr);
    const uint32_t address = uint32_t(reinterpret_cast<uintptr_t>(record));

    // The plug-in sits at the limits the check has, not at numbers of its own.
    EXPECT_EQ(record->helpPageCount, kMaxHelpPages);
    EXPECT_EQ(record->helpPages.get()[0].lineCount, kMaxHelpLines);
    EXPECT_EQ(record->helpPages.get()[0].textCount, kMaxHelpLabels);
    EXPECT_EQ(record->titleTextCount, kMaxScreenTexts);
    EXPECT_EQ(record->infoTextCount, kMaxScreenTexts);
    EXPECT_EQ(LastLabel(*record).size, kMaxTextSize);
    const size_t share = std::strlen(GetTextRefString(LastLabel(*record).text));
    EXPECT_EQ(share * kMaxHelpLabels, kMaxScreenText);
    EXPECT_EQ(share * kMaxScreenTexts, kMaxScreenText);

    // The image was sealed against plug-in code; the program's own writes go through.
    uint8_t* image = Ptr32<uint8_t>{LibImageBase(module)}.get();
    const std::vector<uint8_t> original(image, image + LibImageSize(module));
    for (const Limit& limit : kLimits) {
        limit.pass(*record);
        EXPECT_FALSE(CheckGameData(module, address)) << limit.name;
        std::memcpy(image, original.data(), original.size());
        EXPECT_TRUE(CheckGameData(module, address)) << limit.name;
    }
    LibRelease(module);
}

}  // namespace
