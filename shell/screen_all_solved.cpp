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

constexpr int kHeadingAreaWidth = 500;  // design units over which the heading is centred
constexpr int kHeadingCell = 5;
constexpr int kSmileyCell = 31;
constexpr int kSmileyInner = 25;
constexpr int kSmileyBevel = 6;

void DrawAllSolvedPictures(int s)
{
    int headingX = ((kHeadingAreaWidth - kHeadingCell * congratsPicture.columns) * s) / 2;
    DrawBlockLetterPicture(congratsPicture, headingX, 21 * s, kHeadingCell * s, 0,
                           kHeadingCell * s);
    DrawBlockLetterPicture(smileyPicture, 113 * s, 114 * s, kSmileyCell * s, kSmileyBevel * s,
                           kSmileyInner * s);
}

}  // namespace

void ShowAllSolvedScreen()
{
    if (screen != ScreenMain && screen != ScreenAllSolved) return;
    screen = ScreenAllSolved;
    FillBoardAreaBackground();

    int s = windowScale;
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    DrawAllSolvedPictures(s);
    DrawPressLeftButtonBox(s);
    if (gameData)
        DrawBitmapText(ResolveTextRef(gameData->allSolvedText), 80 * s, 66 * s,
                       GetPaletteColor(PalWhite), s, 10 * s);
    CvSetWindowOrigin(backBuffer, 0, 0);
}

void RedrawAllSolvedScreen()
{
    ResetScreen();
    ShowAllSolvedScreen();
}
