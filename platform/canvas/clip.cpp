// The clip region and the clipped span painter that every primitive ends in.
#include <cstring>

#include "platform/canvas/canvas_internal.h"

// Only this many rectangles are read by CvSelectClipRects; any further entries in the caller's
// list are ignored.
constexpr int kMaxClipRects = 64;

// A rectangle whose left is at or past its right (or top at or past bottom) is empty, so reversed
// rectangles count as empty too.
static bool IsEmptyRect(const CvRect& r)
{
    return r.left >= r.right || r.top >= r.bottom;
}

// When a and b do not overlap the result comes out reversed, which IsEmptyRect then reports as
// empty.
static CvRect IntersectRects(const CvRect& a, const CvRect& b)
{
    return CvRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

// Appends the parts of `r` that `cut` does not cover (at most four rectangles).
static void AppendDifference(const CvRect& r, const CvRect& cut, std::vector<CvRect>* out)
{
    CvRect overlap = IntersectRects(r, cut);
    if (IsEmptyRect(overlap)) {
        out->push_back(r);
        return;
    }
    // The top and bottom bands take the full width of r, and the side pieces take only the
    // overlap's rows, so no pixel lands in two pieces. Example: r {0,0,10,10} cut by {3,3,6,6}
    // gives {0,0,10,3}, {0,6,10,10}, {0,3,3,6} and {6,3,10,6}.
    const CvRect pieces[4] = {
        {r.left, r.top, r.right, overlap.top},
        {r.left, overlap.bottom, r.right, r.bottom},
        {r.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, r.right, overlap.bottom},
    };
    for (const CvRect& piece : pieces)
        if (!IsEmptyRect(piece))
            out->push_back(piece);
}

void CvIntersectClipRect(CvSurface* surface, int left, int top, int right, int bottom)
{
    if (!surface)
        return;
    int64_t l, t, r, b;
    // The range result of ToDevice is not used here; instead each coordinate is clamped to plus or
    // minus kCoordLimit so that it fits an int.
    ToDevice(surface, left, top, &l, &t);
    ToDevice(surface, right, bottom, &r, &b);
    auto cut = [](int64_t v) { return int(std::clamp<int64_t>(v, -kCoordLimit, kCoordLimit)); };
    CvRect rect{cut(l), cut(t), cut(r), cut(b)};
    // On an unclipped surface the rectangle becomes the whole region. An empty rectangle leaves
    // the surface clipped with no pieces, so nothing draws until CvResetClip.
    if (!surface->clipped) {
        surface->clipped = true;
        surface->clip.clear();
        if (!IsEmptyRect(rect))
            surface->clip.push_back(rect);
        return;
    }
    // Cutting disjoint pieces by one rectangle keeps them disjoint.
    std::vector<CvRect> kept;
    for (const CvRect& piece : surface->clip) {
        CvRect overlap = IntersectRects(piece, rect);
        if (!IsEmptyRect(overlap))
            kept.push_back(overlap);
    }
    surface->clip.swap(kept);
}

void CvSelectClipRects(CvSurface* surface, const CvRect* rects, int count)
{
    if (!surface)
        return;
    // A null or empty list still marks the surface clipped, which leaves no pixel visible.
    surface->clipped = true;
    surface->clip.clear();
    // Kept disjoint, so that no pixel is painted twice by one call (which XOR would notice).
    for (int i = 0; rects && i < std::min(count, kMaxClipRects); ++i) {
        // Each new rectangle is cut by every rectangle already kept, so only its uncovered parts
        // are added. A rectangle lying inside earlier ones adds nothing.
        std::vector<CvRect> pieces{rects[i]};
        if (IsEmptyRect(rects[i]))
            continue;
        for (const CvRect& existing : surface->clip) {
            std::vector<CvRect> rest;
            for (const CvRect& piece : pieces)
                AppendDifference(piece, existing, &rest);
            pieces.swap(rest);
        }
        surface->clip.insert(surface->clip.end(), pieces.begin(), pieces.end());
    }
}

void CvResetClip(CvSurface* surface)
{
    if (!surface)
        return;
    surface->clipped = false;
    surface->clip.clear();
}

CvRect GetVisibleBounds(const CvSurface* s)
{
    CvRect all{0, 0, s->width, s->height};
    if (!s->clipped)
        return all;
    // This is the bounding box of the pieces cut to the surface. It stays {0,0,0,0} when none
    // reaches the surface, so callers' row loops run zero times.
    CvRect box{0, 0, 0, 0};
    for (const CvRect& r : s->clip) {
        CvRect piece = IntersectRects(r, all);
        if (IsEmptyRect(piece))
            continue;
        // The first non-empty piece replaces the empty seed, so the seed's origin does not widen
        // the box.
        if (IsEmptyRect(box))
            box = piece;
        box = CvRect{std::min(box.left, piece.left), std::min(box.top, piece.top),
                     std::max(box.right, piece.right), std::max(box.bottom, piece.bottom)};
    }
    return box;
}

bool IsVisible(const CvSurface* s, int64_t x, int64_t y)
{
    // The surface edges are tested first, because the clip pieces are not cut to the surface.
    if (x < 0 || y < 0 || x >= s->width || y >= s->height)
        return false;
    if (!s->clipped)
        return true;
    for (const CvRect& r : s->clip)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

bool GetBrushPixel(const CvSurface* s, const CvBrush& brush, int x, int y, uint32_t* pixel)
{
    switch (brush.kind) {
    case CvBrushSolid:
        *pixel = ToPixel(brush.color);
        return true;
    case CvBrushMono: {
        // Bit 7 of the row byte is column 0; for x = 10 the bit tested is 5. A set bit gives the
        // background colour and a clear bit the text colour.
        bool white = (brush.rows[y & 7] >> (7 - (x & 7))) & 1;
        *pixel = ToPixel(white ? s->bkColor : s->textColor);
        return true;
    }
    case CvBrushPattern:
        *pixel = ToPixel(brush.pattern[(y & 7) * 8 + (x & 7)]);
        return true;
    case CvBrushNull:
        break;
    }
    return false;
}

void FillSpanPixel(CvSurface* s, int64_t y, int64_t x0, int64_t x1, uint32_t pixel)
{
    // Only pieces that are actually written can forget the recorded solid fill.
    ForEachVisibleSpan(s, y, x0, x1, [s, pixel](int row, int a, int b) {
        ForgetSolidFillOver(s, row, a, b);
        uint32_t* line = s->pixels.data() + size_t(row) * s->width;
        FillPixels(line + a, size_t(b - a), pixel);
    });
}

void FillSpan(CvSurface* s, int64_t y, int64_t x0, int64_t x1, const CvBrush& brush)
{
    if (brush.kind == CvBrushSolid) {
        FillSpanPixel(s, y, x0, x1, ToPixel(brush.color));
        return;
    }
    if (brush.kind == CvBrushNull)
        return;
    ForEachVisibleSpan(s, y, x0, x1, [s, &brush](int row, int a, int b) {
        ForgetSolidFillOver(s, row, a, b);
        // GetBrushPixel reads only x & 7, so tile[i] is the pixel for every column congruent to i
        // modulo 8.
        uint32_t tile[8];
        for (int i = 0; i < 8; ++i)
            GetBrushPixel(s, brush, i, row, &tile[i]);
        uint32_t* line = s->pixels.data() + size_t(row) * s->width;
        // Up to the next multiple of eight pixel by pixel, then the whole tile a column of eight
        // at a time.
        int x = a;
        // For a = 5 and b = 30, columns 5 to 7 go singly, 8 to 23 go as two tile copies, and 24 to
        // 29 go singly.
        for (; x < b && (x & 7) != 0; ++x)
            line[x] = tile[x & 7];
        for (; x + 8 <= b; x += 8)
            std::memcpy(line + x, tile, sizeof tile);
        for (; x < b; ++x)
            line[x] = tile[x & 7];
    });
}
