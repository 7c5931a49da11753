// Bitmap text: the fonts by size, glyph mapping, transparency, centring and line spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "drawing_fixture.h"
#include "engine/upcalls.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "texts/texts.h"

namespace {

const uint32_t white = 0xFFF7FF;

// A colour value (0x00BBGGRR) as the pictures hold it (0x00RRGGBB).
uint32_t AsRgb(uint32_t color)
{
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

void ClearTo(uint32_t color)
{
    CvFillRect(backBuffer, {0, 0, CvWidth(backBuffer), CvHeight(backBuffer)}, CvSolidBrush(color));
}

// Draws with `draw`, then with `expected` on a cleared buffer: true when both pictures match.
template <typename Draw, typename Expected>
bool SamePicture(Draw draw, Expected expected)
{
    ClearTo(0);
    draw();
    PngPicture first = TakePicture(backBuffer);
    ClearTo(0);
    expected();
    return TakePicture(backBuffer).pixels == first.pixels;
}

void SaveCrop(int width, int height, const char* name)
{
    CvSurface* crop = CvCreateSurface(width, height);
    CvBlit(crop, 0, 0, width, height, backBuffer, 0, 0, CvRopSrcCopy);
    EXPECT_TRUE(MatchesGolden(crop, name));
    CvDestroySurface(crop);
}

TEST(DrawBitmapText, EverySizeWithAccentedCapitalsOnTheMainScreen)
{
    StartDrawingForTest(640, 480);
    ClearTo(0x505050);
    // Accented capitals and small letters from the upper half of code page 1252.
    const char* upper = "Az\xC9\xC0\xD6\xD1\xC7\xE9\xFC\xDF?!";
    DrawBitmapText("0123456789 -.:", 2, 2, white, -1, 0);
    DrawBitmapText(upper, 2, 10, white, 0, 0);
    DrawBitmapText(upper, 2, 24, palette[PalYellow], 1, 0);
    DrawBitmapText(upper, 2, 38, palette[PalLightCyan], 2, 0);
    DrawBitmapText(upper, 2, 60, palette[PalLightRed], 3, 0);
    DrawBitmapText("\x7F", 300, 60, palette[PalYellow], 3, 0);  // the smiling face
    SaveCrop(330, 92, "text_sizes");
}

TEST(DrawBitmapText, TheSmallFontGrowsWithTheScaleOnlyOffTheBoardScreens)
{
    StartDrawingForTest(1280, 960);
    for (int screen : {ScreenMain, ScreenReplay, 8}) {
        static int shown;
        shown = screen;
        upcalls.screen = [] { return shown; };
        int scale = screen == 8 ? 2 : 1;
        // One glyph drawn at scale 2 covers twice the rows and columns of the unscaled one.
        ClearTo(0);
        DrawBitmapText("W", 0, 0, white, 0, 0);
        int lastRow = -1, lastColumn = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 24; ++x)
                if ((CvGetPixel(backBuffer, x, y) & 0xFFFFFF) == white) {
                    lastRow = std::max(lastRow, y);
                    lastColumn = std::max(lastColumn, x);
                }
        EXPECT_GE(lastRow, 0);
        EXPECT_LT(lastRow, 10 * scale) << "screen " << screen;
        EXPECT_LT(lastColumn, 6 * scale) << "screen " << screen;
        EXPECT_GE(lastRow, 10 * scale - 10) << "screen " << screen;
    }
}

TEST(DrawBitmapText, LeavesEveryPixelThatIsNotInkAsItWas)
{
    StartDrawingForTest(640, 480);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            CvSetPixel(backBuffer, x, y, uint32_t(x * 1237 + y * 7919) & 0xFFFFFF);
    PngPicture before = TakePicture(backBuffer);
    DrawBitmapText("Hello \xC9", 4, 4, palette[PalOrange], 2, 0);
    PngPicture after = TakePicture(backBuffer);
    int ink = 0;
    for (size_t i = 0; i < after.pixels.size(); ++i) {
        if (after.pixels[i] == AsRgb(palette[PalOrange]) && before.pixels[i] != after.pixels[i])
            ++ink;
        else
            ASSERT_EQ(after.pixels[i], before.pixels[i]) << "pixel " << i;
    }
    EXPECT_GT(ink, 50);
}

TEST(DrawBitmapText, SpacesAndUndrawnCodesAdvanceOneGlyph)
{
    StartDrawingForTest(640, 480);
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("A B", 10, 10, white, 2, 0); },
                            [] {
                                DrawBitmapText("A", 10, 10, white, 2, 0);
                                DrawBitmapText("B", 42, 10, white, 2, 0);
                            }));
    // The digit font draws nothing below "0" and above "9" but still moves on by 4 pixels.
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("1.2A3", 10, 10, white, -1, 0); },
                            [] {
                                DrawBitmapText("1", 10, 10, white, -1, 0);
                                DrawBitmapText("2", 18, 10, white, -1, 0);
                                DrawBitmapText("3", 26, 10, white, -1, 0);
                            }));
    // Codes 128..160 have no glyph in the tall sets of this edition.
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("A\x85" "B", 10, 10, white, 1, 0); },
                            [] {
                                DrawBitmapText("A", 10, 10, white, 1, 0);
                                DrawBitmapText("B", 26, 10, white, 1, 0);
                            }));
}

TEST(DrawBitmapText, TallGlyphsStartOnePixelPerSizeHigher)
{
    StartDrawingForTest(640, 480);
    for (int size : {1, 2, 3}) {
        ClearTo(0);
        DrawBitmapText("\xC9", 20, 20, white, size, 0);  // E with an accent above it
        int top = -1, bottom = -1;
        for (int y = 0; y < 60 && top < 0; ++y)
            for (int x = 20; x < 20 + 8 * size; ++x)
                if ((CvGetPixel(backBuffer, x, y) & 0xFFFFFF) == white) {
                    top = y;
                    break;
                }
        for (int y = 60; y >= 0 && bottom < 0; --y)
            for (int x = 20; x < 20 + 8 * size; ++x)
                if ((CvGetPixel(backBuffer, x, y) & 0xFFFFFF) == white) {
                    bottom = y;
                    break;
                }
        EXPECT_GE(top, 20 - size) << "size " << size;
        EXPECT_LT(top, 20) << "the accent reaches above the normal glyph box, size " << size;
        EXPECT_LT(bottom, 20 + 8 * size) << "size " << size;
    }
}

TEST(DrawBitmapText, OnlyTheEditionWithTheExtraLettersMapsThemOntoTheExtraSlots)
{
    // This edition's small font ends with the glyph of code 255 in slot 158, the first extra slot
    // of the code-page-1250 fonts: the mapped letter shows it, the unmapped one the letter 64
    // codes lower.
    StartDrawingForTest(640, 480);
    const Edition* previous = edition;
    static Edition extraLetters = editionEnglish;
    extraLetters.extraLetters = true;
    edition = &extraLetters;
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("\x8A", 10, 10, white, 0, 0); },
                            [] { DrawBitmapText("\xFF", 10, 10, white, 0, 0); }));
    edition = previous;
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("\x8A", 10, 10, white, 0, 0); },
                            [] { DrawBitmapText("J", 10, 10, white, 0, 0); }));
}

// The small font lends the codes 128..160 the glyphs of the codes 64 lower; a player's name may
// hold the codes from 161 on, so none of them is drawn so: Ё is no h, and in code page 1250, whose
// slot of code 255 holds the first extra letter, the dot above is no Š.
TEST(DrawBitmapText, TheSmallFontDrawsEveryCodeANameMayHoldFromItsOwnCell)
{
    StartDrawingForTest(640, 480);
    const Edition* previous = edition;
    for (int i = 0; i < editionProgramCount; ++i) {
        edition = editionPrograms[i].edition;
        LoadFontBitmaps();
        for (int code = 161; code <= 255; ++code) {
            if (code > 190 && code < 255)
                continue;  // from 191 the font has always had a cell for every code
            const char own[] = {char(code), 0};
            const char lent[] = {char(code < 191 ? code - 64 : 0x8A), 0};
            EXPECT_FALSE(SamePicture([&] { DrawBitmapText(own, 10, 10, white, 0, 0); },
                                     [&] { DrawBitmapText(lent, 10, 10, white, 0, 0); }))
                << editionPrograms[i].code << " code " << code << " drawn as "
                << int(uint8_t(lent[0]));
        }
    }
    edition = previous;
    LoadFontBitmaps();
}

TEST(DrawBitmapText, LineEndsGoBackToTheStartAndDownByTheLineStep)
{
    StartDrawingForTest(640, 480);
    EXPECT_TRUE(SamePicture([] { DrawBitmapText("AB\nC", 5, 5, white, 1, 13); },
                            [] {
                                DrawBitmapText("AB", 5, 5, white, 1, 0);
                                DrawBitmapText("C", 5, 18, white, 1, 0);
                            }));
}

TEST(DrawTextCentered, CentresEveryLineByFourTimesSizePerCharacter)
{
    StartDrawingForTest(640, 480);
    // "MOVES: 12" at size 2 centred on 300 starts at 300 - 4 x 2 x 9 = 228.
    EXPECT_TRUE(SamePicture([] { DrawTextCentered(300, 40, "MOVES: 12", 2, PalWhite, false); },
                            [] { DrawBitmapText("MOVES: 12", 228, 40, white, 2, 0); }));
    StartDrawingForTest(1280, 960);
    // Two lines at size 1 and scale 2: 16-pixel glyphs, the second line 20 pixels lower.
    EXPECT_TRUE(SamePicture([] { DrawTextCentered(100, 30, "ABC\nD", 1, PalWhite, true); },
                            [] {
                                DrawBitmapText("ABC", 200 - 4 * 2 * 3, 60, white, 2, 0);
                                DrawBitmapText("D", 200 - 4 * 2, 80, white, 2, 0);
                            }));
    // Size 0 does not centre and keeps every line on the same row.
    EXPECT_TRUE(SamePicture([] { DrawTextCentered(50, 30, "AB\nC", 0, PalWhite, false); },
                            [] {
                                DrawBitmapText("AB", 50, 30, white, 0, 0);
                                DrawBitmapText("C", 50, 30, white, 0, 0);
                            }));
}

TEST(DrawTextCentered, TakesTextFromTheSharedBufferAndCutsWhatDoesNotFit)
{
    StartDrawingForTest(640, 480);
    snprintf(textBuffer, textBufferSize, "LEVEL: %i", 7);
    EXPECT_TRUE(SamePicture([] { DrawTextCentered(320, 10, textBuffer, 1, PalWhite, false); },
                            [] { DrawBitmapText("LEVEL: 7", 320 - 32, 10, white, 1, 0); }));
    std::string longText(3000, 'x');
    DrawTextCentered(320, 10, longText.c_str(), 0, PalWhite, false);
    EXPECT_EQ(strlen(textBuffer), size_t(textBufferSize - 1));
}

}  // namespace
