// The heaviest game help page and info screen that the plug-in check lets through, drawn as the
// program draws them, against the main screen of the sample game in the same run, at display
// scales 1 and 3. The pages come from the test game at every limit at once: the most lines, each
// crossing the whole board area; the most labels or items, each at the largest text size with the
// longest text, its lines as many glyphs as cross the window and stacked as densely as the text
// drawing puts them, all at one place so that every glyph lands on the window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/plugin_check.h"
#include "render/back_buffer.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "tests/render/sample_game.h"

namespace {

// The test game at every limit of the check (tests/plugins/guarded/limits_game.c), loaded once.
GameData* LoadWorstGame()
{
    static GameData* record = nullptr;
    static bool tried = false;
    if (tried) return record;
    tried = true;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZOVAZ_TEST_PLUGIN_DIR);
    LoadGamePlugin("limits_game.dll", &record);  // stays loaded to the end
    std::filesystem::current_path(previous);
    return record;
}

// A 640s x 480s window laid out for the sample game's first level.
bool StartWindow(int s)
{
    const GameData* sample = LoadSampleGame();
    if (!sample) return false;
    gameData = const_cast<GameData*>(sample);
    levelTable = gameData->levels.get();
    const int w = designWidth * s, h = designHeight * s;
    if (!backBuffer ? !StartRendering(w, h) : !ResizeBackBuffer(w, h)) return false;
    ComputeWindowLayout(w, h);
    return StartSampleLevel();
}

void BM_MainScreen(benchmark::State& state)
{
    if (!StartWindow(int(state.range(0)))) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    screen = ScreenMain;
    for (auto _ : state) {
        RedrawMainScreen();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
}
BENCHMARK(BM_MainScreen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Draws the worst game's screen `screenType` (-1: its first help page) again and again.
void DrawWorstScreen(benchmark::State& state, ScreenType screenType, void (*draw)())
{
    GameData* worst = StartWindow(int(state.range(0))) ? LoadWorstGame() : nullptr;
    if (!worst) {
        state.SkipWithError("the sample game or the test game at the limits did not load");
        return;
    }
    gameData = worst;
    screen = screenType;
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
    screen = ScreenMain;
}

void BM_WorstHelpPage(benchmark::State& state)
{
    DrawWorstScreen(state, -1, DrawHelpPage);
}
BENCHMARK(BM_WorstHelpPage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_WorstInfoScreen(benchmark::State& state)
{
    DrawWorstScreen(state, ScreenInfo, ShowInfoScreen);
}
BENCHMARK(BM_WorstInfoScreen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
