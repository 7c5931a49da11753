// The teleporter picture beside the board of level 48: built anew off screen at every full redraw
// from the base picture and one component per found part, copied enlarged around the board's
// lower right corner, and the launch pad drawn over cell (7, 7).

#include <initializer_list>

#include "engine/rules_state.h"
#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "shell/teleporter.h"
#include "shell/teleporter_pictures.h"
#include "texts/texts.h"

namespace {

// The off-screen picture's size; the base bitmap is copied into it over this same area, so its top
// left 182 by 102 pixels are all that is used.
constexpr int kPictureWidth = 182;
constexpr int kPictureHeight = 102;
constexpr int kBoardEdgeColumn = 86;  // meets the board's right edge
constexpr int kBoardEdgeRow = 28;     // meets the board's bottom edge
// Row 28 through this row are copied below the board, which is 73 rows; lower rows of the picture
// never reach the screen.
constexpr int kLastCopiedRow = 100;
constexpr int kLaunchPadCell = 7;  // column and row

// Slots of teleporterBitmaps.
enum TeleporterBitmap { ChipLabel = 0, Keypad = 1, GaugeOne = 2, GaugeTwo = 3, Base = 4, Label = 5 };

struct Area {
    int x, y, width, height;
};

// Slots of later parts whose dashed outlines the body would cover.
constexpr Area teleporterRestoreRects[] = {
    {95, 67, 21, 11}, {125, 68, 38, 9}, {105, 82, 16, 16}, {144, 83, 13, 13}};

bool IsActive()
{
    return teleporterState == TeleporterActive;
}

void SelectPen(int colour)
{
    CvSelectPen(backBuffer, pens[colour]);
}

// Pen and brush are chosen from the palette tables and stay selected afterwards, so a later line
// drawn without SelectPen uses this pen.
void Shape(int pen, int brush, int left, int top, int right, int bottom, bool round)
{
    CvSelectPen(backBuffer, pens[pen]);
    CvSelectBrush(backBuffer, brushes[brush]);
    if (round)
        CvEllipse(backBuffer, left, top, right, bottom);
    else
        CvRectangle(backBuffer, left, top, right, bottom);
}

void Rect(int pen, int brush, int left, int top, int right, int bottom)
{
    Shape(pen, brush, left, top, right, bottom, false);
}

void Ellipse(int pen, int brush, int left, int top, int right, int bottom)
{
    Shape(pen, brush, left, top, right, bottom, true);
}

// A missing bitmap leaves its place as it is.
void CopyBitmap(int slot, int x, int y)
{
    // The bitmap is copied whole at its own size, with its top left corner at (x, y).
    const CvSurface* bitmap = teleporterBitmaps[slot];
    if (!bitmap) return;
    CvBlit(backBuffer, x, y, CvWidth(bitmap), CvHeight(bitmap), bitmap, 0, 0, CvRopSrcCopy);
}

// The dots alternate rows by column: 94 & 4 is set, so column 94 gets rows 64, 68 … 96 and column
// 98 gets rows 66 … 98, giving a staggered grid. The restore rectangles then bring back the base
// picture's outlines, and the pen ends light grey for the chip stubs.
void DrawBody()
{
    Rect(PalTeal, PalBlack, 90, 62, 171, 101);
    const uint32_t dot = GetPaletteColor(PalDarkGrey);
    for (int y = 66; y <= 98; y += 4)
        for (int x = 94; x <= 166; x += 4) CvSetPixel(backBuffer, x, (x & 4) ? y - 2 : y, dot);
    if (const CvSurface* base = teleporterBitmaps[Base])
        for (const Area& a : teleporterRestoreRects)
            CvBlit(backBuffer, a.x, a.y, a.width, a.height, base, a.x, a.y, CvRopSrcCopy);
    SelectPen(PalLightGrey);
    for (int i = 0; i < 3; ++i) {
        DrawLine(142, 86 + 3 * i, 144, 86 + 3 * i);
        DrawLine(158, 86 + 3 * i, 160, 86 + 3 * i);
        DrawLine(147 + 3 * i, 81, 147 + 3 * i, 83);
        DrawLine(147 + 3 * i, 97, 147 + 3 * i, 99);
    }
}

// The gauges sit just outside the body, which spans x 90 to 171.
void DrawFirstGauge() { CopyBitmap(GaugeOne, 79, 67); }
void DrawSecondGauge() { CopyBitmap(GaugeTwo, 171, 67); }

void DrawDisplay()
{
    Rect(PalDarkGrey, PalBlack, 95, 67, 116, 78);
    const uint32_t ink = GetPaletteColor(PalDarkRed);
    // The two texts start at different x, 100 when on and 97 when off.
    if (IsActive())
        DrawBitmapText(teleporterOnText, 100, 68, ink, 0, 0);
    else
        DrawBitmapText(teleporterOffText, 97, 68, ink, 0, 0);
}

// The first argument of DrawPolyline is the segment count, one less than the points given. Dark
// dashes 3 pixels long repeat every 8: vertical ones only for i below 9, which covers rows 27 to
// 94, and horizontal ones for all 11, which covers x 7 to 90.
void DrawCable()
{
    SelectPen(PalLightBlue);
    DrawPolyline(2, 0, 30, 0, 99, 87, 99);
    SelectPen(PalLightRed);
    DrawPolyline(2, 5, 30, 5, 94, 87, 94);
    for (int i = 0; i <= 10; ++i) {
        SelectPen(PalDarkRed);
        if (i < 9) DrawLine(5, 27 + 8 * i, 5, 30 + 8 * i);
        DrawLine(7 + 8 * i, 94, 10 + 8 * i, 94);
        SelectPen(PalDarkBlue);
        if (i < 9) DrawLine(0, 27 + 8 * i, 0, 30 + 8 * i);
        DrawLine(7 + 8 * i, 99, 10 + 8 * i, 99);
    }
    // Still in the dark blue pen left by the loop, this fills the corner start of the bottom line,
    // where no dash falls because the first one begins at x 7.
    DrawLine(0, 99, 2, 99);
}

void DrawLabel()
{
    Rect(PalBlack, PalLightGrey, 125, 68, 163, 77);
    CopyBitmap(Label, 128, 70);
}

void DrawLever()
{
    // The base plate under the handle. The three lines run from the knob near row 50 down to the
    // plate at row 59.
    Rect(PalTeal, PalBlack, 153, 59, 166, 62);
    SelectPen(PalWhite);
    DrawLine(162, 50, 158, 59);
    DrawLine(164, 50, 160, 59);
    SelectPen(PalLightGrey);
    DrawLine(163, 50, 159, 59);
    Ellipse(PalDarkRed, PalDarkRed, 162, 44, 169, 51);
    Ellipse(PalLightRed, PalLightRed, 165, 47, 168, 50);
}

void DrawLamp()
{
    const int colour = IsActive() ? PalDarkGreen : PalDarkRed;
    Ellipse(colour, colour, 106, 49, 113, 56);
    Rect(colour, colour, 106, 54, 113, 60);
    Rect(PalTeal, PalBlack, 103, 59, 116, 62);
    SelectPen(PalBlack);
    // The four points close a small black triangle over the lamp's stem.
    DrawPolyline(3, 107, 54, 111, 54, 109, 59, 107, 54);
}

void DrawAntenna()
{
    SelectPen(PalLightGrey);
    // A V from the tops near x 110 and x 150 down to x 130 at row 61. The four extra pixels at row
    // 2 widen each black knob sideways.
    DrawPolyline(3, 109, 2, 129, 61, 131, 61, 151, 2);
    DrawLine(111, 2, 131, 61);
    DrawLine(149, 2, 129, 61);
    SelectPen(PalWhite);
    DrawPolyline(2, 110, 2, 130, 61, 150, 2);
    Ellipse(PalBlack, PalBlack, 108, 0, 113, 5);
    Ellipse(PalBlack, PalBlack, 148, 0, 153, 5);
    for (int x : {107, 113, 147, 153}) CvSetPixel(backBuffer, x, 2, GetPaletteColor(PalBlack));
}

void DrawChip()
{
    // The grid lines run past the chip square on each side, and the filled rectangle then covers
    // their middles, leaving only the pins showing.
    SelectPen(PalLightGrey);
    for (int i = 0; i < 3; ++i) {
        DrawLine(140, 86 + 3 * i, 161, 86 + 3 * i);
        DrawLine(147 + 3 * i, 79, 147 + 3 * i, 100);
    }
    Rect(PalTeal, PalLightCyan, 144, 83, 157, 96);
    CopyBitmap(ChipLabel, 146, 85);
}

void DrawKeypad()
{
    Rect(PalTeal, PalWhite, 105, 82, 121, 98);
    CopyBitmap(Keypad, 106, 83);
}

using PartPainter = void (*)();

// Indexed by part: part k is drawn while bit k + 1 of the state is set.
constexpr PartPainter partPainters[teleporterPartCount] = {
    DrawBody,         // 0
    DrawFirstGauge,   // 1
    DrawSecondGauge,  // 2
    DrawDisplay,      // 3
    DrawCable,        // 4
    DrawLabel,        // 5
    DrawLever,        // 6
    DrawLamp,         // 7
    DrawAntenna,      // 8
    DrawChip,         // 9
    DrawKeypad,       // 10
    nullptr,          // 11 shows on the launch pad, not in the picture
};

void BuildPicture()
{
    // With no base bitmap, the picture starts from whatever a new surface holds.
    if (const CvSurface* base = teleporterBitmaps[Base])
        CvBlit(backBuffer, 0, 0, kPictureWidth, kPictureHeight, base, 0, 0, CvRopSrcCopy);
    // Fills the black region around (50, 50) with the dark grey brush, so the picture's background
    // matches a grey board.
    if (!GetBlackBackground()) {
        CvSelectBrush(backBuffer, brushes[PalDarkGrey]);
        CvFloodFill(backBuffer, 50, 50, GetPaletteColor(PalBlack), CvFloodSurface);
    }
    // Parts are painted in index order, so the body, part 0, lies under the parts that follow. Bit
    // 0 of the state is never tested here; part 10 tests 2 << 10, which is 2048.
    for (int part = 0; part < teleporterPartCount; ++part)
        if (partPainters[part] && (teleporterState & (int32_t(2) << part))) partPainters[part]();
}

// Picture pixel (x, y) lands at (x0 + x s, y0 + (y - 27) s); the part over the board is left out.
void CopyPicture(const CvSurface* picture, int s, int c)
{
    // Example with s = 2 and c = 30: x0 = 450 - 70 = 380 and y0 = 450 + 40 = 490, so picture pixel
    // (86, 28) lands at (552, 492).
    const int x0 = 15 * c - 35 * s;
    const int y0 = 15 * c + 20 * s;
    auto copy = [&](int x, int y, int w, int h) {
        CvStretchBlit(backBuffer, x0 + x * s, y0 + (y - 27) * s, w * s, h * s, picture, x, y, w, h,
                      CvRopSrcCopy);
    };
    // The full-width band below the board's bottom edge.
    copy(0, kBoardEdgeRow, kPictureWidth, kLastCopiedRow + 1 - kBoardEdgeRow);
    // Only the block right of the board for the rows beside it. The top left block, columns 0 to
    // 85 of rows 0 to 27, would cover the board and is skipped.
    copy(kBoardEdgeColumn, 0, kPictureWidth - kBoardEdgeColumn, kBoardEdgeRow);
    // Row 27 lies above the copied band, so the top pixels of the two cable lines at x 0 and x 5
    // are copied one by one.
    copy(0, 27, 1, 1);  // where the cable meets the board
    copy(5, 27, 1, 1);
}

void DrawLaunchPad(int s, int c)
{
    // The board origin is multiplied by the scale while the cell offset is not. The inset e keeps
    // the crossing lines off the cell's corners; with in = 30, e = 5.
    const int l = boardOriginX * s + kLaunchPadCell * c;
    const int t = boardOriginY * s + kLaunchPadCell * c;
    const int in = innerSize;
    const int e = in / 6;
    // The last part, 11, is tested with 2 << 11, which is 4096.
    const bool working = teleporterState & (int32_t(2) << (teleporterPartCount - 1));
    int discPen = PalLightGrey, discBrush = PalDarkGreen;
    if (working) {
        // Each diagonal is drawn s + 1 times, shifted one pixel at a time, to make a band that
        // grows with the scale.
        for (int i = 0; i <= s; ++i) {
            SelectPen(PalDarkRed);
            DrawLine(l + i, t, l + in, t + in - i);
            DrawLine(l, t + i, l + in - i, t + in);
            SelectPen(PalDarkBlue);
            DrawLine(l + i, t + in - 1, l + in, t + i - 1);
            DrawLine(l, t + in - 1 - i, l + in - i, t - 1);
        }
        SelectPen(PalLightRed);
        DrawLine(l + e, t + e, l + in - e, t + in - e);
        SelectPen(PalLightBlue);
        DrawLine(l + e, t + in - e - 1, l + in - e, t - 1 + e);
        discPen = discBrush = PalYellow;
    } else {
        SelectPen(PalLightGrey);
        DrawLine(l + e, t + e, l + in - e, t + in - e);
        DrawLine(l + e, t + in - e - 1, l + in - e, t - 1 + e);
    }
    // The disc is 13 s wide and centred in the cell; with in = 30 and s = 1, dl = l + 8.
    const int d = 13 * s;
    const int dl = l + (in - d) / 2;
    const int dt = t + (in - d) / 2;
    Ellipse(discPen, discBrush, dl, dt, dl + d, dt + d);
    if (!working) return;
    SelectPen(PalBlack);  // the letter T, s pixels thick
    for (int i = 0; i < s; ++i) {
        // The crossbar runs from 4 s to 9 s across the disc and the stem from 4 s to 9 s down,
        // each s lines thick.
        DrawLine(dl + 4 * s, dt + 4 * s + i, dl + 9 * s, dt + 4 * s + i);
        DrawLine(dl + 6 * s + i, dt + 4 * s, dl + 6 * s + i, dt + 9 * s);
    }
}

}  // namespace

void DrawTeleporter()
{
    // The picture is made anew on every call and destroyed after copying. If it cannot be made,
    // nothing is drawn, not even the launch pad.
    CvSurface* picture = CvCreateSurface(kPictureWidth, kPictureHeight);
    if (!picture) return;
    // The shared drawing routines draw into backBuffer; the picture takes its place meanwhile.
    CvSurface* const screenBuffer = backBuffer;
    backBuffer = picture;
    BuildPicture();
    backBuffer = screenBuffer;
    const int s = windowScale;
    const int c = cellSize;
    CopyPicture(picture, s, c);
    CvDestroySurface(picture);
    DrawLaunchPad(s, c);
}
