// Flood fill of a 4-connected region, row by row.
#include <new>

#include "platform/canvas/canvas_internal.h"

namespace {

struct FloodState {
    CvSurface* s;
    uint32_t pixel;
    CvFloodKind kind;
    std::vector<uint8_t> done;  // painted, so never tested again: tests see the old pixels
};

}  // namespace

static bool Qualifies(const FloodState& f, int64_t x, int64_t y)
{
    if (!IsVisible(f.s, x, y))
        return false;
    size_t at = size_t(y) * f.s->width + size_t(x);
    if (f.done[at])
        return false;
    bool same = f.s->pixels[at] == f.pixel;
    return f.kind == CvFloodSurface ? same : !same;
}

bool CvFloodFill(CvSurface* surface, int x, int y, uint32_t color, CvFloodKind kind)
{
    int64_t dx, dy;
    if (!surface || !ToDevice(surface, x, y, &dx, &dy) || !IsVisible(surface, dx, dy))
        return false;
    FloodState f{surface, PixelFromColor(color), kind, {}};
    try {
        f.done.assign(surface->pixels.size(), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!Qualifies(f, dx, dy))
        return false;
    std::vector<CvPoint> seeds{CvPoint{int(dx), int(dy)}};
    while (!seeds.empty()) {
        CvPoint seed = seeds.back();
        seeds.pop_back();
        if (!Qualifies(f, seed.x, seed.y))
            continue;
        int left = seed.x, right = seed.x;
        while (Qualifies(f, left - 1, seed.y))
            --left;
        while (Qualifies(f, right + 1, seed.y))
            ++right;
        uint32_t* line = surface->pixels.data() + size_t(seed.y) * surface->width;
        for (int i = left; i <= right; ++i) {
            f.done[size_t(seed.y) * surface->width + size_t(i)] = 1;
            BrushPixelAt(surface, surface->brush, i, seed.y, &line[i]);
        }
        // One seed for each run of qualifying pixels in the rows above and below.
        for (int row : {seed.y - 1, seed.y + 1}) {
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                bool ok = Qualifies(f, i, row);
                if (ok && !inRun)
                    seeds.push_back(CvPoint{i, row});
                inRun = ok;
            }
        }
    }
    return true;
}
