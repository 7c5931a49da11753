#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/game_load.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "shell/layout.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

// A client of 1300 × 1000: scale 2 with the design area centred at (10, 20), so every centred
// picture shows whether it took both the scale and the origin.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartRendering(1300, 1000));
        ASSERT_TRUE(ResizeBackBuffer(1300, 1000));
        record_.titlePicCell = 3;  // no title picture and no text items: only the box is drawn
        gameData = &record_;
        ComputeWindowLayout(1300, 1000);
    }
    void TearDown() override
    {
        gameData = nullptr;
        screen = ScreenTitle;
        ComputeWindowLayout(640, 480);
    }

    static uint32_t Pixel(int x, int y) { return CvGetPixel(backBuffer, x, y); }

    GameData record_{};
};

TEST_F(ScreensTest, TheTitleScreensBoxSitsInTheCentredDesignArea)
{
    DrawTitleScreen();
    // Design (25, 385) at scale 2 from the origin (10, 20).
    EXPECT_EQ(Pixel(60, 790), GetPaletteColor(PalDarkGreen));
    EXPECT_EQ(Pixel(59, 790), GetPaletteColor(PalDarkGrey));
    EXPECT_EQ(Pixel(60 + 902 - 1, 790 + 82 - 1), GetPaletteColor(PalDarkGreen));
    EXPECT_EQ(Pixel(60 + 902, 790), GetPaletteColor(PalDarkGrey));
    EXPECT_EQ(CvGetWindowOrigin(backBuffer).x, 0);
    EXPECT_EQ(CvGetWindowOrigin(backBuffer).y, 0);
}

TEST_F(ScreensTest, AllLevelsSolvedShowsOnlyFromTheBoard)
{
    const uint32_t mark = 0x123456;
    for (ScreenType from : {ScreenReplay, ScreenTitle, ScreenLevelGrid, ScreenFirstScoreboard, -1}) {
        screen = from;
        CvSetPixel(backBuffer, 5, 5, mark);
        ShowAllSolvedScreen();
        EXPECT_EQ(screen, from);
        EXPECT_EQ(Pixel(5, 5), mark) << "drawn from screen " << from;
    }
    screen = ScreenMain;
    ShowAllSolvedScreen();
    EXPECT_EQ(screen, ScreenAllSolved);
    EXPECT_EQ(Pixel(5, 5), GetPaletteColor(PalDarkGrey));
    // The box under the smiley: design (150, 415), 201 × 21, at scale 2 from (10, 20).
    EXPECT_EQ(Pixel(310, 850), GetPaletteColor(PalDarkGreen));
    EXPECT_EQ(Pixel(310 + 402 - 1, 850 + 42 - 1), GetPaletteColor(PalDarkGreen));
    EXPECT_EQ(Pixel(309, 850), GetPaletteColor(PalDarkGrey));
}

// The replay panel's title keeps a pixel of its box's ground clear of its glyph cells on either
// side, in every edition and at both scales; a title of eight letters takes 128 of the 130 units.
TEST_F(ScreensTest, TheReplayTitleOfEveryEditionStaysClearOfItsBoxEdges)
{
    static std::vector<CvRect> cells;
    textDrawRecorder = [](const TextDrawRecord& record) {
        const CvPoint o = CvGetWindowOrigin(backBuffer);
        cells.push_back({record.cells.left - o.x, record.cells.top - o.y, record.cells.right - o.x,
                         record.cells.bottom - o.y});
    };
    for (const auto [width, height] : {std::pair{640, 480}, std::pair{1300, 1000}}) {
        ComputeWindowLayout(width, height);
        const int s = windowScale;
        const int left = boardArea.right + 5 * s, right = boardArea.right + 135 * s;
        for (int e = 0; e < editionProgramCount; ++e) {
            edition = editionPrograms[e].edition;
            LoadFontBitmaps();
            cells.clear();
            DrawReplayTitle();
            ASSERT_FALSE(cells.empty()) << editionPrograms[e].code;
            const CvRect& title = cells.front();
            EXPECT_GT(title.left, left) << editionPrograms[e].code << " at scale " << s;
            EXPECT_LT(title.right, right) << editionPrograms[e].code << " at scale " << s;
        }
    }
    textDrawRecorder = nullptr;
    edition = &editionEnglish;
    LoadFontBitmaps();
}

}  // namespace
