// Surfaces, their drawing state, brushes, pens and monochrome bitmaps.
#include <new>

#include "platform/canvas/canvas_internal.h"

// Accepts sides from 0 to 32767 whose product is at most 2^27 = 134,217,728 pixels, so a side of
// zero passes. The product is taken in int64_t so it cannot overflow int: 32767×4096 = 134,213,632
// is accepted, but 32767×32767 is rejected.
static bool IsAcceptedSize(int width, int height)
{
    if (width < 0 || height < 0 || width > 32767 || height > 32767)
        return false;
    return int64_t(width) * height <= (int64_t(1) << 27);
}

static bool AllocatePixels(CvSurface* s, int width, int height)
{
    if (!IsAcceptedSize(width, height))
        return false;
    // The new pixels are built in a local vector and swapped in only on success, so a failed size
    // check or allocation leaves the old pixels, width and height as they were. Every new pixel
    // starts as ToPixel(0).
    try {
        std::vector<uint32_t> pixels(size_t(width) * size_t(height), ToPixel(0));
        s->pixels.swap(pixels);
        ForgetSolidFill(s);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Width and height are set only after the swap, so they always describe the pixels vector.
    s->width = width;
    s->height = height;
    return true;
}

CvSurface* CvCreateSurface(int width, int height)
{
    CvSurface* s = new (std::nothrow) CvSurface;
    if (!s)
        return nullptr;
    // On failure the half-built surface is deleted and the caller gets nullptr.
    if (!AllocatePixels(s, width, height)) {
        delete s;
        return nullptr;
    }
    // A new surface draws with a solid pen of color 0 and a solid brush of 0xFFFFFF.
    s->pen = CvSolidPen(0);
    s->brush = CvSolidBrush(0xFFFFFF);
    return s;
}

void CvDestroySurface(CvSurface* surface)
{
    delete surface;
}

bool CvResize(CvSurface* surface, int width, int height)
{
    // Resizing drops the old content: every pixel is reset to ToPixel(0), and nothing is copied or
    // scaled.
    return surface && AllocatePixels(surface, width, height);
}

int CvWidth(const CvSurface* surface)
{
    return surface ? surface->width : 0;
}

int CvHeight(const CvSurface* surface)
{
    return surface ? surface->height : 0;
}

int CvStride(const CvSurface* surface)
{
    // Rows are packed with no padding, so the stride equals the width and counts pixels, not
    // bytes.
    return surface ? surface->width : 0;
}

const uint32_t* CvPixels(const CvSurface* surface)
{
    return surface ? surface->pixels.data() : nullptr;
}

uint32_t CvNearestColor(const CvSurface*, uint32_t color)
{
    // The surface is ignored and only the top byte is cleared, e.g. 0x12345678 gives 0x345678.
    return color & 0xFFFFFF;
}

uint32_t CvSetTextColor(CvSurface* surface, uint32_t color)
{
    // A null surface changes nothing and returns CvInvalidColor; otherwise the previous color is
    // returned and the new one is stored masked to 24 bits.
    if (!surface)
        return CvInvalidColor;
    uint32_t previous = surface->textColor;
    surface->textColor = color & 0xFFFFFF;
    return previous;
}

uint32_t CvSetBkColor(CvSurface* surface, uint32_t color)
{
    if (!surface)
        return CvInvalidColor;
    uint32_t previous = surface->bkColor;
    surface->bkColor = color & 0xFFFFFF;
    return previous;
}

uint32_t CvGetTextColor(const CvSurface* surface)
{
    return surface ? surface->textColor : CvInvalidColor;
}

uint32_t CvGetBkColor(const CvSurface* surface)
{
    return surface ? surface->bkColor : CvInvalidColor;
}

void CvSetWindowOrigin(CvSurface* surface, int originX, int originY)
{
    if (!surface)
        return;
    surface->originX = originX;
    surface->originY = originY;
}

CvPoint CvGetWindowOrigin(const CvSurface* surface)
{
    return surface ? CvPoint{surface->originX, surface->originY} : CvPoint{0, 0};
}

CvBrush CvNullBrush()
{
    CvBrush brush{};
    brush.kind = CvBrushNull;
    return brush;
}

CvBrush CvSolidBrush(uint32_t color)
{
    CvBrush brush{};
    brush.kind = CvBrushSolid;
    brush.color = color & 0xFFFFFF;
    return brush;
}

CvBrush CvMonoPatternBrush(const uint8_t rows[8])
{
    CvBrush brush{};
    brush.kind = CvBrushMono;
    for (int y = 0; y < 8; ++y)
        brush.rows[y] = rows[y];
    return brush;
}

CvBrush CvMonoBitmapBrush(const CvMono* bitmap)
{
    uint8_t rows[8];
    // Samples the bitmap's top-left 8×8 area, tiling a smaller bitmap by taking x and y modulo its
    // size. Each row starts as all ones, and a 0 pixel clears bit 0x80 >> x, so column 0 is the
    // high bit. E.g. a 2×1 bitmap whose pixel (1,0) is 0 gives 0xAA in every row.
    for (int y = 0; y < 8; ++y) {
        rows[y] = 0xFF;
        // A null or empty bitmap yields all-ones rows, and this guard also keeps the modulo from
        // dividing by zero.
        if (!bitmap || bitmap->width == 0 || bitmap->height == 0)
            continue;
        for (int x = 0; x < 8; ++x)
            if (!CvGetMonoPixel(bitmap, x % bitmap->width, y % bitmap->height))
                rows[y] &= uint8_t(~(0x80u >> x));
    }
    return CvMonoPatternBrush(rows);
}

CvBrush CvBitmapBrush(const CvSurface* bitmap)
{
    CvBrush brush{};
    brush.kind = CvBrushPattern;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint32_t color = 0;
            if (bitmap && bitmap->width > 0 && bitmap->height > 0) {
                // Uses the same tiling as the mono brush and stores 64 colors row by row; a null
                // or empty bitmap leaves all of them 0.
                size_t at = size_t(y % bitmap->height) * bitmap->width + size_t(x % bitmap->width);
                color = ToColor(bitmap->pixels[at]);
            }
            brush.pattern[y * 8 + x] = color;
        }
    return brush;
}

CvPen CvNullPen()
{
    return CvPen{false, 0};
}

CvPen CvSolidPen(uint32_t color)
{
    return CvPen{true, color & 0xFFFFFF};
}

void CvSelectBrush(CvSurface* surface, const CvBrush& brush)
{
    if (surface)
        surface->brush = brush;
}

void CvSelectPen(CvSurface* surface, const CvPen& pen)
{
    if (surface)
        surface->pen = pen;
}

CvBrush CvSelectedBrush(const CvSurface* surface)
{
    // With a null surface the caller gets a null brush (or a null pen below), which draws nothing.
    return surface ? surface->brush : CvNullBrush();
}

CvPen CvSelectedPen(const CvSurface* surface)
{
    return surface ? surface->pen : CvNullPen();
}

CvMono* CvCreateMono(int width, int height)
{
    if (!IsAcceptedSize(width, height))
        return nullptr;
    CvMono* bitmap = new (std::nothrow) CvMono;
    if (!bitmap)
        return nullptr;
    try {
        // Stores one byte per pixel, and every pixel starts as 1.
        bitmap->bits.assign(size_t(width) * size_t(height), 1);
    } catch (const std::bad_alloc&) {
        delete bitmap;
        return nullptr;
    }
    bitmap->width = width;
    bitmap->height = height;
    return bitmap;
}

void CvDestroyMono(CvMono* bitmap)
{
    delete bitmap;
}

int CvMonoWidth(const CvMono* bitmap)
{
    return bitmap ? bitmap->width : 0;
}

int CvMonoHeight(const CvMono* bitmap)
{
    return bitmap ? bitmap->height : 0;
}

int CvGetMonoPixel(const CvMono* bitmap, int x, int y)
{
    // Reads outside the bitmap, or from a null one, give 1, the same value a new bitmap is filled
    // with.
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
        return 1;
    return bitmap->bits[size_t(y) * bitmap->width + size_t(x)];
}

void CvSetMonoPixel(CvMono* bitmap, int x, int y, int bit)
{
    // Writes outside the bitmap are ignored, and any nonzero bit is stored as 1.
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
        return;
    bitmap->bits[size_t(y) * bitmap->width + size_t(x)] = bit ? 1 : 0;
}
