/*
 * Draws the key strip in design units multiplied by windowScale. RefreshKeyStrip clears the strip
 * to the board background and invalidates it, then calls DrawKeyStrip, which paints boxes, letters
 * and icons over it. Each icon reads its setting when drawn: number display, sound, magic display
 * mode, view hidden, expert mode and the background choice. So the strip must be refreshed after
 * any of these changes. The STEPS label surface is shared file state, decoded once by
 * LoadKeyStripLabel and then blitted on each draw.
 */
#include "render/key_strip.h"

#include <initializer_list>

#include "engine/upcalls.h"
#include "platform/canvas/bmp.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "resources/resources.h"

// One letter per 30 design rows, from row 154 at x 19.
static const char* const keyStripLetters[8] = {"S", "N", "V", "E", "J", "M", "O", "P"};

// Rows 5..18 of the label picture hold the word STEPS in yellow on black.
static CvSurface* stepsLabel;
// The blit takes rows 5 to 18 of the picture and its first 19 columns.
constexpr int stepsLabelTop = 5;
constexpr int stepsLabelWidth = 19;
constexpr int stepsLabelHeight = 14;

// Design rows of the icons that show a crossed circle when their option is off.
constexpr int soundIconRow = 134;
// Row 225 is also the top of the white box that DrawKeyStrip puts around the STEPS label.
constexpr int stepsIconRow = 225;

void LoadKeyStripLabel()
{
    // Decoded only once. A failed decode leaves the pointer null, so a later call tries again and
    // DrawStepsLabel leaves the label out.
    if (stepsLabel)
        return;
    ResourceBytes bytes = FindResourceBytes(ResKeyStripLabels);
    stepsLabel = CvDecodeBmp(bytes.data, bytes.size);
}

// A rectangle in design units, outlined with `outline` and filled with `fill`.
static void DrawDesignRect(int left, int top, int right, int bottom, int outline,
                           const CvBrush& fill)
{
    // Each corner is scaled on its own. At scale 2, the box (5, 165)-(21, 181) becomes (10,
    // 330)-(42, 362).
    int s = windowScale;
    CvSelectPen(backBuffer, pens[outline]);
    CvSelectBrush(backBuffer, fill);
    CvRectangle(backBuffer, left * s, top * s, right * s, bottom * s);
}

static void DrawDesignPolygon(const CvPoint* design, int count, int color)
{
    int s = windowScale;
    CvPoint points[4];
    // At most four points are copied, and the polygon is drawn with at most four.
    for (int i = 0; i < count && i < 4; ++i)
        points[i] = {design[i].x * s, design[i].y * s};
    SelectPaletteColor(color);
    CvPolygon(backBuffer, points, count < 4 ? count : 4);
}

static void DrawDesignLine(int x1, int y1, int x2, int y2)
{
    int s = windowScale;
    DrawLine(x1 * s, y1 * s, x2 * s, y2 * s);
}

static void DrawStepsLabel()
{
    int s = windowScale;
    // The SrcPaint raster operation ORs the label onto the buffer, so its black pixels leave what
    // is below unchanged.
    if (stepsLabel)
        CvStretchBlit(backBuffer, 4 * s, 226 * s, stepsLabelWidth * s, stepsLabelHeight * s,
                      stepsLabel, 0, stepsLabelTop, stepsLabelWidth, stepsLabelHeight,
                      CvRopSrcPaint);
}

static void DrawLetters()
{
    int s = windowScale;
    // The letters run from row 154 for k 0 to row 364 for k 7.
    for (int k = 0; k < 8; ++k)
        DrawBitmapText(keyStripLetters[k], 19 * s, (154 + 30 * k) * s, palette[PalYellow], 0, 0);
}

// The digit 1 of the digit font, light cyan on brown, over the number-display piece.
static void DrawNumberDigit()
{
    int s = windowScale;
    // The text and background colours set here are the two colours that the monochrome blit paints
    // the glyph with.
    CvSetTextColor(backBuffer, palette[PalLightCyan]);
    CvSetBkColor(backBuffer, palette[PalBrown]);
    CvStretchBlitMono(backBuffer, 8 * s, 168 * s, 3 * s, 5 * s, GetDigitFontBitmap(), 3, 0, 3, 5,
                      CvRopSrcCopy);
}

static void DrawLoudspeaker()
{
    int s = windowScale;
    DrawDesignRect(8, 140, 14, 146, PalYellow, brushes[PalLightGrey]);
    CvSelectPen(backBuffer, pens[PalYellow]);
    DrawPolyline(3, 14 * s, 140 * s - 1, 19 * s - 1, 135 * s, 19 * s - 1, 151 * s - 1,
                 14 * s - 1, 146 * s - 1);
}

// Four magic squares; with a magic display mode, a black hatch line (three at larger scales)
// through each.
static void DrawMagicGroup()
{
    int s = windowScale;
    const int corners[4][2] = {{5, 285}, {14, 285}, {5, 294}, {14, 294}};
    for (const auto& c : corners)
        DrawDesignRect(c[0], c[1], c[0] + 7, c[1] + 7, PalYellow, brushes[PalPurple]);
    // Mode 0 leaves the four squares plain.
    if (GetMagicDisplayMode() == 0)
        return;
    CvSelectPen(backBuffer, pens[PalBlack]);
    for (int dy : {0, 9})
        for (int dx : {0, 9}) {
            int x = (6 + dx) * s, y = (286 + dy) * s;
            int x2 = (12 + dx) * s, y2 = (292 + dy) * s;
            DrawLine(x, y, x2 - 1, y2 - 1);
            // Above scale 1, two lines beside the diagonal thicken it to three pixels.
            if (s > 1) {
                DrawLine(x + 1, y, x2 - 1, y2 - 2);
                DrawLine(x, y + 1, x2 - 2, y2 - 1);
            }
        }
}

// A clipboard with an arrow into it (copy) or out of it (paste).
static void DrawClipboards()
{
    DrawDesignRect(14, 319, 24, 330, PalBrown, brushes[PalBrown]);
    DrawDesignRect(5, 349, 15, 360, PalBrown, brushes[PalBrown]);
    const CvPoint copyClip[] = {{15, 319}, {17, 317}, {20, 317}, {22, 319}};
    const CvPoint pasteClip[] = {{6, 349}, {8, 347}, {11, 347}, {13, 349}};
    DrawDesignPolygon(copyClip, 4, PalWhite);
    DrawDesignPolygon(pasteClip, 4, PalWhite);
    // The arrows take the colour opposite the board background so they stay visible.
    CvSelectPen(backBuffer, pens[GetBlackBackground() ? PalWhite : PalBlack]);
    DrawDesignLine(5, 324, 20, 324);
    DrawDesignLine(15, 320, 19, 324);
    DrawDesignLine(15, 328, 19, 324);
    DrawDesignLine(9, 354, 24, 354);
    DrawDesignLine(19, 350, 23, 354);
    DrawDesignLine(19, 358, 23, 354);
}

void DrawKeyStrip()
{
    DrawDesignRect(5, 165, 21, 181, PalYellow, normalPieceBrush);
    DrawDesignRect(5, 195, 21, 211, PalYellow, normalPieceBrush);
    DrawStepsLabel();
    DrawLetters();
    if (UpNumberDisplay())
        DrawNumberDigit();
    DrawLoudspeaker();
    // A null brush outlines the label drawn just before without covering it.
    DrawDesignRect(3, 225, 24, 241, PalWhite, CvNullBrush());
    int contrast = GetBoardContrast();
    // The contrast colour is the opposite of the board background, so this box shows on either
    // background.
    DrawDesignRect(5, 255, 21, 271, contrast, brushes[contrast]);
    DrawMagicGroup();
    // The small green square lies inside the second piece box (195 to 211).
    if (GetViewHidden())
        DrawDesignRect(10, 200, 16, 206, PalDarkGreen, brushes[PalDarkGreen]);
    DrawClipboards();
    // The crossed circles come last so that they lie over the icons they strike out.
    if (!UpSoundOn())
        DrawCrossedCircle(soundIconRow);
    if (!GetExpertMode())
        DrawCrossedCircle(stepsIconRow);
}

void RefreshKeyStrip()
{
    int s = windowScale;
    // The same design range the strip spans: x 3 to 24, y 134 to 372.
    CvRect strip = {3 * s, 134 * s, 24 * s, 372 * s};
    CvFillRect(backBuffer, strip, brushes[GetBoardBackground()]);
    InvalidateClientRect(strip);
    // With draw controls off, the strip stays cleared to the background.
    if (GetDrawControls())
        DrawKeyStrip();
}

void DrawCrossedCircle(int y)
{
    int s = windowScale;
    CvSelectPen(backBuffer, pens[PalDarkRed]);
    CvSelectBrush(backBuffer, CvNullBrush());
    // The loop runs s + 1 times. Each pass insets the ring by one more pixel and lowers the bar by
    // one, so scale 2 gives a ring and bar three pixels thick.
    for (int i = 0; i <= s; ++i) {
        CvEllipse(backBuffer, 5 * s + i, y * s + i, 22 * s - i, (y + 17) * s - i);
        DrawLine(8 * s, (y + 3) * s + i, 18 * s, (y + 13) * s + i);
    }
}
