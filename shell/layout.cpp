/*
 * Computes the window layout from the client size: an integer scale of at least 1 at which the
 * design size fits, an origin that centres the design area, the board, status and panel
 * rectangles, and each button's position and size. Button sizes are rescaled from the previous
 * windowScale, so windowScale is written only after PlaceButtons has read it. The overview grid is
 * computed last, from the new board area.
 */
#include "shell/layout.h"

#include <algorithm>
#include <cstring>

#include "games/game_load.h"
#include "render/buttons.h"
#include "render/view_areas.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"
#include "texts/texts.h"

uint16_t gridCellWidth;
uint16_t gridCellHeight;
uint8_t gridThumbCell = 4;

namespace {

constexpr int kPanelWidth = 140;         // design units right of the board area
constexpr int kStatusStripHeight = 40;   // design units below the board area
constexpr int kStatusCharWidth = 16;     // pixels per character of the status line at scale 1
constexpr int kShortestWideningBest = 17;
constexpr int kSmallestThumbCell = 4;

int ComputeScale(int width, int height)
{
    // Example with a 640 × 480 design: a 1500 × 1000 client gives min(1500/640, 1000/480) = min(2,
    // 2) = 2.
    return std::max(1, std::min(width / designWidth, height / designHeight));
}

// A translation of "Best: %i moves" longer than 16 characters pushes the status box's left edge
// out until the line fits.
void WidenStatusArea(int s)
{
    int length = int(std::strlen(edition->status.best));
    if (length < kShortestWideningBest) return;
    // Example at scale 1 with a 20-character line: it needs 23 characters, or 368 px. A 300 px box
    // fits 18, so left becomes right − 368 − 2.
    int fits = (statusArea.right - statusArea.left) / kStatusCharWidth / s;
    if (fits < length + 3) statusArea.left = statusArea.right - kStatusCharWidth * s * (length + 3) - 2;
}

void ComputeAreas(int w, int h, int s)
{
    // Never negative, because ComputeWindowLayout raises the size to at least the design size and
    // the scale never exceeds w / designWidth.
    originX = (w - designWidth * s) / 2;
    originY = (h - designHeight * s) / 2;
    windowArea = {0, 0, w, h};
    // The board takes the whole client area except 140·s on the right for the panel and 40·s at
    // the bottom for the status strip.
    boardArea = {0, 0, w - kPanelWidth * s, h - kStatusStripHeight * s};
    statusArea = {w / 2, boardArea.bottom + 4 * s, w - 4 * s, h - 4 * s};
    WidenStatusArea(s);
    panelArea = {boardArea.right + 5 * s, 90 * s, w - 5 * s, 440 * s};
}

int16_t PlaceButtonX(const ButtonRecord& button, int w, int s)
{
    int x = s * button.designX;
    // Right-anchored buttons add the extra width w − designWidth·s, which keeps their distance
    // from the right edge. Centred ones shift by originX. The right anchor wins if both flags are
    // set.
    if (button.flags & ButtonAnchorRight)
        x += w - designWidth * s;
    else if (button.flags & ButtonCentreX)
        x += originX;
    return int16_t(x);
}

int16_t PlaceButtonY(const ButtonRecord& button, int h, int s)
{
    int y = s * button.designY;
    // Vertically, centring is checked before the bottom anchor, the opposite order to the
    // horizontal checks.
    if (button.flags & ButtonCentreY)
        y += originY;
    else if (button.flags & ButtonAnchorBottom)
        y += h - designHeight * s;
    return int16_t(y);
}

// Sizes were built at scale 1, so dividing by the previous scale is exact.
void RescaleButton(ButtonRecord& button, int previous, int s)
{
    // Example: a width of 30 built at scale 1 becomes 60 at scale 2; going from 2 to 3 gives 60 /
    // 2 · 3 = 90.
    button.width = int16_t(button.width / previous * s);
    button.height = int16_t(button.height / previous * s);
    button.bevel = uint8_t(button.bevel / previous * s);
}

void PlaceButtons(int w, int h, int s)
{
    // A windowScale of 0, before the first layout, counts as 1.
    int previous = std::max<int>(1, windowScale);
    for (ButtonRecord& button : buttons) {
        button.x = PlaceButtonX(button, w, s);
        button.y = PlaceButtonY(button, h, s);
        if (s != previous) RescaleButton(button, previous, s);
    }
}

}  // namespace

void ComputeLevelGridLayout()
{
    // A gridSize of 0 or less leaves the previous grid values in place.
    if (gridSize <= 0) return;
    int s = windowScale;
    gridCellWidth = uint16_t(boardArea.right / gridSize);
    gridCellHeight = uint16_t(boardArea.bottom / gridSize);
    // Example: a 128 px cell at scale 1 gives (128 − 8) / 22 = 5. The result is clamped to at
    // least 4 and at most 255 so it fits in gridThumbCell.
    int across = (gridCellWidth - 8 * s) / 22;
    int down = (gridCellHeight - 14 * s) / 22;
    gridThumbCell = uint8_t(std::clamp(std::min(across, down), kSmallestThumbCell, 255));
}

void ComputeWindowLayout(int width, int height)
{
    // Raising the size to the design size keeps the scale at 1 or more and both origins
    // non-negative.
    int w = std::max(width, designWidth);
    int h = std::max(height, designHeight);
    int s = ComputeScale(w, h);
    ComputeAreas(w, h, s);
    PlaceButtons(w, h, s);
    windowScale = uint8_t(s);
    // The overview grid is computed only for games with more than one level.
    if (gameData && gameData->levelCount > 1) ComputeLevelGridLayout();
}

void LayoutWindow(int width, int height)
{
    ComputeWindowLayout(width, height);
    FollowAutoReplayHold();
    RedrawCurrentScreen();
}
