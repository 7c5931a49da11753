// Golden pictures of every edition's own screens at scale 1, with the sample game: the title
// screen, the main view of its level, the all-levels-solved screen, the scoreboard and the help
// page MAIN MENU I.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include <algorithm>

#include "games/game_load.h"
#include "games/player.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/block_letters.h"
#include "render/palette.h"
#include "render/buttons.h"
#include "shell/help_screen.h"
#include "shell/layout.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/upward_tables.h"
#include "tests/render/drawing_fixture.h"
#include "tests/render/golden.h"
#include "tests/render/sample_game.h"
#include "texts/texts.h"

namespace {

// The button table as the program starts with it, so that no picture depends on what an earlier
// test in the same process left shown or hidden.
const std::vector<ButtonRecord> startingButtons(buttons, buttons + buttonCount);

// Shows `e` as its program would from the start: its fonts, its buttons, its player placeholder.
void StartEdition(const Edition* e)
{
    edition = e;
    std::copy(startingButtons.begin(), startingButtons.end(), buttons);
    StartDrawingForTest(640, 480);
    LoadFontBitmaps();
    FillUpwardTables();
    ComputeWindowLayout(640, 480);
    std::snprintf(playerName, sizeof playerName, "%s", e->player.placeholder);
    playerNumber = 0;
}

// Runs `show` for every edition in turn, started as its program would be with the sample game,
// then puts the English edition back.
void ForEachEdition(const std::function<void(const std::string& code)>& show)
{
    gameData = const_cast<GameData*>(LoadSampleGame());
    ASSERT_NE(gameData, nullptr);
    levelTable = gameData->levels.get();
    for (int i = 0; i < editionProgramCount; ++i) {
        const std::string code = editionPrograms[i].code;
        SCOPED_TRACE(code);
        StartEdition(editionPrograms[i].edition);
        show(code);
    }
    edition = &editionEnglish;
    LoadFontBitmaps();
    InitButtonTable();
    gameData = nullptr;
    levelTable = nullptr;
    screen = ScreenTitle;
}

TEST(EditionScreens, TitleMainViewAndAllLevelsSolvedAtScaleOne)
{
    ForEachEdition([](const std::string& code) {
        screen = ScreenTitle;
        DrawTitleScreen();
        EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_title"));

        ASSERT_TRUE(StartSampleLevel());
        screen = ScreenMain;
        RedrawCurrentScreen();
        EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_main"));

        ShowAllSolvedScreen();
        EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_all_solved"));
    });
}

// The first built-in help page, whose bars, captions and leaders follow each edition's row table.
TEST(EditionScreens, HelpPageMainMenuOneAtScaleOne)
{
    ForEachEdition([](const std::string& code) {
        ASSERT_TRUE(StartSampleLevel());
        screen = ScreenMain;
        RedrawCurrentScreen();
        OpenHelpScreen();
        screen = -(gameData->helpPageCount + 1);
        RedrawCurrentScreen();
        EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_help_main_menu1"));
        CloseHelpScreen();
    });
}

// The scoreboard's heading, tabs, title box, list and rating in the edition's words.
TEST(EditionScreens, ScoreboardAtScaleOne)
{
    ForEachEdition([](const std::string& code) {
        ASSERT_TRUE(StartSampleLevel());
        screen = ScreenMain;
        RedrawCurrentScreen();
        ShowScoreboard();
        ShowScoreboardMoves();
        EXPECT_TRUE(MatchesGolden(backBuffer, "edition_" + code + "_scoreboard"));
        QuitScoreboard();
    });
}

// The headings of the scoreboard (cells of 10) and of the all-levels-solved screen (cells of 5)
// with their accents, each edition in a band of 500 x 85 as the screens centre them.
TEST(EditionScreens, HeadingsWithTheirAccents)
{
    StartDrawingForTest(1000, 480);
    CvFillRect(backBuffer, {0, 0, 1000, 480}, brushes[PalDarkGrey]);
    for (int i = 1; i < editionProgramCount; ++i) {
        const EditionHeadings* headings = FindEditionHeadings(editionPrograms[i].code);
        ASSERT_NE(headings, nullptr) << editionPrograms[i].code;
        // Design y 11 (the highest accent) at the band's top.
        const int left = (i - 1) / 5 * 500, top = (i - 1) % 5 * 85 - 11;
        const BlockLetterPicture& scoreboard = *headings->scoreboard;
        DrawBlockLetterPicture(scoreboard, left + (500 - 10 * scoreboard.columns) / 2, top + 21, 10, 1, 9);
        for (const HeadingAccent& accent : headings->scoreboardAccents) {
            if (accent.picture)
                DrawBlockLetterPicture(*accent.picture, left + accent.x, top + accent.y, 10, 1, 9);
        }
        const BlockLetterPicture& congrats = *headings->congrats;
        DrawBlockLetterPicture(congrats, left + (500 - 5 * congrats.columns) / 2, top + 71, 5, 0, 5);
        for (const HeadingAccent& accent : headings->congratsAccents) {
            if (accent.picture)
                DrawBlockLetterPicture(*accent.picture, left + accent.x, top + accent.y + 50, 5, 0, 5);
        }
    }
    Picture picture = CropBackBuffer(0, 0, 1000, 425);
    EXPECT_TRUE(MatchesGolden(picture.get(), "edition_headings"));
}

}  // namespace
