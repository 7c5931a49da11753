#pragma once
// Text drawn glyph by glyph from the program's bitmap fonts, in any colour, leaving every pixel
// that is not ink as it was; and the shared buffer that texts are formatted into right before use.
//
// Sizes: -1 the 3 x 5 digits (never scaled, 4 pixels per character); 0 the 6 x 10 small font
// (6 x 10 on the main and replay screens, 6s x 10s elsewhere); n >= 1 glyphs of 8n x 8n pixels
// (codes from 128 from the tall sets: 8n x 9n, starting n pixels higher). Smaller sizes draw
// nothing.

#include <cstdint>

#include "platform/canvas/canvas.h"

struct CvMono;

// Scratch text for prompts, messages and centred texts; valid until the next drawing call.
constexpr int textBufferSize = 1024;
extern char textBuffer[textBufferSize];

// Decodes the six font resources in the current edition's code page. At start-up (and again after
// the edition changed); until then text draws nothing.
void LoadFontBitmaps();

// The 3 x 5 digit font (slot k is the digit k), for pictures that copy a digit as it stands. Null
// before LoadFontBitmaps.
const CvMono* GetDigitFontBitmap();

// Draws the NUL-terminated `text` with the top-left of its first glyph box at (x, y) pixels, in
// the colour value `color` (0x00BBGGRR), at font size `size`; a line end goes back to x and adds
// lineStep to y. Invalidates nothing. Leaves the back buffer's text colour at `color` and its
// background colour white. Null text draws nothing.
void DrawBitmapText(const char* text, int x, int y, uint32_t color, int size, int lineStep);

// A size as the centred text and the text items draw it at the display scale: the size times s,
// except the digits (-1), which are never scaled (multiplied, they would name no font at all).
int ScaleTextSize(int size);

// Draws each line of `text` centred on x, its first line's top at y, at font size size * s
// (ScaleTextSize) in palette colour colorIndex, lines 10 * size * s pixels apart. With
// scalePosition, x and y are design units and are multiplied by s first. The text goes through textBuffer (so it may be
// textBuffer itself); beyond 1022 bytes it is cut.
void DrawTextCentered(int x, int y, const char* text, int size, int colorIndex, bool scalePosition);

// Test-only: what one line of a text call is about to draw, reported before any of the call is
// drawn. Pixels, right and bottom excluded; empty rectangles when nothing
// inks.
struct TextDrawRecord {
    const char* text;  // `length` bytes, not NUL-terminated
    int length;
    int size;
    uint32_t color;
    CvRect cells;  // the glyph boxes
    CvRect ink;    // the inked pixels
};

// Null in the program; a test sets it to inventory every text drawn.
extern void (*textDrawRecorder)(const TextDrawRecord& record);
