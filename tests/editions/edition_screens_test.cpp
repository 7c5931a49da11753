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
#include "resources/resources.h"
#include "platform/canvas/bmp.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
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
// with their accents, drawn as the screens draw them, each edition in a band of 500 x 120: the
// scoreboard's heading from design y 21 with its accents above it up to the band's top, the
// other one 72 lower.
void DrawEveryEditionsHeadings(int s)
{
    StartDrawingForTest(1000 * s, 600 * s);
    CvFillRect(backBuffer, {0, 0, 1000 * s, 600 * s}, brushes[PalDarkGrey]);
    for (int i = 1; i < editionProgramCount; ++i) {
        const EditionHeadings* headings = FindEditionHeadings(editionPrograms[i].code);
        ASSERT_NE(headings, nullptr) << editionPrograms[i].code;
        const int left = (i - 1) / 5 * 500 * s, top = (i - 1) % 5 * 120 * s;
        CvSetWindowOrigin(backBuffer, -left, -top);
        const BlockLetterPicture& scoreboard = *headings->scoreboard;
        SetCellGeometry(10 * s);
        DrawHeadingWithAccents(scoreboard, headings->scoreboardAccents,
                               (500 - 10 * scoreboard.columns) / 2 * s, 21 * s, s, cellSize,
                               bevelWidth, innerSize);
        CvSetWindowOrigin(backBuffer, -left, -(top + 72 * s));
        const BlockLetterPicture& congrats = *headings->congrats;
        DrawHeadingWithAccents(congrats, headings->congratsAccents,
                               (500 - 5 * congrats.columns) * s / 2, 21 * s, s, 5 * s, 0, 5 * s);
    }
    CvSetWindowOrigin(backBuffer, 0, 0);
}

// The pictures of words that come as bitmaps, every edition on a row of its own: the info banner
// as the info screen shows it (light red on the background) and the overview's labels (white on
// black, the word right of the arrows).
TEST(EditionScreens, BannersAndOverviewLabels)
{
    StartDrawingForTest(660, 11 * 33);
    CvFillRect(backBuffer, {0, 0, 660, 11 * 33}, brushes[PalDarkGrey]);
    for (int i = 0; i < editionProgramCount; ++i) {
        SCOPED_TRACE(editionPrograms[i].code);
        edition = editionPrograms[i].edition;
        const int top = i * 33 + 3;
        const ResourceBytes banner = FindResourceBytes(ResInfoBanner);
        CvMono* mono = CvDecodeBmpMono(banner.data, banner.size);
        ASSERT_NE(mono, nullptr);
        CvSetTextColor(backBuffer, GetPaletteColor(PalLightRed));
        CvSetBkColor(backBuffer, GetPaletteColor(PalDarkGrey));
        CvStretchBlitMono(backBuffer, 5, top, CvMonoWidth(mono), CvMonoHeight(mono), mono, 0, 0,
                          CvMonoWidth(mono), CvMonoHeight(mono), CvRopSrcCopy);
        CvDestroyMono(mono);
        const ResourceBytes labels = FindResourceBytes(ResGridLabels);
        CvSurface* picture = CvDecodeBmp(labels.data, labels.size);
        ASSERT_NE(picture, nullptr);
        // A range of levels without the word reads as a bare pair of numbers.
        bool word = false;
        for (int y = 0; y < CvHeight(picture); ++y)
            for (int x = 88; x < CvWidth(picture); ++x)
                word = word || (CvPixels(picture)[y * CvStride(picture) + x] & 0xFFFFFF) != 0;
        EXPECT_TRUE(word) << "the overview labels name no levels";
        CvFillRect(backBuffer, {495, top, 495 + CvWidth(picture), top + 9}, brushes[PalBlack]);
        CvStretchBlit(backBuffer, 495, top, CvWidth(picture), 9, picture, 0, 0, CvWidth(picture), 9,
                      CvRopSrcPaint);
        CvDestroySurface(picture);
    }
    edition = &editionEnglish;
    EXPECT_TRUE(MatchesGolden(backBuffer, "edition_banners_and_labels"));
}

TEST(EditionScreens, HeadingsWithTheirAccents)
{
    DrawEveryEditionsHeadings(1);
    EXPECT_TRUE(MatchesGolden(backBuffer, "edition_headings"));
    DrawEveryEditionsHeadings(2);
    EXPECT_TRUE(MatchesGolden(backBuffer, "edition_headings_scale2"));
}

}  // namespace
