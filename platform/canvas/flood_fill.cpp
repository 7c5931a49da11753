// Flood fill of a 4-connected region, row by row.
#include "platform/canvas/canvas_internal.h"

namespace {

struct FloodState {
    CvSurface* s;
    uint32_t pixel;
    CvFloodKind kind;
    // Painted pixels, never tested again, so that every test sees a pixel as it was. One flag row
    // per row touched: a fill inside one cell must not cost a pass over the whole surface.
    std::vector<std::vector<uint8_t>> done;
};

}  // namespace

static bool IsFillable(const FloodState& f, int64_t x, int64_t y)
{
    if (!IsVisible(f.s, x, y))
        return false;
    const std::vector<uint8_t>& doneRow = f.done[size_t(y)];
    if (!doneRow.empty() && doneRow[size_t(x)])
        return false;
    bool same = f.s->pixels[size_t(y) * f.s->width + size_t(x)] == f.pixel;
    return f.kind == CvFloodSurface ? same : !same;
}

bool CvFloodFill(CvSurface* surface, int x, int y, uint32_t color, CvFloodKind kind)
{
    int64_t dx, dy;
    if (!surface || !ToDevice(surface, x, y, &dx, &dy) || !IsVisible(surface, dx, dy))
        return false;
    FloodState f{surface, ToPixel(color), kind, {}};
    f.done.resize(size_t(surface->height));
    if (!IsFillable(f, dx, dy))
        return false;
    std::vector<CvPoint> seeds{CvPoint{int(dx), int(dy)}};
    while (!seeds.empty()) {
        CvPoint seed = seeds.back();
        seeds.pop_back();
        if (!IsFillable(f, seed.x, seed.y))
            continue;
        int left = seed.x, right = seed.x;
        while (IsFillable(f, left - 1, seed.y))
            --left;
        while (IsFillable(f, right + 1, seed.y))
            ++right;
        ForgetSolidFillOver(surface, seed.y, left, right + 1);
        uint32_t* line = surface->pixels.data() + size_t(seed.y) * surface->width;
        std::vector<uint8_t>& doneRow = f.done[size_t(seed.y)];
        if (doneRow.empty())
            doneRow.assign(size_t(surface->width), 0);
        for (int i = left; i <= right; ++i) {
            doneRow[size_t(i)] = 1;
            GetBrushPixel(surface, surface->brush, i, seed.y, &line[i]);
        }
        // One seed for each run of qualifying pixels in the rows above and below.
        for (int row : {seed.y - 1, seed.y + 1}) {
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                bool ok = IsFillable(f, i, row);
                if (ok && !inRun)
                    seeds.push_back(CvPoint{i, row});
                inRun = ok;
            }
        }
    }
    return true;
}
