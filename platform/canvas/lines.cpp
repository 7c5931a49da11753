// Lines and polylines with the end point excluded.
#include <cstdlib>

#include "platform/canvas/canvas_internal.h"

// The first and last step t (0-based) whose main-axis coordinate start + step * t lies in [lo, hi).
static bool ClipSteps(int64_t start, int64_t step, int64_t count, int64_t lo, int64_t hi,
                      int64_t* first, int64_t* last)
{
    // A step of -1 mirrors the range. For start 10, lo 0 and hi 5, a is 6 and b is 10, so steps
    // start at t = 6, where x is 4.
    int64_t a = step > 0 ? lo - start : start - (hi - 1);
    int64_t b = step > 0 ? hi - 1 - start : start - lo;
    *first = std::max<int64_t>(a, 0);
    *last = std::min<int64_t>(b, count - 1);
    // False when the main axis misses the visible range entirely.
    return *first <= *last;
}

void DrawDeviceLine(CvSurface* s, int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    int64_t dx = x1 - x0, dy = y1 - y0;
    if ((dx == 0 && dy == 0) || !s->pen.visible)
        return;
    uint32_t pixel = ToPixel(s->pen.color);
    // Level and upright lines, as every outline of a box and a bevel has, go as spans.
    if (dy == 0) {
        // The end point is excluded on either direction: 10 to 4 covers 5 to 10.
        FillSpanPixel(s, y0, dx > 0 ? x0 : x1 + 1, dx > 0 ? x1 : x0 + 1, pixel);
        return;
    }
    if (dx == 0) {
        CvRect visible = GetVisibleBounds(s);
        int64_t top = std::max<int64_t>(dy > 0 ? y0 : y1 + 1, visible.top);
        int64_t bottom = std::min<int64_t>(dy > 0 ? y1 : y0 + 1, visible.bottom);
        for (int64_t y = top; y < bottom; ++y)
            FillSpanPixel(s, y, x0, x0 + 1, pixel);
        return;
    }
    CvRect visible = GetVisibleBounds(s);
    bool alongX = std::llabs(dx) >= std::llabs(dy);
    // There are n steps, t = 0 to n - 1, so the end point is never reached.
    int64_t n = alongX ? std::llabs(dx) : std::llabs(dy);
    int64_t first, last;
    bool any = alongX
                   ? ClipSteps(x0, dx > 0 ? 1 : -1, n, visible.left, visible.right, &first, &last)
                   : ClipSteps(y0, dy > 0 ? 1 : -1, n, visible.top, visible.bottom, &first, &last);
    for (int64_t t = first; any && t <= last; ++t) {
        // The nearest pixel on the cross axis; a tie goes to the smaller coordinate.
        int64_t x, y;
        if (alongX) {
            x = x0 + (dx > 0 ? t : -t);
            // This is the ceiling of t·dy/n - 1/2. For dx 4, dy 2: t 1 gives exactly 0.5 - 1/2, so
            // the tie stays at y0, and t 3 gives y0 + 1.
            y = y0 + DivideCeil(2 * t * dy - n, 2 * n);
        } else {
            y = y0 + (dy > 0 ? t : -t);
            x = x0 + DivideCeil(2 * t * dx - n, 2 * n);
        }
        // Only the main axis was clipped, so each pixel is still tested against the surface and
        // clip.
        if (IsVisible(s, x, y)) {
            ForgetSolidFillOver(s, y, x, x + 1);
            s->pixels[size_t(y) * s->width + size_t(x)] = pixel;
        }
    }
}

CvPoint CvMoveTo(CvSurface* surface, int x, int y)
{
    if (!surface)
        return CvPoint{0, 0};
    CvPoint previous = surface->position;
    surface->position = CvPoint{x, y};
    return previous;
}

void CvLineTo(CvSurface* surface, int x, int y)
{
    if (!surface)
        return;
    int64_t x0, y0, x1, y1;
    // The position moves even when an end out of range skips the drawing.
    if (ToDevice(surface, surface->position.x, surface->position.y, &x0, &y0) &&
        ToDevice(surface, x, y, &x1, &y1))
        DrawDeviceLine(surface, x0, y0, x1, y1);
    surface->position = CvPoint{x, y};
}

void CvPolyline(CvSurface* surface, const CvPoint* points, int count)
{
    if (!surface || !points)
        return;
    // Each segment excludes its end, so a shared vertex is drawn once, by the next segment, and
    // the last point is not drawn.
    for (int i = 0; i + 1 < count; ++i) {
        int64_t x0, y0, x1, y1;
        if (ToDevice(surface, points[i].x, points[i].y, &x0, &y0) &&
            ToDevice(surface, points[i + 1].x, points[i + 1].y, &x1, &y1))
            DrawDeviceLine(surface, x0, y0, x1, y1);
    }
}
