// The cost of the whole-window operations at display scales 1 to 3: a full fill (every screen
// change starts with one) and a copy of a whole 640s x 480s picture.
#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"

namespace {

struct Surfaces {
    CvSurface* target;
    CvSurface* source;
    Surfaces(int width, int height)
        : target(CvCreateSurface(width, height)), source(CvCreateSurface(width, height)) {}
    ~Surfaces()
    {
        CvDestroySurface(target);
        CvDestroySurface(source);
    }
};

void FullFill(benchmark::State& state)
{
    int s = int(state.range(0));
    Surfaces surfaces(640 * s, 480 * s);
    // Two colours in turn: the canvas skips a fill of the colour it has just filled.
    const CvBrush greys[2] = {CvSolidBrush(0x505050), CvSolidBrush(0x606060)};
    int round = 0;
    for (auto _ : state) {
        CvFillRect(surfaces.target, CvRect{0, 0, 640 * s, 480 * s}, greys[++round % 2]);
        benchmark::DoNotOptimize(CvPixels(surfaces.target));
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480 * s * s);
}

void FullPatternFill(benchmark::State& state)
{
    int s = int(state.range(0));
    Surfaces surfaces(640 * s, 480 * s);
    const uint8_t rows[8] = {0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66};
    CvBrush pattern = CvMonoPatternBrush(rows);
    for (auto _ : state) {
        CvFillRect(surfaces.target, CvRect{0, 0, 640 * s, 480 * s}, pattern);
        benchmark::DoNotOptimize(CvPixels(surfaces.target));
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480 * s * s);
}

void FullBlit(benchmark::State& state)
{
    int s = int(state.range(0));
    Surfaces surfaces(640 * s, 480 * s);
    for (auto _ : state) {
        CvBlit(surfaces.target, 0, 0, 640 * s, 480 * s, surfaces.source, 0, 0, CvRopSrcCopy);
        benchmark::DoNotOptimize(CvPixels(surfaces.target));
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480 * s * s);
}

// A 640 x 480 picture enlarged s times onto the window.
void FullStretchBlit(benchmark::State& state)
{
    int s = int(state.range(0));
    Surfaces surfaces(640 * s, 480 * s);
    for (auto _ : state) {
        CvStretchBlit(surfaces.target, 0, 0, 640 * s, 480 * s, surfaces.source, 0, 0, 640, 480,
                      CvRopSrcCopy);
        benchmark::DoNotOptimize(CvPixels(surfaces.target));
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480 * s * s);
}

}  // namespace

BENCHMARK(FullFill)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullPatternFill)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullBlit)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullStretchBlit)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
