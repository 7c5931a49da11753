// The main screen drawn into the back buffer as its redraw does (panel buttons, board area with
// the key strip, level title, move status), the move status alone after a step, and centred text,
// at display scales 1 and 3.
#include <benchmark/benchmark.h>


#include "engine/board.h"
#include "engine/level_state.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "render/palette.h"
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

void DrawMainScreen()
{
    CvFillRect(backBuffer, windowArea, brushes[PalBlack]);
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
