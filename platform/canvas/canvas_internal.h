#pragma once
// What the canvas's own files share: the surface and bitmap records and the clipped span painter.
// Not for use outside platform/canvas/.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas/canvas.h"

struct CvSurface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB
    CvPen pen;
    CvBrush brush;
    uint32_t textColor = 0;
    uint32_t bkColor = 0xFFFFFF;
    int originX = 0;
    int originY = 0;
    bool clipped = false;
    std::vector<CvRect> clip;  // device pixels, disjoint, not yet cut to the surface
    CvPoint position{0, 0};
    CvFillMode fillMode = CvFillAlternate;
    // The device rectangle that a solid fill last filled with one pixel value, unclipped, while
    // nothing has drawn inside it since: a fill of the same value inside it changes nothing.
    bool solidFillKnown = false;
    CvRect solidFill{0, 0, 0, 0};
    uint32_t solidFillPixel = 0;
};

// Every write of pixels other than a recorded solid fill forgets it.
inline void ForgetSolidFill(CvSurface* s)
{
    s->solidFillKnown = false;
}

// A write of the device pixels [x0, x1) of row y forgets the recorded solid fill only when it
// lands inside it, so that drawing beside a background (the panel beside the board) keeps it.
inline void ForgetSolidFillOver(CvSurface* s, int64_t y, int64_t x0, int64_t x1)
{
    const CvRect& known = s->solidFill;
    if (y >= known.top && y < known.bottom && x0 < known.right && x1 > known.left)
        s->solidFillKnown = false;
}

// Sets n pixels to one value. Eight stores a round let the compiler write several pixels at once,
// which a plain element loop does not get at the build's optimisation level; the speed of every
// fill then no longer hangs on where the loop happens to sit in memory.
inline void FillPixels(uint32_t* p, size_t n, uint32_t value)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        p[i] = value, p[i + 1] = value, p[i + 2] = value, p[i + 3] = value;
        p[i + 4] = value, p[i + 5] = value, p[i + 6] = value, p[i + 7] = value;
    }
    for (; i < n; ++i)
        p[i] = value;
}

struct CvMono {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bits;  // one byte per pixel, 0 or 1
};

// Logical coordinates beyond this (after the origin) make a shape draw nothing; it keeps every
// product of two coordinates inside 64 bits.
constexpr int64_t kCoordLimit = int64_t(1) << 27;

inline uint32_t ToPixel(uint32_t color)
{
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

inline uint32_t ToColor(uint32_t pixel)
{
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

// Maps a logical point to device pixels; false when it lies outside the drawable range.
inline bool ToDevice(const CvSurface* s, int64_t x, int64_t y, int64_t* dx, int64_t* dy)
{
    *dx = x - s->originX;
    *dy = y - s->originY;
    return *dx > -kCoordLimit && *dx < kCoordLimit && *dy > -kCoordLimit && *dy < kCoordLimit;
}

// The bounding box of the pixels that may be drawn: the surface cut by the clip region.
CvRect GetVisibleBounds(const CvSurface* s);

bool IsVisible(const CvSurface* s, int64_t x, int64_t y);

// Calls paint(y, x0, x1) for each visible piece [x0, x1) of the device span [x0, x1) of row y.
template <class Paint>
void ForEachVisibleSpan(const CvSurface* s, int64_t y, int64_t x0, int64_t x1, Paint paint)
{
    if (y < 0 || y >= s->height)
        return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, s->width);
    if (x0 >= x1)
        return;
    if (!s->clipped) {
        paint(int(y), int(x0), int(x1));
        return;
    }
    for (const CvRect& r : s->clip) {
        if (y < r.top || y >= r.bottom)
            continue;
        int64_t a = std::max<int64_t>(x0, r.left);
        int64_t b = std::min<int64_t>(x1, r.right);
        if (a < b)
            paint(int(y), int(a), int(b));
    }
}

// The pixel a brush gives at device (x, y); false for the null brush.
bool GetBrushPixel(const CvSurface* s, const CvBrush& brush, int x, int y, uint32_t* pixel);

// Fills the device span [x0, x1) of row y with the brush, clipped.
void FillSpan(CvSurface* s, int64_t y, int64_t x0, int64_t x1, const CvBrush& brush);

// Sets the device span [x0, x1) of row y to one pixel value, clipped.
void FillSpanPixel(CvSurface* s, int64_t y, int64_t x0, int64_t x1, uint32_t pixel);

// Draws the line between two device points with the selected pen, the end point excluded.
void DrawDeviceLine(CvSurface* s, int64_t x0, int64_t y0, int64_t x1, int64_t y1);

inline int64_t DivideFloor(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

inline int64_t DivideCeil(int64_t a, int64_t b)
{
    return -DivideFloor(-a, b);
}
