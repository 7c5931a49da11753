// Painters of the single-code elements: polarity switch, magnet, anti-magnet, magic cell, ice
// block, sun block, round cell; the two-tone square they share with the magnet squares; the ankh.

#include "render/element_painters.h"

#include "engine/level_state.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/cell_painters.h"
#include "render/palette.h"
#include "render/render_hooks.h"

namespace {

// The ellipse inscribed in columns c0..c1 and rows r0..r1 of the cell, with the selected pen and
// brush.
void DrawCellEllipse(int32_t x, int32_t y, int c0, int r0, int c1, int r1)
{
    CvEllipse(backBuffer, x + c0, y + r0, x + c1 + 1, y + r1 + 1);
}

// A line from one cell point towards another with the selected pen, the second point not drawn.
void DrawCellLine(int32_t x, int32_t y, int fromC, int fromR, int toC, int toR)
{
    CvMoveTo(backBuffer, x + fromC, y + fromR);
    CvLineTo(backBuffer, x + toC, y + toR);
}

// Outline only, in one palette colour.
void SelectOutline(int colorIndex)
{
    CvSelectPen(backBuffer, pens[colorIndex]);
    CvSelectBrush(backBuffer, CvNullBrush());
}

}  // namespace

void DrawIceBlock(int32_t x, int32_t y, int32_t, int32_t)
{
    useMasterShade = cellIsMaster;
    DrawBlockCell(pens[PalYellow], brushes[PalWhite], x, y);
}

void DrawSunBlock(int32_t x, int32_t y, int32_t, int32_t)
{
    useMasterShade = cellIsMaster;
    DrawBlockCell(pens[PalYellow], brushes[PalOrange], x, y);
    const int i = innerSize;
    const int t = i / 3;
    if (i >= 5) {
        // A yellow sun in a black ring two pixels wide.
        SelectPaletteColor(PalBlack);
        DrawCellEllipse(x, y, t, t, i - t - 1, i - t - 1);
        SelectPaletteColor(PalYellow);
        DrawCellEllipse(x, y, t + 2, t + 2, i - t - 3, i - t - 3);
    }
    const int f = i / 15 + 1;
    const int c = i / 2;
    struct Ray {
        int fromC, fromR, toC, toR;
    };
    const Ray rays[8] = {
        {f, c, t - f, c},                          // left
        {i - t + f, c, i - f, c},                  // right
        {c, f, c, t - f},                          // top
        {c, i - t + f, c, i - f},                  // bottom
        {f, f, t - f, t - f},                      // upper left
        {i - f, f, i - t + f, t - f},              // upper right
        {f, i - f, t - f, i - t + f},              // lower left
        {i - f, i - f, i - t + f, i - t + f},      // lower right
    };
    CvSelectPen(backBuffer, pens[PalBlack]);
    for (const Ray& ray : rays) {
        DrawCellLine(x, y, ray.fromC, ray.fromR, ray.toC, ray.toR);
    }
}

void DrawTwoToneCell(int base, int quarter, int32_t x, int32_t y, int mode)
{
    int side;
    if (mode == 0) {
        DrawBlockCell(pens[PalYellow], brushes[base], x, y);
        side = innerSize - 1;
    } else if (mode == 1) {
        side = innerSize - bevelWidth;
    } else {
        side = innerSize - 2 * ((cellSize - 1) / 3);
    }
    const int half = side / 2;
    FillCellRange(x, y, 1, half + 1, half - 1, side - 1, brushes[quarter]);
    FillCellRange(x, y, half + 1, 1, side - 1, half - 1, brushes[quarter]);
}

void DrawMagnet(int32_t x, int32_t y, int32_t, int32_t)
{
    if (cellIsMaster) {
        DrawTwoToneCell(GetMasterLightShade(), GetMasterDarkShade(), x, y, 0);
    } else {
        DrawTwoToneCell(PalLightCyan, PalLightBlue, x, y, 0);
    }
}

void DrawAntiMagnet(int32_t x, int32_t y, int32_t, int32_t)
{
    useMasterShade = cellIsMaster;
    DrawTwoToneCell(PalMagenta, PalPurple, x, y, 0);
}

void DrawPolaritySwitch(int32_t x, int32_t y, int32_t, int32_t)
{
    DrawBlockCell(pens[PalYellow], normalPieceBrush, x, y);
    const int i = innerSize;
    const int w = (i - 4) / 2;
    const int m = 2 + w;  // the middle column and row
    const int q = w / 2;
    SelectPaletteColor(PalWhite);
    DrawCellEllipse(x, y, 2, 2, i - 3, i - 3);
    // An S of two half circles from the disc's top to its bottom, overlapping at the centre.
    SelectOutline(PalBlack);
    CvArc(backBuffer, x + 2 + q, y + m, x + i - 2 - q, y + i - 2, x + m, y + i - 3, x + m - 1,
          y + m);
    CvArc(backBuffer, x + 2 + q, y + 2, x + i - 2 - q, y + m, x + m, y + 2, x + m + 1, y + m - 1);
    CvSelectBrush(backBuffer, brushes[PalBlack]);
    CvFloodFill(backBuffer, x + m - 1, y + m + 1, palette[PalWhite], CvFloodSurface);
    SelectOutline(PalBlack);
    DrawCellEllipse(x, y, 2, 2, i - 3, i - 3);
}

namespace {

// The coloured display: a rounded square in the group's own palette colour, no strips.
void DrawColouredMagicCell(int32_t x, int32_t y, int group)
{
    const int i = innerSize;
    const int face = group % paletteSize;
    const int outline = face == PalYellow || face == PalWhite ? PalBlack : PalYellow;
    CvSelectPen(backBuffer, pens[outline]);
    CvSelectBrush(backBuffer, brushes[face]);
    CvRoundRect(backBuffer, x, y, x + i, y + i, i / 2, i / 2);
}

// The patterned display: a black pattern on the face, one of eight by group.
void DrawMagicPattern(int32_t x, int32_t y, int group)
{
    const int i = innerSize;
    const int half = i / 2;
    const int pattern = group & 7;
    SelectPaletteColor(PalBlack);
    const int first = pattern < 2 ? 1 : 2;
    for (int k = first; pattern < 4 && k < i - 1; k += 4) {
        switch (pattern) {
        case 0:
            DrawCellLine(x, y, k, 1, i - 1, i - k);
            DrawCellLine(x, y, 1, k, i - k, i - 1);
            break;
        case 1:
            DrawCellLine(x, y, k, i - 2, i - 1, k - 1);
            DrawCellLine(x, y, 1, i - k - 1, i - k, 0);
            break;
        case 2: DrawPenRange(x, y, k, 1, k, i - 2, pens[PalBlack]); break;
        default: DrawPenRange(x, y, 1, k, i - 2, k, pens[PalBlack]); break;
        }
    }
    const CvBrush& black = brushes[PalBlack];
    switch (pattern) {
    case 4: FillCellRange(x, y, 1, 1, half - 1, half - 1, black); break;
    case 5: FillCellRange(x, y, half, 1, i - 2, half - 1, black); break;
    case 6: FillCellRange(x, y, 1, half, half - 1, i - 2, black); break;
    case 7: FillCellRange(x, y, half, half, i - 2, i - 2, black); break;
    default: break;
    }
}

}  // namespace

void DrawMagicCell(int32_t x, int32_t y, int32_t, int32_t pieceId)
{
    const int group = magicGroupOf[pieceId & 0xFF];
    const int mode = GetMagicDisplayMode();
    if (mode == 1) {
        DrawColouredMagicCell(x, y, group);
        return;
    }
    DrawBlockCell(pens[PalYellow], brushes[PalPurple], x, y);
    if (mode != 0) {
        DrawMagicPattern(x, y, group);
    }
}

void DrawRoundPiece(int32_t x, int32_t y, int32_t, int32_t)
{
    const int c = cellSize;
    SelectPaletteColor(GetBoardContrast());
    DrawCellEllipse(x, y, 0, 0, c - 1, c - 1);
    const int h = c / 2;
    const int o = (c - h) / 2;
    SelectPaletteColor(PalLightGrey);
    CvRoundRect(backBuffer, x + o, y + o, x + o + h, y + o + h, 3 * h / 4, 3 * h / 4);
}

void DrawAnkh(int32_t x, int32_t y)
{
    const int n = innerSize - 1;
    const int cx = n / 2, cy = n / 2;
    const int r = 9 * n / 50;
    const int a = n / 4, b = 3 * n / 4;
    const int e = 17 * n / 20;
    const CvPen& grey = pens[PalDarkGrey];
    DrawPenRange(x, y, a, cy, b, cy, grey);
    DrawPenRange(x, y, cx, cy + 1, cx, e, grey);
    SelectOutline(PalDarkGrey);
    DrawCellEllipse(x, y, cx - r, a - r, cx + r, a + r);
    DrawCellEllipse(x, y, cx - r + 1, a - r, cx + r + 1, a + r);
    // The shadow, one pixel up and left (the loop moved left only), drawn over the grey.
    SelectOutline(PalBlack);
    DrawCellEllipse(x, y, cx - r - 1, a - r, cx + r - 1, a + r);
    const CvPen& black = pens[PalBlack];
    DrawPenRange(x, y, a - 1, cy - 1, b - 1, cy - 1, black);
    DrawPenRange(x, y, cx - 1, cy, cx - 1, e - 1, black);
}
