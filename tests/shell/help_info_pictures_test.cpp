#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/game_load.h"
#include "games/settings.h"
#include "platform/loader/low_memory.h"
#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/button_actions.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "../render/golden.h"
#include "../render/sample_game.h"
#include "back_buffer_pixels.h"
#include "input_fixture.h"

// The six built-in help pages and the info screen as the player sees them, on the first level of
// the shell test game, and the info screen's sending advice.

namespace {

// The golden pictures are found from the build folder; these tests run in a play folder of their own.
::testing::AssertionResult MatchesGoldenPicture(const std::string& name)
{
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(ZOVAZ_PLAY_DIR).parent_path());
    ::testing::AssertionResult result = MatchesGolden(backBuffer, name);
    std::filesystem::current_path(here);
    return result;
}

class HelpInfoPicturesTest : public ShellGameTest {
protected:
    void SetUp() override
    {
        InstallButtonActions();
        EnterLevel(0);
        game_ = gameData;
    }
    void TearDown() override
    {
        gameData = game_;
        if (screen < 0) CloseHelpScreen();
        screen = ScreenMain;
        ASSERT_TRUE(ResizeBackBuffer(640, 480));
        ComputeWindowLayout(640, 480);
    }
    static void UseScale(int s)
    {
        ASSERT_TRUE(ResizeBackBuffer(640 * s, 480 * s));
        ComputeWindowLayout(640 * s, 480 * s);
    }
    GameData* game_ = nullptr;
};

TEST_F(HelpInfoPicturesTest, TheBuiltinHelpPages)
{
    static const char* const names[6] = {"main_menu1", "main_menu2", "replay_controls",
                                         "key_controls1", "key_controls2", "key_controls3"};
    ASSERT_EQ(gameData->helpPageCount, 0);
    for (int s : {1, 2}) {
        UseScale(s);
        OpenHelpScreen();
        for (int page = 1; page <= 6; ++page) {
            screen = -page;
            RedrawCurrentScreen();
            EXPECT_TRUE(MatchesGoldenPicture(std::string("help_") + names[page - 1] + "_scale" +
                                             std::to_string(s)));
        }
        CloseHelpScreen();
    }
}

TEST_F(HelpInfoPicturesTest, TheSampleGamesInfoScreen)
{
    GameData* sample = const_cast<GameData*>(LoadSampleGame());
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->infoTextCount, 3);
    gameData = sample;
    screen = ScreenInfo;
    RedrawCurrentScreen();
    EXPECT_EQ(screen, ScreenInfo);
    EXPECT_TRUE(MatchesGoldenPicture("info_sample_scale1"));
    // Every one of the three items shows: leaving any out changes the picture.
    const std::vector<uint32_t> whole = BackBufferRows(0, CvHeight(backBuffer));
    ScreenText* items = sample->infoTexts.get();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TextRef kept = items[i].text;
        items[i].text = 2047;  // names no text
        ShowInfoScreen();
        items[i].text = kept;
        EXPECT_FALSE(BackBufferRows(0, CvHeight(backBuffer)) == whole);
    }
}

TEST_F(HelpInfoPicturesTest, OnlyTheTextsThatAskForTheScoreFileBringTheSendingAdvice)
{
    // One item in white at the top; the advice would be light cyan from design (140, 367).
    const uint32_t address = MapLowMemory(0, 4096);
    ASSERT_NE(address, 0u);
    auto* record = reinterpret_cast<GameData*>(LowMemoryPointer(address));
    auto* item = reinterpret_cast<ScreenText*>(LowMemoryPointer(address + 2048));
    *record = *gameData;
    record->infoTextCount = 1;
    record->infoTexts.set(item);
    gameData = record;
    const uint32_t cyan = GetPaletteColor(PalLightCyan);
    struct Case {
        TextRef text;
        bool advice;
    } cases[] = {{52, true}, {53, true}, {59, true}, {51, false}, {76, false}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        *item = {25, 60, PalWhite, 0, {}, c.text};
        ShowInfoScreen();
        EXPECT_EQ(CountColour(140, 367, 500, 400, cyan) > 0, c.advice);
    }
    gameData = game_;
    UnmapLowMemory(address, 4096);
}

}  // namespace
