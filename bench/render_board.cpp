// The board of the sample game drawn into the back buffer: a full board-area redraw and the
// partial redraw of one step, at display scales 1 and 3.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "tests/render/sample_game.h"

namespace {

// The areas of a client of 640s x 480s, the back buffer of that size and the sample level
// decoded, with the cell size the board gets there.
bool StartBoard(int s)
{
    const int w = designWidth * s, h = designHeight * s;
    windowScale = uint8_t(s);
    windowArea = {0, 0, w, h};
    boardArea = {0, 0, w - 140 * s, h - 40 * s};
    if (!backBuffer ? !StartRendering(w, h) : !ResizeBackBuffer(w, h))
        return false;
    return StartSampleLevel();
}

void FullRedraw(benchmark::State& state)
{
    if (!StartBoard(int(state.range(0)))) {
        state.SkipWithError("no sample game");
        return;
    }
    for (auto _ : state) {
        DrawCurrentBoard(0);
        benchmark::ClobberMemory();
    }
}

// The marks of one step of the first piece that can move, redrawn again and again.
void PartialRedrawOfOneStep(benchmark::State& state)
{
    if (!StartBoard(int(state.range(0)))) {
        state.SkipWithError("no sample game");
        return;
    }
    bool stepped = false;
    for (int id = FirstMasterId; id <= LastPieceId && !stepped; ++id) {
        selectedPiece = uint8_t(id);
        stepped = StepSelectedPiece(DirRight, SilentReplay) != 0;
    }
    if (!stepped) {
        state.SkipWithError("no piece can step");
        return;
    }
    int marked = 0;
    for (int i = 0; i < cellCount; ++i)
        marked += markLayer[i] != 0;
    DrawCurrentBoard(0);
    for (auto _ : state) {
        DrawCurrentBoard(1);
        benchmark::ClobberMemory();
    }
    state.counters["marked cells"] = marked;
}

BENCHMARK(FullRedraw)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(PartialRedrawOfOneStep)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
