/*
 * Draws the title screen: the common frame, then, clipped to the board area with the origin moved
 * onto it, the title picture, title texts and "Press left button" box.
 */
#include <cstring>

#include "games/game_load.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/text_items.h"
#include "render/view_areas.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

// "Press left button" box: 451 design units wide unless the edition's text needs more.
constexpr int kPressBoxWidth = 451;
constexpr int kPressBoxLongestFitting = 27;

void DrawTitlePicture(const GameData& game, int s)
{
    SetCellGeometry(game.titlePicCell * s);
    if (!game.titlePicture) return;  // an old record without a picture shows none
    DrawCellGrid(game.titlePicture.get(), nullptr, nullptr, boardOriginX * s, boardOriginY * s,
                 game.titlePicWidth, game.titlePicHeight, 0);
}

void DrawPressLeftButtonBox(int s)
{
    const char* text = edition->status.pressLeftButton;
    int length = int(std::strlen(text));
    // 30 characters give 16 × 31 + 1 = 497 units; 27 give 449, so the fixed 451 stays.
    int width = length > kPressBoxLongestFitting ? 16 * (length + 1) + 1 : kPressBoxWidth;
    // The excess is split on both sides to stay centred: 497 units start at 25 − 23 = 2.
    DrawLabelBox((25 - (width - kPressBoxWidth) / 2) * s, 385 * s, width * s, 41 * s, 0, 12,
                 PalDarkGreen, text, 2, PalWhite);
}

}  // namespace

void DrawTitleScreen()
{
    if (gameData == nullptr) return;
    int s = windowScale;
    ClearScreen();
    ClipToBoardArea();
    // Drawing now counts from the board origin; both origin and clip are put back at the end.
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    DrawTitlePicture(*gameData, s);
    DrawTextItems(gameData->titleTexts.get(), gameData->titleTextCount);
    DrawPressLeftButtonBox(s);
    CvSetWindowOrigin(backBuffer, 0, 0);
    CvResetClip(backBuffer);
}
