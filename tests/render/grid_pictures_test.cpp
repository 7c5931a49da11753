// The grid renderer on pictures, thumbnails and numbered pieces: block-letter pictures (the
// sample game's title and the program's own), level thumbnails with their captions, and each
// piece's move count in its three sizes and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "plugin/game_data.h"
#include "games/record_fixups.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/block_letters.h"
#include "render/cell_geometry.h"
#include "render/element_painters.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/thumbnails.h"
#include "render/view_areas.h"
#include "sample_game.h"

namespace {

TEST(BlockLetters, TheSampleTitlePictureAtScaleTwo)
{
    StartDrawingForTest(1280, 960);
    upcalls.screen = [] { return 2; };
    const GameData* game = LoadSampleGame();
    ASSERT_NE(game, nullptr);
    const int s = windowScale;
    SetCellGeometry(game->titlePicCell * s);
    DrawCellGrid(game->titlePicture.get(), nullptr, nullptr, 51 * s, 21 * s, game->titlePicWidth,
                 game->titlePicHeight, 0);
    const int c = cellSize;
    EXPECT_TRUE(MatchesGolden(
        CropBackBuffer(51 * s, 21 * s, game->titlePicWidth * c, game->titlePicHeight * c).get(),
        "grid_title_sample"));
}

// The program's own pictures with the cell geometry each screen gives them at scale 1; the title
// of a game without a picture of its own is drawn like any record's.
TEST(BlockLetters, TheProgramsOwnPictures)
{
    const BlockLetterPicture defaultTitle = {defaultTitlePicture.data(), kDefaultTitleWidth,
                                             kDefaultTitleHeight};
    StartDrawingForTest(1280, 960);
    upcalls.screen = [] { return 4; };
    DrawBlockLetterPicture(infoPicture, 0, 0, 25, 4, 21);
    DrawBlockLetterPicture(defaultTitle, 0, 130, 15, 2, 13);
    DrawBlockLetterPicture(scoreboardPicture, 0, 210, 10, 1, 9);
    DrawBlockLetterPicture(congratsPicture, 0, 265, 5, 0, 5);
    DrawBlockLetterPicture(smileyPicture, 400, 0, 31, 6, 25);
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 680, 295).get(), "grid_pictures"));
}

TEST(BlockLetters, PicturesHaveTheirSizes)
{
    EXPECT_EQ(infoPicture.columns * infoPicture.rows, 15 * 5);
    EXPECT_EQ(scoreboardPicture.columns * scoreboardPicture.rows, 39 * 5);
    EXPECT_EQ(congratsPicture.columns * congratsPicture.rows, 78 * 5);
    EXPECT_EQ(smileyPicture.columns * smileyPicture.rows, 9 * 9);
}

// A cell of a 2 x 2 overview at 640 x 480 and a cell too small for the level; the master piece
// shows even with the level marked solved.
TEST(Thumbnails, TheSampleLevelWithItsCaption)
{
    const GameData* game = LoadSampleGame();
    ASSERT_NE(game, nullptr);
    StartDrawingForTest(640, 480);
    upcalls.screen = [] { return 6; };
    levelSolved = 1;
    const GameLevel& level = game->levels.get()[0];
    const CvRect first = {3, 3, 248, 219};  // a 2 x 2 overview: cells 250 x 220
    CvFillRect(backBuffer, first, brushes[PalDarkGrey]);
    SetCellGeometry((250 - 8) / 22);
    DrawLevelThumbnail(level, 0, first);
    const CvRect narrow = {253, 3, 340, 80};  // too small: the level is cut at the cell
    CvFillRect(backBuffer, narrow, brushes[PalDarkGrey]);
    DrawLevelThumbnail(level, 11, narrow);
    levelSolved = 0;
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 344, 222).get(), "grid_thumbnails"));
    EXPECT_EQ(PixelAt(340, 40), palette[PalBlack]);  // nothing beyond the cell
}

// A plug-in's level map is outside data: every code with every id, in each magic display mode
// and at small and large cells, draws inside the grid and nowhere else.
TEST(Thumbnails, AnyBytesOfARawMapStayInsideTheGrid)
{
    StartDrawingForTest(640, 480);
    upcalls.screen = [] { return 6; };
    static int magicMode = 0;
    renderHooks.magicDisplayMode = [] { return magicMode; };
    uint8_t elements[256], pieces[256];
    for (int i = 0; i < 256; ++i) {
        elements[i] = uint8_t(i);
        pieces[i] = uint8_t(255 - i);
    }
    for (int cell : {1, 4, 13}) {
        for (magicMode = 0; magicMode < 3; ++magicMode) {
            CvFillRect(backBuffer, {0, 0, 640, 480}, brushes[PalBlack]);
            SetCellGeometry(cell);
            DrawCellGrid(elements, pieces, nullptr, 10, 10, 16, 16, 0);
            const int end = 10 + 16 * cell;
            for (int y = 0; y < end + 20; ++y)
                for (int x = 0; x < end + 20; ++x) {
                    if (x >= 10 && x < end && y >= 10 && y < end)
                        continue;
                    ASSERT_EQ(PixelAt(x, y), 0u) << cell << ": " << x << "," << y;
                }
        }
    }
    magicMode = 0;
}

TEST(Thumbnails, CaptionCutToTheCellWidth)
{
    StartDrawingForTest(640, 480);
    struct Case {
        const char* name;
        int index, width;
        const char* caption;
    };
    const Case cases[] = {
        {"QUORVEN", 0, 245, "1 QUORVEN"},
        {"QUORVEN", 0, 48, "1 QUORVE"},       // 48 / 6 - 2 = 6 characters of the name
        {"QUORVEN", 9, 48, "10 QUORV"},       // one fewer from level 10 on
        {"QUORVEN", 0, 6, "1 "},              // no room: the number alone
        {"QUORVEN", 47, 0, "48 "},
    };
    char caption[thumbnailCaptionSize];
    for (const Case& c : cases) {
        FormatThumbnailCaption(c.name, c.index, c.width, caption);
        EXPECT_STREQ(caption, c.caption) << c.width;
    }
    std::string longName(300, 'A');
    EXPECT_EQ(FormatThumbnailCaption(longName.c_str(), 0, 6000, caption), 63);
    EXPECT_EQ(std::strlen(caption), 63u);
}

// A keystone is a standard cell joined to its own piece, then its floor square, then the ankh.
TEST(Keystones, DrawnAsAJoinedStandardCellWithTheAnkh)
{
    StartDrawingForTest(640, 480);
    SetCellGeometry(20);
    const uint8_t pieces[4] = {0x31, 0x31, 0x31, 0x31};
    const uint8_t floors[4] = {'!', 0, 0, 0};
    const uint8_t keystone[4] = {0x50, 0x49, 0x46, 0x45};
    DrawCellGrid(keystone, pieces, floors, 0, 0, 2, 2, 0);
    const uint8_t standard[4] = {0x4A, 0x49, 0x46, 0x45};
    DrawCellGrid(standard, pieces, floors, 100, 0, 2, 2, 0);
    DrawAnkh(100, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(PixelAt(x, y), PixelAt(x + 100, y)) << x << "," << y;
    // Without a piece layer the keystone stands alone: a block cell with its strips.
    CvFillRect(backBuffer, {0, 0, 40, 40}, brushes[PalDarkGrey]);
    DrawCellGrid(keystone, nullptr, nullptr, 0, 0, 1, 1, 0);
    EXPECT_EQ(PixelAt(18, 10), palette[PalBlack]);
    EXPECT_EQ(PixelAt(4, 8), palette[PalDarkGrey]);  // the ankh's crossbar
}

// Pieces with their move counts on a grid of raw layers, drawn on the main screen.
struct NumberGrid {
    int columns, rows;
    std::vector<uint8_t> elements, pieces;
};

NumberGrid BuildNumberGrid()
{
    // One-cell pieces 0x31..0x35, a two-cell piece 0x36, a hover piece 0x37, an ice block 0x38,
    // ordinary and master magnets 0x39 and 0x21, a one-cell piece 0x3A above 0x3B in the last row.
    NumberGrid g{8, 3, {}, {}};
    g.elements = {0x40, 0x20, 0x40, 0x20, 0x40, 0x20, 0x42, 0x41,  //
                  0x90, 0x20, 0x54, 0x20, 0x51, 0x20, 0x51, 0x40,  //
                  0x40, 0x20, 0x40, 0x20, 0x20, 0x20, 0x20, 0x40};
    g.pieces = {0x31, 0x20, 0x32, 0x20, 0x33, 0x20, 0x36, 0x36,  //
                0x37, 0x20, 0x38, 0x20, 0x39, 0x20, 0x21, 0x3A,  //
                0x34, 0x20, 0x35, 0x20, 0x20, 0x20, 0x20, 0x3B};
    return g;
}

void SetMoveCounts()
{
    std::fill(std::begin(pieceMoveCount), std::end(pieceMoveCount), 0);
    pieceMoveCount[0x31] = 9;
    pieceMoveCount[0x32] = 123;
    pieceMoveCount[0x33] = 12345;
    pieceMoveCount[0x34] = 7;
    pieceMoveCount[0x35] = 0;  // no number
    pieceMoveCount[0x36] = 123;
    pieceMoveCount[0x37] = 5;
    pieceMoveCount[0x38] = 42;
    pieceMoveCount[0x39] = 3;
    pieceMoveCount[0x21] = 4;
    pieceMoveCount[0x3A] = 7;
    pieceMoveCount[0x3B] = 8;
}

int numberDisplaySetting = 1;
int screenSetting = 0;

void DrawNumberGrid(const NumberGrid& g, int cell, int y)
{
    SetCellGeometry(cell);
    CvFillRect(backBuffer, {0, y, g.columns * cell, y + g.rows * cell}, brushes[PalDarkGrey]);
    DrawCellGrid(g.elements.data(), g.pieces.data(), nullptr, 0, y, g.columns, g.rows, 0);
}

TEST(PieceNumbers, LargeSmallAndPlusMarksByRoom)
{
    StartDrawingForTest(640, 480);
    numberDisplaySetting = 1;
    screenSetting = 0;
    upcalls.numberDisplay = [] { return numberDisplaySetting; };
    upcalls.screen = [] { return screenSetting; };
    SetMoveCounts();
    const NumberGrid g = BuildNumberGrid();
    DrawNumberGrid(g, 20, 0);
    DrawNumberGrid(g, 12, 64);
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 160, 100).get(), "grid_numbers"));
    // The hover piece's number sits on a white box over columns 2..8, rows 1..9.
    EXPECT_EQ(PixelAt(2, 20 + 1), palette[PalWhite]);
    EXPECT_EQ(PixelAt(8, 20 + 9), palette[PalWhite]);
    EXPECT_NE(PixelAt(9, 20 + 5), palette[PalWhite]);
}

TEST(PieceNumbers, NoneOffTheBoardScreensOrWithTheSettingOff)
{
    StartDrawingForTest(640, 480);
    upcalls.numberDisplay = [] { return numberDisplaySetting; };
    upcalls.screen = [] { return screenSetting; };
    SetMoveCounts();
    const NumberGrid g = BuildNumberGrid();
    numberDisplaySetting = 0;
    screenSetting = 0;
    DrawNumberGrid(g, 20, 0);
    Picture plain = CropBackBuffer(0, 0, 160, 60);
    numberDisplaySetting = 1;
    for (int screen : {2, 6, -1}) {
        screenSetting = screen;
        DrawNumberGrid(g, 20, 0);
        Picture other = CropBackBuffer(0, 0, 160, 60);
        EXPECT_TRUE(std::equal(CvPixels(plain.get()), CvPixels(plain.get()) + 160 * 60,
                               CvPixels(other.get())))
            << screen;
    }
    screenSetting = 0;
}

}  // namespace
