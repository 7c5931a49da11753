// The element painters (polarity switch, magnet, anti-magnet, magic cell, ice and sun block,
// round cell, ankh) and the floor squares.
#include <gtest/gtest.h>

#include <memory>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "engine/level_state.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/element_painters.h"
#include "render/floor_painters.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

// The hooks installed in StartCells capture nothing and read these globals, so a test steers the
// painters by changing them, and StartCells puts them back to these values before each sheet or
// pixel case.
int masterColorSetting = 4;
int blackBackgroundSetting = 0;
int viewHiddenSetting = 1;
int magicModeSetting = 0;

// Prepares a sheet for cells of the given size and resets every setting, so each pixel case starts
// alike. magicGroupOf maps each piece id to itself, so the id passed to PaintCell picks the magic
// group directly: id 7 gives group 7.
void StartCells(int cell)
{
    StartCellSheet(cell);
    masterColorSetting = 4;
    blackBackgroundSetting = 0;
    viewHiddenSetting = 1;
    magicModeSetting = 0;
    renderHooks.masterColor = [] { return masterColorSetting; };
    renderHooks.blackBackground = [] { return blackBackgroundSetting; };
    renderHooks.viewHidden = [] { return viewHiddenSetting; };
    renderHooks.magicDisplayMode = [] { return magicModeSetting; };
    for (int id = 0; id < PieceIdValues; ++id)
        magicGroupOf[id] = uint8_t(id);
}

// Paints one cell with the painter found for its code. A nonzero master sets cellIsMaster and
// swaps in the brush of the master colour index for the painter's call only.
void PaintCell(int code, int x, int y, int master = 0, int id = 0x31)
{
    useMasterShade = 0;
    cellIsMaster = master;
    // The normal brush is saved and put back afterwards; without that, one master cell would leave
    // the master colour's brush in place for every later cell.
    const CvBrush normal = normalPieceBrush;
    if (master)
        normalPieceBrush = brushes[GetMasterColorIndex()];
    FindCellPainter(code)(x, y, code, id);
    normalPieceBrush = normal;
}

// Row 0: each element, then its master form; row 1: magic cells plain and coloured (groups 0 to
// 8 and 17); row 2: patterned groups 0 to 7 and 12, the ankh cell with its ankh; row 3: every
// floor square bare; row 4: every floor square under a cell with view hidden on, ice under an
// ice block; row 5: the same elements and a bare hole on the black background.
void DrawElementSheet(int cell)
{
    StartCells(cell);
    // Column or row n starts at 2 + n * (cell + 3), which leaves a 3-pixel gap between cells. With
    // cell 9 the pitch is 12, so column 12 starts at 146.
    const int pitch = cell + 3;
    auto at = [pitch](int n) { return 2 + n * pitch; };
    const int elements[] = {0x3F, 0x51, 0x52, 0x54, 0xF0, 0xAF, 0x53};
    int n = 0;
    for (int code : elements)
        PaintCell(code, at(n++), at(0));
    // The master forms of the first five elements use light grey. The magnet is then painted once
    // more as a master in light blue, in the next column.
    masterColorSetting = PalLightGrey;
    for (int code : {0x3F, 0x51, 0x52, 0x54, 0xF0})
        PaintCell(code, at(n++), at(0), 1);
    masterColorSetting = PalLightBlue;
    PaintCell(0x51, at(n++), at(0), 1);
    masterColorSetting = PalDarkRed;

    magicModeSetting = 1;
    // Groups 0 to 8 take their own columns and 16, 17 and 12 take columns 9, 10 and 11, so row 1
    // has no gaps. Through the identity map the id is the group.
    for (int group : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 12})
        PaintCell(0x53, at(group == 16 ? 9 : group == 17 ? 10 : group == 12 ? 11 : group), at(1),
                  0, group);
    magicModeSetting = 2;
    for (int group = 0; group < 8; ++group)
        PaintCell(0x53, at(group), at(2), 0, group);
    PaintCell(0x53, at(8), at(2), 0, 12);
    magicModeSetting = 7;  // any other mode shows the patterns too
    PaintCell(0x53, at(9), at(2), 0, 3);
    // Each of these two cell codes has DrawAnkh drawn over it in the same square, because the ankh
    // is a separate call from the cell painter.
    PaintCell(0xA0, at(10), at(2));
    DrawAnkh(at(10), at(2));
    PaintCell(0xA3, at(11), at(2));
    DrawAnkh(at(11), at(2));

    const int floors[] = {'!', '#', '$', '%', '&', '\'', '(', ')', '*'};
    n = 0;
    // CellEmpty as the covering cell draws each floor square bare.
    for (int floor : floors)
        DrawFloorSquare(at(n++), at(3), floor, CellEmpty);
    n = 0;
    for (int floor : floors) {
        // The cell is painted first and the floor square drawn over it with that cell's code.
        // viewHiddenSetting is still 1 here, so the covered floor shows.
        PaintCell(0x40, at(n), at(4));
        DrawFloorSquare(at(n++), at(4), floor, 0x40);
    }
    // One more square, floor '$' under cell 0x54, goes in column 9.
    PaintCell(0x54, at(n), at(4));
    DrawFloorSquare(at(n++), at(4), '$', 0x54);
    // With view hidden off, a destination '!' under 0x40 goes in column 10. The FloorSquares test
    // below expects that case to draw nothing over the cell.
    viewHiddenSetting = 0;
    PaintCell(0x40, at(n), at(4));
    DrawFloorSquare(at(n++), at(4), '!', 0x40);

    blackBackgroundSetting = 1;
    // Turning the setting on does not repaint what is already drawn, so row 5's band is filled
    // black by hand. The band runs from one pixel above the row to one pixel above row 6, across
    // the full width.
    CvFillRect(backBuffer, {0, at(5) - 1, 640, at(6) - 1}, brushes[PalBlack]);
    n = 0;
    for (int code : elements)
        PaintCell(code, at(n++), at(5));
    // The bare hole '(' and the bare '!' follow the seven elements, in columns 7 and 8.
    DrawFloorSquare(at(n++), at(5), '(', CellEmpty);
    DrawFloorSquare(at(n++), at(5), '!', CellEmpty);
}

TEST(ElementCells, EveryElementAndFloorAtASmallCellSize)
{
    DrawElementSheet(9);
    // The crop is 14 pitches wide and 6 pitches high, plus the 2-pixel margin. At cell 9 that
    // gives 170 by 74 pixels, which covers every column used, the last being column 12.
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 14 * 12 + 2, 6 * 12 + 2).get(),
                              "painters_elements_small"));
}

TEST(ElementCells, EveryElementAndFloorAtALargeCellSize)
{
    DrawElementSheet(24);
    EXPECT_TRUE(MatchesGolden(CropBackBuffer(0, 0, 14 * 27 + 2, 6 * 27 + 2).get(),
                              "painters_elements_large"));
}

// One probe: a paint function run at the origin of a fresh sheet of 20-pixel cells, one pixel in
// it, and the palette index expected there.
struct PixelCase {
    const char* what;
    void (*paint)();
    int x, y;
    int expected;  // palette index; -1 the background
};

void PaintAnkh() { DrawAnkh(0, 0); }
void PaintSun() { PaintCell(0xF0, 0, 0); }
void PaintMagnet() { PaintCell(0x51, 0, 0); }
void PaintSwitch() { PaintCell(0x3F, 0, 0); }
void PaintBareDestination() { DrawFloorSquare(0, 0, '!', CellEmpty); }
void PaintCoveredDestination() { DrawFloorSquare(0, 0, '!', 0x40); }
void PaintCoveredMagnetSquare() { DrawFloorSquare(0, 0, ')', 0x40); }
// This function turns on the black background itself. The test reads the setting after painting,
// so -1 in this function's cases means black, not dark grey.
void PaintBlackHole()
{
    blackBackgroundSetting = 1;
    DrawFloorSquare(0, 0, '(', CellEmpty);
}
void PaintMagic7()
{
    magicModeSetting = 1;
    PaintCell(0x53, 0, 0, 0, 7);
}
void PaintMagic12()
{
    magicModeSetting = 2;
    PaintCell(0x53, 0, 0, 0, 12);
}
void PaintMasterMagnet()
{
    masterColorSetting = PalLightBlue;
    PaintCell(0x51, 0, 0, 1);
}

// The C = 20 cases of the painters' descriptions (B = 3, I = 17).
const PixelCase pixelCases[] = {
    {"ankh crossbar left end", PaintAnkh, 4, 8, PalDarkGrey},
    {"ankh crossbar right end", PaintAnkh, 12, 8, PalDarkGrey},
    {"ankh stem foot", PaintAnkh, 8, 13, PalDarkGrey},
    {"ankh below the stem", PaintAnkh, 8, 14, -1},
    {"ankh shadow crossbar", PaintAnkh, 3, 7, PalBlack},
    {"ankh shadow stem", PaintAnkh, 7, 12, PalBlack},
    {"ankh loop right", PaintAnkh, 11, 4, PalDarkGrey},
    {"ankh shadow loop left", PaintAnkh, 5, 4, PalBlack},
    {"sun ring", PaintSun, 5, 8, PalBlack},
    {"sun yellow middle", PaintSun, 8, 8, PalYellow},
    {"sun left ray", PaintSun, 2, 8, PalBlack},
    {"sun left ray end not drawn", PaintSun, 3, 8, PalOrange},
    {"sun upper-left ray", PaintSun, 2, 2, PalBlack},
    {"sun upper-left ray one pixel", PaintSun, 3, 3, PalOrange},
    {"magnet face", PaintMagnet, 12, 12, PalLightCyan},
    {"magnet lower-left quarter", PaintMagnet, 1, 9, PalLightBlue},
    {"magnet quarter far corner", PaintMagnet, 7, 15, PalLightBlue},
    {"magnet cross row", PaintMagnet, 4, 8, PalLightCyan},
    {"magnet upper-right quarter", PaintMagnet, 15, 1, PalLightBlue},
    {"master magnet face", PaintMasterMagnet, 12, 12, PalLightBlue},
    {"master magnet quarter", PaintMasterMagnet, 3, 12, PalDarkBlue},
    {"master magnet strip stays grey", PaintMasterMagnet, 8, 18, PalLightGrey},
    {"switch fill starts black", PaintSwitch, 7, 9, PalBlack},
    {"switch right part white", PaintSwitch, 10, 5, PalWhite},
    {"switch outline", PaintSwitch, 2, 8, PalBlack},
    {"bare destination first", PaintBareDestination, 3, 3, PalDarkRed},
    {"bare destination last", PaintBareDestination, 16, 16, PalDarkRed},
    {"bare destination outside", PaintBareDestination, 2, 3, -1},
    {"covered destination", PaintCoveredDestination, 6, 10, PalDarkRed},
    {"covered destination outside", PaintCoveredDestination, 11, 10, -1},
    {"covered magnet square", PaintCoveredMagnetSquare, 6, 6, PalLightBlue},
    {"covered magnet square quarter", PaintCoveredMagnetSquare, 7, 10, PalLightCyan},
    {"covered magnet square quarter 2", PaintCoveredMagnetSquare, 10, 7, PalLightCyan},
    {"black hole frame", PaintBlackHole, 3, 10, PalLightGrey},
    {"black hole frame far", PaintBlackHole, 16, 16, PalLightGrey},
    {"black hole inside", PaintBlackHole, 4, 4, PalBlack},
    {"magic group 7 yellow", PaintMagic7, 8, 8, PalYellow},
    {"magic group 7 black outline", PaintMagic7, 8, 0, PalBlack},
    {"magic group 12 black quarter", PaintMagic12, 3, 3, PalBlack},
    {"magic group 12 purple elsewhere", PaintMagic12, 12, 12, PalPurple},
};

TEST(ElementCells, PixelsOfTheEdgeCases)
{
    for (const PixelCase& c : pixelCases) {
        // Every case gets its own fresh sheet and settings, so the setting changed by one paint
        // function cannot leak into the next case.
        StartCells(20);
        c.paint();
        // The background is chosen after painting, so that a paint function that switched to the
        // black background is compared against black.
        const int background = blackBackgroundSetting ? PalBlack : PalDarkGrey;
        const int expected = c.expected == -1 ? background : c.expected;
        EXPECT_EQ(PixelAt(c.x, c.y), palette[expected]) << c.what;
    }
}

TEST(ElementCells, ColouredMagicGroupsRepeatEverySeventeen)
{
    StartCells(20);
    magicModeSetting = 1;
    // Groups 17 and 0 are painted in adjacent 20-pixel cells, and every pixel of the first must
    // equal the pixel 20 to its right.
    PaintCell(0x53, 0, 0, 0, 17);
    PaintCell(0x53, 20, 0, 0, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(PixelAt(x, y), PixelAt(x + 20, y)) << x << "," << y;
    // Group 17's pixel at (8,0) is yellow, so the match is not just two blank cells. In the group
    // 7 pixel case that same pixel is the black outline.
    EXPECT_EQ(PixelAt(8, 0), palette[PalYellow]);
}

TEST(ElementCells, SunWithoutRoomForTheDiscKeepsItsRays)
{
    StartCells(5);  // I = 5: the disc is drawn
    PaintCell(0xF0, 0, 0);
    StartCells(4);  // I = 4: rays only
    PaintCell(0xF0, 0, 0);
    // After the size-4 sun, (1,1) is still black and (2,2) orange.
    EXPECT_EQ(PixelAt(1, 1), palette[PalBlack]);
    EXPECT_EQ(PixelAt(2, 2), palette[PalOrange]);
}

TEST(FloorSquares, UnderAPieceNothingShowsWithViewHiddenOff)
{
    StartCells(20);
    viewHiddenSetting = 0;
    // All nine floor codes are drawn into the same square, under 0x40, without the cell itself
    // being painted. So any pixel a floor painter drew would break the all-dark-grey check.
    for (int floor : {'!', '#', '$', '%', '&', '\'', '(', ')', '*'})
        DrawFloorSquare(0, 0, floor, 0x40);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(PixelAt(x, y), palette[PalDarkGrey]);
}

TEST(FloorSquares, InvalidCodesDrawNothing)
{
    StartCells(20);
    // Against the valid codes '!' (0x21) to '*' (0x2A): 0x22 falls in the gap between '!' and '#',
    // 0x2B lies just past '*', 0x2F lies further on, and 0 lies below them all.
    for (int floor : {0, 0x22, 0x2B, 0x2F})
        DrawFloorSquare(0, 0, floor, CellEmpty);
    EXPECT_EQ(PixelAt(8, 8), palette[PalDarkGrey]);
}

}  // namespace
