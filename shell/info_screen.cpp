/*
 * Draws the info screen into the back buffer. The board area is filled with its background and
 * invalidated, drawing is clipped to it, and the origin is moved so that the banner, the
 * block-letter heading, the footer and the game's texts are placed at design units times the
 * scale. The banner is a monochrome bitmap kept in infoBanner and decoded again only when the
 * edition changes; it is painted light red on the board background. The sending advice is drawn at
 * most once, however many texts ask for scores.
 */
#include "shell/info_screen.h"

#include <cstring>

#include "games/game_load.h"
#include "platform/canvas/bmp.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/block_letters.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/text_items.h"
#include "render/view_areas.h"
#include "resources/resources.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

CvMono* infoBanner;

constexpr int kHeadingCell = 25;
constexpr int kHeadingInner = 21;
constexpr int kHeadingBevel = 4;

void DrawInfoBanner(int s)
{
    if (!infoBanner) return;
    const int width = CvMonoWidth(infoBanner), height = CvMonoHeight(infoBanner);
    CvSetTextColor(backBuffer, GetPaletteColor(PalLightRed));
    CvSetBkColor(backBuffer, GetPaletteColor(GetBoardBackground()));
    // The banner is stretched by the scale from design point (25, 175): at scale 2, a 100 by 40
    // banner covers 200 by 80 pixels from (50, 350).
    CvStretchBlitMono(backBuffer, 25 * s, 175 * s, width * s, height * s, infoBanner, 0, 0, width,
                      height, CvRopSrcCopy);
}

// The texts that ask the player to send in the score file, which the advice explains.
bool AsksToSendScores(TextRef text)
{
    return text == TextSendScores || text == TextContact || text == TextSendResults;
}

void DrawSendingAdvice(const GameData& game)
{
    const ScreenText* items = game.infoTexts.get();
    for (int32_t i = 0; i < game.infoTextCount; ++i) {
        if (!AsksToSendScores(items[i].text)) continue;
        const ScreenText advice{140, 367, PalLightCyan, 0, {}, TextSendingAdvice};
        DrawTextItems(&advice, 1);
        // Returning after the first match keeps the advice from being drawn twice.
        return;
    }
}

}  // namespace

void LoadInfoBanner()
{
    // Each edition spells the banner its own way; a test that changes the edition gets its banner.
    static const Edition* bannerEdition;
    // When a banner is held for this same edition, nothing is done. Otherwise the old banner is
    // destroyed before the new one is decoded.
    if (infoBanner && bannerEdition == edition) return;
    CvDestroyMono(infoBanner);
    bannerEdition = edition;
    const ResourceBytes bytes = FindResourceBytes(ResInfoBanner);
    infoBanner = CvDecodeBmpMono(bytes.data, bytes.size);
}

void FillBoardAreaBackground()
{
    CvFillRect(backBuffer, boardArea, GetPaletteBrush(GetBoardBackground()));
    InvalidateClientRect(boardArea);
}

void ShowInfoScreen()
{
    screen = ScreenInfo;
    FillBoardAreaBackground();

    const int s = windowScale;
    ClipToBoardArea();
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    LoadInfoBanner();
    DrawInfoBanner(s);
    DrawBlockLetterPicture(infoPicture, boardOriginX * s, boardOriginY * s, kHeadingCell * s,
                           kHeadingBevel * s, kHeadingInner * s);
    DrawPressLeftButtonFooter(s);
    if (gameData) {
        DrawTextItems(gameData->infoTexts.get(), gameData->infoTextCount);
        DrawSendingAdvice(*gameData);
    }
    // The origin and clip are reset so that later drawing is neither shifted nor cut.
    CvSetWindowOrigin(backBuffer, 0, 0);
    CvResetClip(backBuffer);
}
