// Filled polygons: the pixels inside by the alternate or winding rule, then the outline.
#include "platform/canvas/canvas_internal.h"

namespace {

struct Crossing {
    int64_t firstPixel;  // the first pixel at or right of the crossing
    int winding;         // +1 for an edge going down the screen, -1 going up
};

}  // namespace

CvFillMode CvSetPolyFillMode(CvSurface* surface, CvFillMode mode)
{
    if (!surface)
        return CvFillAlternate;
    CvFillMode previous = surface->fillMode;
    surface->fillMode = mode == CvFillWinding ? CvFillWinding : CvFillAlternate;
    return previous;
}

// The crossings of row y with every edge, sorted left to right. A pixel is sampled at its
// top-left point: an edge counts for the rows from its upper end up to, not including, its lower
// end, and a span covers the pixels from its left crossing up to, not including, its right one.
static void FindCrossings(const std::vector<CvPoint>& device, int64_t y,
                          std::vector<Crossing>* crossings)
{
    crossings->clear();
    size_t n = device.size();
    for (size_t i = 0; i < n; ++i) {
        CvPoint a = device[i], b = device[(i + 1) % n];
        if (a.y == b.y)
            continue;
        CvPoint p = a.y < b.y ? a : b, q = a.y < b.y ? b : a;
        if (y < p.y || y >= q.y)
            continue;
        int64_t height = int64_t(q.y) - p.y;
        int64_t numerator = int64_t(p.x) * height + (y - p.y) * (int64_t(q.x) - p.x);
        crossings->push_back(Crossing{DivideCeil(numerator, height), a.y < b.y ? 1 : -1});
    }
    std::sort(crossings->begin(), crossings->end(),
              [](const Crossing& l, const Crossing& r) { return l.firstPixel < r.firstPixel; });
}

static void FillPolygonInside(CvSurface* s, const std::vector<CvPoint>& device)
{
    int minY = device[0].y, maxY = device[0].y;
    for (const CvPoint& p : device)
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    CvRect visible = GetVisibleBounds(s);
    std::vector<Crossing> crossings;
    for (int64_t y = std::max(minY, visible.top); y < std::min(maxY, visible.bottom); ++y) {
        FindCrossings(device, y, &crossings);
        int winding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += crossings[k].winding;
            bool inside = s->fillMode == CvFillWinding ? winding != 0 : (k % 2) == 0;
            if (inside)
                FillSpan(s, y, crossings[k].firstPixel, crossings[k + 1].firstPixel, s->brush);
        }
    }
}

void CvPolygon(CvSurface* surface, const CvPoint* points, int count)
{
    if (!surface || !points || count < 2)
        return;
    std::vector<CvPoint> device;
    device.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        int64_t x, y;
        if (!ToDevice(surface, points[i].x, points[i].y, &x, &y))
            return;
        device.push_back(CvPoint{int(x), int(y)});
    }
    if (surface->brush.kind != CvBrushNull)
        FillPolygonInside(surface, device);
    for (size_t i = 0; i < device.size(); ++i) {
        const CvPoint& a = device[i];
        const CvPoint& b = device[(i + 1) % device.size()];
        DrawDeviceLine(surface, a.x, a.y, b.x, b.y);
    }
}
