/*
 * Draws the screen shown once every level is solved. The board area is filled first. Inside it,
 * clipped and with the origin at the centred design area, go the edition's congratulations
 * heading, a smiley picture, the game's own closing text and a green footer box asking for a left
 * button press. RedrawAllSolvedScreen resets the screen before drawing it again.
 */
#include <cstring>

#include "games/game_load.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/block_letters.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/text_items.h"
#include "render/view_areas.h"
#include "shell/info_screen.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

constexpr int kPressBoxWidth = 201;
constexpr int kPressBoxLongestFitting = 24;  // characters that fit the box at its width
constexpr int kHeadingAreaWidth = 500;  // design units over which the heading is centred
constexpr int kHeadingCell = 5;
constexpr int kSmileyCell = 31;
constexpr int kSmileyInner = 25;
constexpr int kSmileyBevel = 6;

void DrawAllSolvedPictures(int s)
{
    const EditionHeadings& headings = CurrentEditionHeadings();
    // Scaled before halving: 60 columns of 5 units leave 500 minus 300, halved, which is 100 units
    // times the scale.
    int headingX = ((kHeadingAreaWidth - kHeadingCell * headings.congrats->columns) * s) / 2;
    DrawHeadingWithAccents(*headings.congrats, headings.congratsAccents, headingX, 21 * s, s,
                           kHeadingCell * s, 0, kHeadingCell * s);
    DrawBlockLetterPicture(smileyPicture, 113 * s, 114 * s, kSmileyCell * s, kSmileyBevel * s,
                           kSmileyInner * s);
}

}  // namespace

// Also under the info and teleporter screens.
void DrawPressLeftButtonFooter(int s)
{
    const char* text = edition->status.pressLeftButton;
    int length = int(std::strlen(text));
    // A longer text widens the box to 8 units per character plus 9 more: 30 characters give 8
    // times 31, plus 1, which is 249 units.
    int width = length > kPressBoxLongestFitting ? 8 * (length + 1) + 1 : kPressBoxWidth;
    // The box stays centred where the default box is centred: a 249-unit box starts 24 units left
    // of 150, at 126.
    DrawLabelBox((150 - (width - kPressBoxWidth) / 2) * s, 415 * s, width * s, 21 * s, 0, 6,
                 PalDarkGreen, text, 1, PalWhite);
}

void ShowAllSolvedScreen()
{
    // Only shown from the main screen or from itself; any other screen keeps what it shows.
    if (screen != ScreenMain && screen != ScreenAllSolved) return;
    screen = ScreenAllSolved;
    FillBoardAreaBackground();

    int s = windowScale;
    ClipToBoardArea();
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    DrawAllSolvedPictures(s);
    DrawPressLeftButtonFooter(s);
    if (gameData)
        DrawBitmapText(ResolveTextRef(gameData->allSolvedText), 80 * s, 66 * s,
                       GetPaletteColor(PalWhite), s, 10 * s);
    CvSetWindowOrigin(backBuffer, 0, 0);
    CvResetClip(backBuffer);
}

void RedrawAllSolvedScreen()
{
    ResetScreen();
    ShowAllSolvedScreen();
}
