// The main screen drawn into the back buffer as its redraw does (panel buttons, board area with
// the key strip, level title, move status) against a plain fill of the same buffer, what a step
// redraws (its marked cells and the move status) against the whole screen, the bytes a step
// invalidates for the paint to copy, the move status alone and centred text, at display scales 1
// and 3.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "tests/render/sample_game.h"

namespace {

// The areas and buttons of a 640s x 480s client, its back buffer, and the sample level decoded.
bool StartMainScreen(int s)
{
    if (!LoadSampleGame())
        return false;
    const int w = designWidth * s, h = designHeight * s;
    windowScale = uint8_t(s);
    windowArea = {0, 0, w, h};
    boardArea = {0, 0, w - 140 * s, h - 40 * s};
    statusArea = {w / 2, boardArea.bottom + 4 * s, w - 4 * s, h - 4 * s};
    if (!backBuffer ? !StartRendering(w, h) : !ResizeBackBuffer(w, h))
        return false;
    // Every benchmark scales the sizes of scale 1 afresh: the table is restored to them first,
    // since the layout of the edition does not set every button's height and bevel.
    static ButtonRecord designButtons[buttonCount];
    static bool saved = false;
    if (!saved)
        std::copy(std::begin(buttons), std::end(buttons), designButtons), saved = true;
    std::copy(std::begin(designButtons), std::end(designButtons), buttons);
    InitButtonTable();
    for (ButtonRecord& b : buttons) {
        b.x = int16_t(s * b.designX);
        b.y = int16_t(s * b.designY);
        b.width = int16_t(b.width * s);
        b.height = int16_t(b.height * s);
        b.bevel = uint8_t(b.bevel * s);
    }
    return StartSampleLevel();
}

// The board area and the buttons fill themselves, so the black background goes only around them,
// as the screen's clearing does.
void DrawMainScreen()
{
    CvRect covered[buttonCount + 1] = {boardArea};
    const int count = CollectCoveringButtons(BtnLevelBack10, BtnExit, covered, 1, buttonCount + 1);
    FillRectExcept(windowArea, covered, count, brushes[PalBlack]);
    for (int i = BtnLevelBack10; i <= BtnExit; ++i)
        DrawButton(i);
    RedrawBoardArea(0);
    DrawLevelTitle();
    DrawMoveStatus();
}

void BM_MainScreen(benchmark::State& state)
{
    if (!StartMainScreen(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    for (auto _ : state) {
        DrawMainScreen();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_MainScreen)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The yardstick of the whole screen: one solid fill of the same back buffer. The colour changes
// every time, since the canvas skips a fill of the colour it has just filled.
void BM_PlainFill(benchmark::State& state)
{
    if (!StartMainScreen(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        CvFillRect(backBuffer, windowArea, brushes[++round % 2 ? PalBlack : PalDarkGrey]);
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_PlainFill)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// A one-cell step of a piece on the sample level (the marks it leaves), with the partial redraw
// and the move status that follow it.
void MarkOneStep()
{
    for (int cell = 0; cell < cellCount; ++cell)
        markLayer[cell] = MarkUntouched;
    // Two cells entered, one left behind, as a two-cell piece stepping sideways leaves them.
    markLayer[1 * boardWidth + 1] = MarkRedraw;
    markLayer[1 * boardWidth + 2] = MarkEntered;
    markLayer[2 * boardWidth + 1] = MarkRedraw;
}

void BM_StepRedraw(benchmark::State& state)
{
    if (!StartMainScreen(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    DrawMainScreen();
    moveCount = 12;
    stepCount = 34;
    for (auto _ : state) {
        MarkOneStep();
        RedrawBoardArea(1);
        DrawMoveStatus();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_StepRedraw)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// What the window copies after the steps of a random walk on the sample level, shown as a replay
// shows them: the rectangles invalidated per step, against the whole window (the bytes every
// step copied before the invalidated rectangles were kept).
int64_t invalidatedBytes;
int benchScale;
void CountInvalidated(int left, int top, int right, int bottom)
{
    invalidatedBytes += int64_t(right - left) * (bottom - top) * 4;
}
int BenchScale() { return benchScale; }
int BenchCellSize() { return cellSize; }
void RedrawMarked(int partial) { RedrawBoardArea(partial); }

void BM_BytesAStepPaints(benchmark::State& state)
{
    benchScale = int(state.range(0));
    if (!StartMainScreen(benchScale)) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    upcalls.invalidateRect = CountInvalidated;
    upcalls.displayScale = BenchScale;
    upcalls.cellSize = BenchCellSize;
    upcalls.redrawBoardArea = RedrawMarked;
    upcalls.drawMoveStatus = DrawMoveStatus;
    int64_t steps = 0;
    uint32_t seed = 5;
    invalidatedBytes = 0;
    for (auto _ : state) {
        // A piece that cannot step is left for another: the walk never gets stuck for good.
        seed = seed * 1103515245u + 12345u;
        selectedPiece = uint8_t(FirstMasterId + (seed >> 16) % 0x60);
        if (StepSelectedPiece(int(seed >> 8) % 4, ShownReplay))
            ++steps;
    }
    upcalls = EngineUpcalls{};
    state.counters["steps"] = double(steps);
    state.counters["bytes_per_step"] = steps ? double(invalidatedBytes) / double(steps) : 0;
    state.counters["window_bytes"] = double(windowArea.right) * windowArea.bottom * 4;
}
BENCHMARK(BM_BytesAStepPaints)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_MoveStatus(benchmark::State& state)
{
    if (!StartMainScreen(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    moveCount = 123;
    stepCount = 4567;
    for (auto _ : state) {
        DrawMoveStatus();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_MoveStatus)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_CentredText(benchmark::State& state)
{
    if (!StartMainScreen(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    for (auto _ : state) {
        DrawTextCentered(320, 100, "Delete SAVED BOARD\n\nfor level 12 from disk?", 1, PalBlack,
                         true);
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_CentredText)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
