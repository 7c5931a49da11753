// The two MAIN MENU help pages: coloured bars with the captions, and white leader lines from each
// bar to the panel button it explains.

#include "games/game_load.h"
#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/view_areas.h"
#include "shell/help_pages_builtin.h"
#include "texts/texts.h"

namespace {

constexpr int kMainMenu1Rows = 8;
constexpr int kMainMenu2Rows = 7;
constexpr int kBarLeft = 50;
constexpr int kCaptionX = 55;
constexpr int kCaptionLineStep = 12;
constexpr int kExtraLineHeight = 12;

constexpr uint8_t mainMenu1Colors[kMainMenu1Rows] = {
    PalDarkRed, PalBlack, PalDarkRed, PalDarkBlue, PalDarkBlue, PalDarkBlue, PalLightBlue,
    PalLightBlue,
};
constexpr uint8_t mainMenu2Colors[kMainMenu2Rows] = {
    PalLightCyan, PalLightCyan, PalYellow, PalYellow, PalLightGreen, PalLightGreen, PalDarkRed,
};

// A leader from a bar's right end (design units) to a window pixel beside the panel, which lies
// at a fixed distance from the board area's right edge whatever the window's width.
void DrawLeader(int barRight, int fromY, int windowY)
{
    const int s = windowScale;
    CvSelectPen(backBuffer, pens[PalWhite]);
    DrawLine(barRight * s, fromY * s, boardArea.right - 1 - originX, windowY - originY);
}

}  // namespace

void DrawMainMenuPage1()
{
    const EditionLayout& layout = edition->layout;
    const int barRight = layout.mainMenuBarRight;
    const bool oneLevel = gameData && gameData->levelCount == 1;
    const int s = windowScale;
    // The leader ends run in window pixels; the other values in design units.
    int top = 0, bottom = 0, captionY = 0, leaderFrom = 0, leaderTo = 0;
    for (int i = 0; i < kMainMenu1Rows; ++i) {
        top += layout.mainMenu1Steps[0][i];
        bottom += layout.mainMenu1Steps[1][i];
        captionY += layout.mainMenu1Steps[2][i];
        leaderFrom += layout.mainMenu1Steps[3][i];
        leaderTo += layout.mainMenu1Steps[4][i];
        // A one-level game has no level buttons to point at; the rows below keep their places.
        if (i == 0 && oneLevel) continue;
        FillPageRect(kBarLeft, top, barRight, bottom, mainMenu1Colors[i]);
        DrawPageText(edition->help.mainMenu1[i], kCaptionX, captionY, PalWhite, 1,
                     kCaptionLineStep);
        DrawLeader(barRight, leaderFrom, leaderTo * s);
    }
    DrawHelpPageTitle(edition->help.pageTitles[0]);
}

void DrawMainMenuPage2()
{
    const EditionLayout& layout = edition->layout;
    const int barRight = layout.mainMenuBarRight;
    const int s = windowScale;
    int top = 165 - kExtraLineHeight * layout.mainMenu2Lift;
    for (int i = 0; i < kMainMenu2Rows; ++i) {
        const int extra = layout.mainMenu2ExtraLines[i];
        const int height = 25 + kExtraLineHeight * extra;
        FillPageRect(kBarLeft, top, barRight, top + height, mainMenu2Colors[i]);
        // The last bar is dark red: its caption needs the white that the light bars cannot take.
        const int captionColor = i == kMainMenu2Rows - 1 ? PalWhite : PalBlack;
        DrawPageText(edition->help.mainMenu2[i], kCaptionX, top + 2, captionColor, 1,
                     kCaptionLineStep);
        DrawLeader(barRight, top + 12 + 6 * extra, (248 + 29 * i) * s);
        top += 29 + kExtraLineHeight * extra;
    }
    DrawHelpPageTitle(edition->help.pageTitles[1]);
}
