// Rectangles, ellipses, rounded rectangles, arcs and single pixels.
//
// Every closed shape is a run of rows, each one span of pixels. Its outline (drawn with the pen)
// is the pixels that end their row's span or have no shape pixel above or below them; the rest is
// the inside (filled with the brush).
#include <cmath>

#include "platform/canvas/canvas_internal.h"

namespace {

// Device box [left, right) x [top, bottom) with elliptic corners cornerW x cornerH pixels in size
// (0 for square corners; the box's own size for an ellipse).
struct RowShape {
    int64_t left, top, right, bottom;
    int64_t cornerW, cornerH;
};

}  // namespace

static uint64_t ComputeSquareRootFloor(unsigned __int128 v)
{
    uint64_t r = uint64_t(std::sqrt(double(v)));
    while (r > 0 && (unsigned __int128)r * r > v)
        --r;
    while ((unsigned __int128)(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

// How many pixels row `row` (0-based) of a w x h ellipse leaves free on each side. A pixel belongs
// to the ellipse when its centre lies inside; a row with no such pixel keeps its middle pixel (or
// two), and the middle rows span the full width, so the ellipse touches all four sides of its box.
static int64_t GetEllipseInset(int64_t w, int64_t h, int64_t row)
{
    int64_t dy = 2 * row + 1 - h;
    if (dy >= -1 && dy <= 1)
        return 0;
    // Centre offsets doubled: (2i + 1 - w)^2 h^2 + dy^2 w^2 <= w^2 h^2.
    unsigned __int128 room = (unsigned __int128)(w * w) * uint64_t(h * h - dy * dy);
    int64_t reach = int64_t(ComputeSquareRootFloor(room / uint64_t(h * h)));
    int64_t parity = (w + 1) & 1;
    if ((reach & 1) != parity)
        --reach;
    if (reach < 0)
        reach = parity;
    return (w - 1 - reach) / 2;
}

static bool GetShapeRow(const RowShape& shape, int64_t y, int64_t* lo, int64_t* hi)
{
    if (y < shape.top || y >= shape.bottom)
        return false;
    int64_t row = y - shape.top;
    int64_t height = shape.bottom - shape.top;
    int64_t w = shape.cornerW, h = shape.cornerH, inset = 0;
    if (w > 0 && h > 0) {
        if (row < h / 2)
            inset = GetEllipseInset(w, h, row);
        else if (row >= height - h / 2)
            inset = GetEllipseInset(w, h, row - (height - h));
    }
    *lo = shape.left + inset;
    *hi = shape.right - 1 - inset;
    return *lo <= *hi;
}

// The inside of row y: the pixels whose four neighbours all belong to the shape.
static bool GetInsideRow(const RowShape& shape, int64_t y, int64_t lo, int64_t hi, int64_t* a,
                         int64_t* b)
{
    int64_t upLo, upHi, downLo, downHi;
    if (!GetShapeRow(shape, y - 1, &upLo, &upHi) || !GetShapeRow(shape, y + 1, &downLo, &downHi))
        return false;
    *a = std::max({lo + 1, upLo, downLo});
    *b = std::min({hi - 1, upHi, downHi});
    return *a <= *b;
}

static void DrawRowShape(CvSurface* s, const RowShape& shape, bool withPen)
{
    CvRect visible = GetVisibleBounds(s);
    int64_t first = std::max<int64_t>(shape.top, visible.top);
    int64_t last = std::min<int64_t>(shape.bottom, visible.bottom);
    uint32_t penPixel = ToPixel(s->pen.color);
    for (int64_t y = first; y < last; ++y) {
        int64_t lo, hi, a, b;
        if (!GetShapeRow(shape, y, &lo, &hi))
            continue;
        if (!withPen) {
            FillSpan(s, y, lo, hi + 1, s->brush);
        } else if (GetInsideRow(shape, y, lo, hi, &a, &b)) {
            FillSpan(s, y, a, b + 1, s->brush);
            FillSpanPixel(s, y, lo, a, penPixel);
            FillSpanPixel(s, y, b + 1, hi + 1, penPixel);
        } else {
            FillSpanPixel(s, y, lo, hi + 1, penPixel);
        }
    }
}

static void FillDeviceRect(CvSurface* s, int64_t l, int64_t t, int64_t r, int64_t b,
                           const CvBrush& brush);

// A shape with square corners has the same spans row after row: its outline is the top and bottom
// rows and the two side columns, the rest one rectangle inside, so it goes as rectangles.
static void DrawSquareShape(CvSurface* s, const RowShape& box, bool withPen)
{
    const int64_t l = box.left, t = box.top, r = box.right, b = box.bottom;
    if (!withPen) {
        FillDeviceRect(s, l, t, r, b, s->brush);
        return;
    }
    const CvBrush pen = CvSolidBrush(s->pen.color);
    if (r - l <= 2 || b - t <= 2) {
        FillDeviceRect(s, l, t, r, b, pen);  // no pixel with all four neighbours inside
        return;
    }
    FillDeviceRect(s, l, t, r, t + 1, pen);
    FillDeviceRect(s, l, t + 1, l + 1, b - 1, pen);
    FillDeviceRect(s, l + 1, t + 1, r - 1, b - 1, s->brush);
    FillDeviceRect(s, r - 1, t + 1, r, b - 1, pen);
    FillDeviceRect(s, l, b - 1, r, b, pen);
}

// Puts the logical box in device pixels with left <= right and top <= bottom.
static bool MakeDeviceBox(const CvSurface* s, int left, int top, int right, int bottom,
                          RowShape* shape)
{
    int64_t l, t, r, b;
    if (!ToDevice(s, left, top, &l, &t) || !ToDevice(s, right, bottom, &r, &b))
        return false;
    *shape = RowShape{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), 0, 0};
    return true;
}

// Pen and brush, or with the null pen the brush alone over a box one pixel smaller.
static void DrawClosedShape(CvSurface* s, RowShape shape, bool elliptic, int64_t cornerW,
                            int64_t cornerH)
{
    bool withPen = s->pen.visible;
    if (!withPen) {
        if (s->brush.kind == CvBrushNull)
            return;
        shape.right -= 1;
        shape.bottom -= 1;
    }
    int64_t w = shape.right - shape.left, h = shape.bottom - shape.top;
    if (w <= 0 || h <= 0)
        return;
    shape.cornerW = elliptic ? w : std::min(cornerW, w);
    shape.cornerH = elliptic ? h : std::min(cornerH, h);
    if (shape.cornerW == 0 || shape.cornerH == 0)
        DrawSquareShape(s, shape, withPen);
    else
        DrawRowShape(s, shape, withPen);
}

void CvRectangle(CvSurface* surface, int left, int top, int right, int bottom)
{
    RowShape shape;
    if (surface && MakeDeviceBox(surface, left, top, right, bottom, &shape))
        DrawClosedShape(surface, shape, false, 0, 0);
}

void CvEllipse(CvSurface* surface, int left, int top, int right, int bottom)
{
    RowShape shape;
    if (surface && MakeDeviceBox(surface, left, top, right, bottom, &shape))
        DrawClosedShape(surface, shape, true, 0, 0);
}

void CvRoundRect(CvSurface* surface, int left, int top, int right, int bottom, int cornerWidth,
                 int cornerHeight)
{
    RowShape shape;
    if (surface && MakeDeviceBox(surface, left, top, right, bottom, &shape))
        DrawClosedShape(surface, shape, false, std::max(cornerWidth, 0),
                        std::max(cornerHeight, 0));
}

// True when direction p lies on the counter-clockwise sweep from s to e (math orientation).
static bool IsInSweep(int64_t sx, int64_t sy, int64_t ex, int64_t ey, int64_t px, int64_t py)
{
    auto cross = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) { return ax * by - ay * bx; };
    int64_t turn = cross(sx, sy, ex, ey);
    if (turn > 0)
        return cross(sx, sy, px, py) >= 0 && cross(px, py, ex, ey) >= 0;
    if (turn < 0)
        return !(cross(ex, ey, px, py) > 0 && cross(px, py, sx, sy) > 0);
    if (sx * ex + sy * ey > 0)
        return true;  // the same ray: the whole outline
    return cross(sx, sy, px, py) >= 0;
}

void CvArc(CvSurface* surface, int left, int top, int right, int bottom, int startX, int startY,
           int endX, int endY)
{
    RowShape shape;
    int64_t sx, sy, ex, ey;
    if (!surface || !surface->pen.visible ||
        !MakeDeviceBox(surface, left, top, right, bottom, &shape) ||
        !ToDevice(surface, startX, startY, &sx, &sy) || !ToDevice(surface, endX, endY, &ex, &ey))
        return;
    shape.cornerW = shape.right - shape.left;
    shape.cornerH = shape.bottom - shape.top;
    // Directions from the centre in doubled units, y pointing up; points count as pixel centres.
    int64_t cx = shape.left + shape.right, cy = shape.top + shape.bottom;
    sx = 2 * sx + 1 - cx, sy = cy - (2 * sy + 1);
    ex = 2 * ex + 1 - cx, ey = cy - (2 * ey + 1);
    if ((sx == 0 && sy == 0) || (ex == 0 && ey == 0))
        sx = ex = 1, sy = ey = 0;
    CvRect visible = GetVisibleBounds(surface);
    uint32_t penPixel = ToPixel(surface->pen.color);
    for (int64_t y = std::max<int64_t>(shape.top, visible.top);
         y < std::min<int64_t>(shape.bottom, visible.bottom); ++y) {
        int64_t lo, hi, a = 0, b = -1;
        if (!GetShapeRow(shape, y, &lo, &hi))
            continue;
        bool hasInside = GetInsideRow(shape, y, lo, hi, &a, &b);
        int64_t from = std::max<int64_t>(lo, visible.left);
        int64_t to = std::min<int64_t>(hi, visible.right - 1);
        for (int64_t x = from; x <= to; ++x) {
            if (hasInside && x >= a && x <= b) {
                x = b;
                continue;
            }
            if (IsInSweep(sx, sy, ex, ey, 2 * x + 1 - cx, cy - (2 * y + 1)))
                FillSpanPixel(surface, y, x, x + 1, penPixel);
        }
    }
}

// A rectangle given right before left covers right + 1 .. left, and likewise for rows.
static void NormalizeFillRect(const CvRect& rect, int64_t* l, int64_t* t, int64_t* r, int64_t* b)
{
    *l = rect.left, *t = rect.top, *r = rect.right, *b = rect.bottom;
    if (*r < *l)
        std::swap(*l, *r), *l += 1, *r += 1;
    if (*b < *t)
        std::swap(*t, *b), *t += 1, *b += 1;
}

// A solid fill of the whole surface or unclipped, as a screen's background: a second fill of the
// same colour inside it before anything else is drawn (the board area over the window, a cell's
// background over the board area) is skipped.
static bool IsAlreadyFilled(const CvSurface* s, const CvRect& area, uint32_t pixel)
{
    const CvRect& known = s->solidFill;
    return s->solidFillKnown && s->solidFillPixel == pixel && area.left >= known.left &&
           area.top >= known.top && area.right <= known.right && area.bottom <= known.bottom;
}

static void FillDeviceRect(CvSurface* s, int64_t l, int64_t t, int64_t r, int64_t b,
                           const CvBrush& brush)
{
    CvRect visible = GetVisibleBounds(s);
    bool solid = brush.kind == CvBrushSolid && !s->clipped;
    CvRect area{int(std::max<int64_t>(l, visible.left)), int(std::max<int64_t>(t, visible.top)),
                int(std::min<int64_t>(r, visible.right)), int(std::min<int64_t>(b, visible.bottom))};
    if (!solid) {
        for (int64_t y = area.top; y < area.bottom; ++y)
            FillSpan(s, y, l, r, brush);
        return;
    }
    const uint32_t pixel = ToPixel(brush.color);
    if (area.left >= area.right || area.top >= area.bottom || IsAlreadyFilled(s, area, pixel))
        return;
    // Unclipped, each row is one run; the fill recorded here replaces whatever was known.
    const size_t width = size_t(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y)
        FillPixels(s->pixels.data() + size_t(y) * s->width + size_t(area.left), width, pixel);
    s->solidFillKnown = true;
    s->solidFill = area;
    s->solidFillPixel = pixel;
}

void CvFillRect(CvSurface* surface, const CvRect& rect, const CvBrush& brush)
{
    int64_t l, t, r, b;
    if (!surface)
        return;
    NormalizeFillRect(rect, &l, &t, &r, &b);
    if (ToDevice(surface, l, t, &l, &t) && ToDevice(surface, r, b, &r, &b))
        FillDeviceRect(surface, l, t, r, b, brush);
}

void CvFrameRect(CvSurface* surface, const CvRect& rect, const CvBrush& brush)
{
    int64_t l, t, r, b;
    if (!surface)
        return;
    NormalizeFillRect(rect, &l, &t, &r, &b);
    if (!ToDevice(surface, l, t, &l, &t) || !ToDevice(surface, r, b, &r, &b) || l >= r || t >= b)
        return;
    FillDeviceRect(surface, l, t, r, t + 1, brush);
    FillDeviceRect(surface, l, std::max(t + 1, b - 1), r, b, brush);
    FillDeviceRect(surface, l, t + 1, l + 1, b - 1, brush);
    FillDeviceRect(surface, std::max(l + 1, r - 1), t + 1, r, b - 1, brush);
}

uint32_t CvSetPixel(CvSurface* surface, int x, int y, uint32_t color)
{
    int64_t dx, dy;
    if (!surface || !ToDevice(surface, x, y, &dx, &dy) || !IsVisible(surface, dx, dy))
        return CvInvalidColor;
    ForgetSolidFillOver(surface, dy, dx, dx + 1);
    surface->pixels[size_t(dy) * surface->width + size_t(dx)] = ToPixel(color);
    return color & 0xFFFFFF;
}

uint32_t CvGetPixel(const CvSurface* surface, int x, int y)
{
    int64_t dx, dy;
    if (!surface || !ToDevice(surface, x, y, &dx, &dy) || !IsVisible(surface, dx, dy))
        return CvInvalidColor;
    return ToColor(surface->pixels[size_t(dy) * surface->width + size_t(dx)]);
}
