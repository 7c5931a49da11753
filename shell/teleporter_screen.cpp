// The clue screen behind the teleporter button: the story, and one clue more for every part
// found, each in the row of its part.

#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/info_screen.h"
#include "shell/screens.h"
#include "shell/teleporter.h"
#include "texts/texts.h"

namespace {

constexpr int kCentreX = 251;  // design x on which the headings and clues are centred
constexpr int kFirstClueY = 211;
constexpr int kClueStep = 15;

int FoundColour(bool found)
{
    return found ? PalLightGreen : PalLightRed;
}

void DrawClues(const TeleporterTexts& texts)
{
    for (int part = 0; part < teleporterPartCount; ++part) {
        if (part > 0 && !IsTeleporterPartFound(part - 1)) continue;
        DrawTextCentered(kCentreX, kFirstClueY + kClueStep * part, texts.clues[part], 1,
                         FoundColour(IsTeleporterPartFound(part)), true);
    }
    if (!IsTeleporterPartFound(teleporterPartCount - 1)) return;
    bool all = true;
    for (int part = 0; part < teleporterPartCount; ++part) all = all && IsTeleporterPartFound(part);
    DrawTextCentered(kCentreX, 391, texts.partsToFind, 1, FoundColour(all), true);
}

}  // namespace

void ShowTeleporterScreen()
{
    FillBoardAreaBackground();

    const int s = windowScale;
    const TeleporterTexts& texts = edition->teleporter;
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    DrawPressLeftButtonFooter(s);
    screen = ScreenTeleporter;
    DrawTextCentered(kCentreX, 12, texts.title, 2, PalLightRed, true);
    DrawBitmapText(texts.story, 10 * s, 36 * s, GetPaletteColor(PalWhite), s, 10 * s);
    DrawTextCentered(kCentreX, 136, texts.goodLuck, 1, PalLightGreen, true);
    DrawTextCentered(kCentreX, 172, texts.yourClues, 2, PalYellow, true);
    DrawClues(texts);
    CvSetWindowOrigin(backBuffer, 0, 0);
}
