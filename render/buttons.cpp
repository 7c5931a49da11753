#include "render/buttons.h"

#include <algorithm>

#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/primitives.h"

// The bevels as the outlined polygons they are, for boxes too small for the strips below.
static void DrawBevelPolygons(const ButtonRecord& r, int lowerRightColor)
{
    int b = r.bevel;
    int right = r.x + r.width, bottom = r.y + r.height;
    const CvPoint upperLeft[] = {
        {r.x, r.y}, {right - 1, r.y}, {right - b, r.y + b - 1}, {r.x + b - 1, r.y + b - 1},
        {r.x + b - 1, bottom - b}, {r.x, bottom - 1},
    };
    SelectPaletteColor(PalLightGrey);
    CvPolygon(backBuffer, upperLeft, 6);
    const CvPoint lowerRight[] = {
        {right - 1, r.y + 1}, {right - 1, bottom - 1}, {r.x + 1, bottom - 1},
        {r.x + b, bottom - b}, {right - b, bottom - b}, {right - b, r.y + b},
    };
    SelectPaletteColor(lowerRightColor);
    CvPolygon(backBuffer, lowerRight, 6);
}

// Fills columns left..right (both included) of row y.
static void FillRow(int y, int left, int right, const CvBrush& brush)
{
    CvFillRect(backBuffer, CvRect{left, y, right + 1, y + 1}, brush);
}

// The same pixels as the polygons: the light strips along the top and left and the dark ones
// along the bottom and right, mitred at 45 degrees, as row pieces and two rectangles.
static void DrawBevels(const ButtonRecord& r)
{
    int b = r.bevel;
    int lowerRightColor = r.flags & ButtonBlackShadow ? PalBlack : PalDarkGrey;
    if (r.width < 2 * b || r.height < 2 * b) {
        DrawBevelPolygons(r, lowerRightColor);
        return;
    }
    int right = r.x + r.width, bottom = r.y + r.height;
    const CvBrush& light = brushes[PalLightGrey];
    for (int k = 0; k < b; ++k)
        FillRow(r.y + k, r.x, right - 1 - k, light);
    CvFillRect(backBuffer, CvRect{r.x, r.y + b, r.x + b, bottom - b}, light);
    for (int k = 0; k < b; ++k)
        FillRow(bottom - b + k, r.x, r.x + b - 1 - k, light);
    const CvBrush& dark = brushes[lowerRightColor];
    for (int k = 0; k < b; ++k)
        FillRow(r.y + 1 + k, right - 1 - k, right - 1, dark);
    CvFillRect(backBuffer, CvRect{right - b, r.y + 1 + b, right, bottom - b}, dark);
    for (int k = 0; k < b; ++k)
        FillRow(bottom - b + k, r.x + b - k, right - 1, dark);
    // Later drawing may rely on the colour the polygons left selected.
    SelectPaletteColor(lowerRightColor);
}

void DrawButton(int index)
{
    if (index < 0 || index >= buttonCount)
        return;
    const ButtonRecord& r = buttons[index];
    if (r.state == Hidden)
        return;
    bool enabled = r.state == Enabled;
    int b = r.bevel;
    DrawLabelBox(r.x + b, r.y + b, r.width - 2 * b, r.height - 2 * b, r.textDx, r.textDy,
                 enabled ? r.faceColor : PalBlack, r.text, r.textSize,
                 enabled ? r.textColor : PalDarkGrey);
    if (b > 0)
        DrawBevels(r);
}

int CollectCoveringButtons(int first, int last, CvRect* rects, int count, int capacity)
{
    for (int i = std::max(first, 0); i <= std::min(last, buttonCount - 1) && count < capacity; ++i) {
        const ButtonRecord& r = buttons[i];
        // Narrower than its two bevels, a button is drawn as polygons that leave corners open.
        if (r.state == Hidden || r.width < 2 * r.bevel || r.height < 2 * r.bevel)
            continue;
        rects[count++] = CvRect{r.x, r.y, r.x + r.width, r.y + r.height};
    }
    return count;
}

void SetButtonState(int index, int state)
{
    if (index < 0 || index >= buttonCount)
        return;
    ButtonRecord& r = buttons[index];
    r.state = uint8_t(state);
    DrawButton(index);
    InvalidateClientRect(r.x, r.y, r.x + r.width, r.y + r.height);
}
