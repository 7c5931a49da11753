#pragma once
// The canvas: a software rasterizer over 32-bit pixel arrays with the pixel rules of the original
// platform's drawing calls, so that the same calls give the same pixels on every machine.
//
// Conventions of every function here:
// - Colours are colour values in the 0x00BBGGRR layout; the top byte is ignored on input.
// - Coordinates are logical: a drawing surface maps logical (x, y) to its device pixel
//   (x - windowOriginX, y - windowOriginY). Rectangles exclude their right and bottom edges, lines
//   exclude their end point.
// - Every drawing call is clipped to the surface and to its clip region. A shape with a coordinate
//   outside +-2^27 after the origin is applied draws nothing (the original platform's range).
// - Null surfaces are ignored by drawing calls. One thread only.

#include <cstdint>

// A colour surface: a pixel array together with its drawing state (selected pen and brush, text
// and background colours, window origin, clip region, current position, polygon fill mode).
// Opaque; created by CvCreateSurface or CvDecodeBmp, destroyed by CvDestroySurface.
struct CvSurface;

// A monochrome bitmap: one bit per pixel, 0 black and 1 white. Drawn onto colour surfaces with the
// target's text colour for 0 and background colour for 1. Opaque.
struct CvMono;

// A rectangle in pixels; right and bottom are excluded.
struct CvRect {
    int left, top, right, bottom;
};

struct CvPoint {
    int x, y;
};

// ---- Surfaces -----------------------------------------------------------------------------------

// A new surface of width x height pixels, all black, with the default state: black pen, white
// brush, black text on white background, origin (0, 0), no clip, position (0, 0), alternate fill.
// Null when a size is negative, above 32767, the area above 2^27 pixels, or memory runs out.
CvSurface* CvCreateSurface(int width, int height);

// Frees the surface and its pixels. Null is ignored.
void CvDestroySurface(CvSurface* surface);

// Replaces the pixel array with a black one of the new size and keeps the drawing state. Pointers
// from CvPixels become invalid. False (and nothing changes) for a size CvCreateSurface refuses.
bool CvResize(CvSurface* surface, int width, int height);

int CvWidth(const CvSurface* surface);
int CvHeight(const CvSurface* surface);

// Pixels per row of the array (currently always the width).
int CvStride(const CvSurface* surface);

// The pixel array, row-major from the top-left, each pixel 0xFFRRGGBB (the top byte is always
// 0xFF, so the array can be shown as an opaque 32-bit RGB image as it stands). Valid until the
// surface is resized or destroyed.
const uint32_t* CvPixels(const CvSurface* surface);

// ---- Colours and state --------------------------------------------------------------------------

// The colour the surface shows for `color`: always `color` itself (less its top byte).
uint32_t CvNearestColor(const CvSurface* surface, uint32_t color);

// Set the text and background colours that monochrome sources and two-colour patterns take when
// they are drawn. Each returns the previous colour.
uint32_t CvSetTextColor(CvSurface* surface, uint32_t color);
uint32_t CvSetBkColor(CvSurface* surface, uint32_t color);
uint32_t CvGetTextColor(const CvSurface* surface);
uint32_t CvGetBkColor(const CvSurface* surface);

// Moves the window origin: logical (x, y) lands on device pixel (x - originX, y - originY). To
// draw design coordinates into an area whose top-left is at device (ax, ay), set (-ax, -ay).
void CvSetWindowOrigin(CvSurface* surface, int originX, int originY);
CvPoint CvGetWindowOrigin(const CvSurface* surface);

// ---- Brushes and pens ---------------------------------------------------------------------------
// Brushes and pens are plain values; selecting one copies it into the surface, so a value may be
// changed or dropped at any time without affecting what a surface has selected.

enum CvBrushKind : uint8_t {
    CvBrushNull,     // fills nothing
    CvBrushSolid,    // one colour
    CvBrushMono,     // 8 x 8 two-colour pattern: 0 bits take the text colour, 1 bits the background
    CvBrushPattern,  // 8 x 8 pattern with colours of its own
};

struct CvBrush {
    CvBrushKind kind;
    uint32_t color;          // CvBrushSolid
    uint8_t rows[8];         // CvBrushMono: row y top to bottom, bit 7 is column 0
    uint32_t pattern[64];    // CvBrushPattern: colour of column x, row y at [y * 8 + x]
};

CvBrush CvNullBrush();
CvBrush CvSolidBrush(uint32_t color);

// A two-colour pattern from eight row bytes (bit 7 of rows[0] is the top-left pixel; a 1 bit takes
// the target's background colour at fill time, a 0 bit its text colour).
CvBrush CvMonoPatternBrush(const uint8_t rows[8]);

// A two-colour pattern from the top-left 8 x 8 pixels of a monochrome bitmap (repeated when the
// bitmap is smaller; an empty bitmap gives an all-white pattern). The bitmap is not kept.
CvBrush CvMonoBitmapBrush(const CvMono* bitmap);

// A pattern in its own colours from the top-left 8 x 8 pixels of a colour surface (repeated when
// smaller; an empty surface gives a black pattern). The surface is not kept.
CvBrush CvBitmapBrush(const CvSurface* bitmap);

// Pens draw one pixel wide.
struct CvPen {
    bool visible;   // false: the null pen, draws nothing
    uint32_t color;
};

CvPen CvNullPen();
CvPen CvSolidPen(uint32_t color);

// Select a copy of the value into the surface; it is used by the calls that say "pen" or "brush".
// Patterns stay aligned to the surface's device pixel (0, 0) whatever the window origin.
void CvSelectBrush(CvSurface* surface, const CvBrush& brush);
void CvSelectPen(CvSurface* surface, const CvPen& pen);
// Copies of what is selected (the null brush and pen for a null surface).
CvBrush CvSelectedBrush(const CvSurface* surface);
CvPen CvSelectedPen(const CvSurface* surface);

// ---- Clipping (device pixels unless said) -------------------------------------------------------

// The clip becomes its intersection with the rectangle, given in logical coordinates. Without a
// clip region, the rectangle becomes the region.
void CvIntersectClipRect(CvSurface* surface, int left, int top, int right, int bottom);

// The clip becomes the union of `count` rectangles in device pixels (at most 64 are taken; an
// empty list clips everything away).
void CvSelectClipRects(CvSurface* surface, const CvRect* rects, int count);

// No clip: the whole surface can be drawn on.
void CvResetClip(CvSurface* surface);

// ---- Rectangles and pixels ----------------------------------------------------------------------

// Fills the rectangle with `brush` (not the selected one): columns left..right-1, rows
// top..bottom-1. A rectangle given with right before left fills columns right+1..left (and rows
// likewise), the mirror of the same extent.
void CvFillRect(CvSurface* surface, const CvRect& rect, const CvBrush& brush);

// A frame one pixel wide along the inside of the rectangle, in `brush`.
void CvFrameRect(CvSurface* surface, const CvRect& rect, const CvBrush& brush);

// The rectangle outlined with the pen (its outermost pixels, right and bottom edges excluded) and
// filled inside with the brush. With the null pen the brush fills left..right-2, top..bottom-2,
// one pixel less on the right and at the bottom, as the original platform does.
void CvRectangle(CvSurface* surface, int left, int top, int right, int bottom);

// The ellipse inscribed in the rectangle (its pixels span columns left..right-1 and rows
// top..bottom-1), outlined with the pen and filled with the brush; null pen as for CvRectangle.
void CvEllipse(CvSurface* surface, int left, int top, int right, int bottom);

// A rectangle whose corners are quarters of an ellipse cornerWidth x cornerHeight pixels in size
// (cut to the rectangle's size); pen and brush as for CvEllipse.
void CvRoundRect(CvSurface* surface, int left, int top, int right, int bottom, int cornerWidth,
                 int cornerHeight);

// The part of the outline of CvEllipse(left, top, right, bottom) from the ray through
// (startX, startY) counter-clockwise, as seen on the screen, to the ray through (endX, endY), both
// rays from the ellipse's centre; equal rays draw the whole outline. Pen only.
void CvArc(CvSurface* surface, int left, int top, int right, int bottom, int startX, int startY,
           int endX, int endY);

// Sets one pixel to the colour (clipped); returns the colour set, or CvInvalidColor when clipped.
uint32_t CvSetPixel(CvSurface* surface, int x, int y, uint32_t color);

// The colour of a pixel, or CvInvalidColor outside the surface or the clip region.
uint32_t CvGetPixel(const CvSurface* surface, int x, int y);

constexpr uint32_t CvInvalidColor = 0xFFFFFFFF;

// ---- Lines and polygons -------------------------------------------------------------------------

// Moves the current position; returns the previous one.
CvPoint CvMoveTo(CvSurface* surface, int x, int y);

// A line with the pen from the current position to (x, y), the end point not drawn, which becomes
// the current position. Each step moves one pixel along the longer axis; on the other axis the
// pixel nearest the true line is taken, a tie going to the smaller coordinate.
void CvLineTo(CvSurface* surface, int x, int y);

// Connected lines through `count` points with the pen, each end point excluded (so every point
// but the last is drawn as the start of its segment). Leaves the current position unchanged.
void CvPolyline(CvSurface* surface, const CvPoint* points, int count);

enum CvFillMode : uint8_t {
    CvFillAlternate,  // inside when a ray from the pixel crosses the outline an odd number of times
    CvFillWinding,    // inside when the outline winds around the pixel a nonzero number of times
};

// Sets the rule by which CvPolygon fills; returns the previous rule.
CvFillMode CvSetPolyFillMode(CvSurface* surface, CvFillMode mode);

// The closed polygon through `count` points: the pixels inside filled with the brush (a pixel
// counts at its top-left point; points on a left or top edge are inside, on a right or bottom edge
// outside), then the outline (every edge, every vertex) drawn with the pen.
void CvPolygon(CvSurface* surface, const CvPoint* points, int count);

// ---- Flood fill ---------------------------------------------------------------------------------

enum CvFloodKind : uint8_t {
    CvFloodBorder,   // fill outward up to pixels of the given colour
    CvFloodSurface,  // fill the pixels of the given colour
};

// Fills with the brush the 4-connected region of pixels around (x, y) that are not `color`
// (border) or are `color` (surface), within the clip region. Pixels are tested as they were before
// the fill. False when (x, y) is clipped or does not qualify.
bool CvFloodFill(CvSurface* surface, int x, int y, uint32_t color, CvFloodKind kind);

// ---- Blits --------------------------------------------------------------------------------------

// Raster operations of three operands: bit ((P << 2) | (S << 1) | D) of the code gives the result
// for pattern bit P (the target's selected brush), source bit S and target bit D.
using CvRop = uint8_t;
constexpr CvRop CvRopBlackness = 0x00;
constexpr CvRop CvRopSrcAnd = 0x88;     // target AND source
constexpr CvRop CvRopSrcCopy = 0xCC;    // source
constexpr CvRop CvRopSrcPaint = 0xEE;   // target OR source
constexpr CvRop CvRopSrcInvert = 0x66;  // target XOR source
constexpr CvRop CvRopSrcErase = 0x44;   // source AND NOT target
constexpr CvRop CvRopNotSrcCopy = 0x33; // NOT source
constexpr CvRop CvRopMergeCopy = 0xC0;  // source AND pattern
constexpr CvRop CvRopMergePaint = 0xBB; // target OR NOT source
constexpr CvRop CvRopPatCopy = 0xF0;    // pattern
constexpr CvRop CvRopPatInvert = 0x5A;  // target XOR pattern
constexpr CvRop CvRopDstInvert = 0x55;  // NOT target
constexpr CvRop CvRopWhiteness = 0xFF;
constexpr CvRop CvRopPatternWhereSourceBlack = 0xB8;  // pattern where source is 0, else target

// Combines the rectangle (x, y, width, height) of the target with the selected brush.
void CvPatBlt(CvSurface* target, int x, int y, int width, int height, CvRop rop);

// Copies width x height pixels from (srcX, srcY) of `source` (its pixels; its origin and clip do
// not apply) to (x, y) of `target`, combined by `rop`. Pixels outside the source are skipped.
// The source may be the target itself; the areas may overlap.
void CvBlit(CvSurface* target, int x, int y, int width, int height, const CvSurface* source,
            int srcX, int srcY, CvRop rop);

// Stretches the source area onto the target area by replicating pixels: target column x takes
// source column srcX + (x - targetX) * srcWidth / width (integer division), rows likewise.
// Non-positive sizes draw nothing.
void CvStretchBlit(CvSurface* target, int x, int y, int width, int height,
                   const CvSurface* source, int srcX, int srcY, int srcWidth, int srcHeight,
                   CvRop rop);

// The same with a monochrome source: its 0 bits are the target's text colour and its 1 bits the
// target's background colour before they are combined.
void CvBlitMono(CvSurface* target, int x, int y, int width, int height, const CvMono* source,
                int srcX, int srcY, CvRop rop);
void CvStretchBlitMono(CvSurface* target, int x, int y, int width, int height,
                       const CvMono* source, int srcX, int srcY, int srcWidth, int srcHeight,
                       CvRop rop);

// ---- Monochrome bitmaps -------------------------------------------------------------------------

// A new monochrome bitmap, all white (1). Null for the sizes CvCreateSurface refuses.
CvMono* CvCreateMono(int width, int height);
void CvDestroyMono(CvMono* bitmap);
int CvMonoWidth(const CvMono* bitmap);
int CvMonoHeight(const CvMono* bitmap);

// Bit of a pixel (0 black, 1 white); pixels outside read as 1 and are not written.
int CvGetMonoPixel(const CvMono* bitmap, int x, int y);
void CvSetMonoPixel(CvMono* bitmap, int x, int y, int bit);
