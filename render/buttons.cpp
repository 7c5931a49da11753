#include "render/buttons.h"

#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/primitives.h"

static void DrawBevels(const ButtonRecord& r)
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
    SelectPaletteColor(r.flags & ButtonBlackShadow ? PalBlack : PalDarkGrey);
    CvPolygon(backBuffer, lowerRight, 6);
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

void SetButtonState(int index, int state)
{
    if (index < 0 || index >= buttonCount)
        return;
    ButtonRecord& r = buttons[index];
    r.state = uint8_t(state);
    DrawButton(index);
    InvalidateClientRect(r.x, r.y, r.x + r.width, r.y + r.height);
}
