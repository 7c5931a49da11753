// The heaviest game help page and info screen that the plug-in check lets through, drawn as the
// program draws them, against the main screen of the sample game in the same run, at display
// scales 1 and 3. The pages use every limit at once: the most lines, each crossing the whole
// board area; the most labels or items, each at the largest text size with the longest text, its
// lines as many glyphs as fit across the window and stacked as densely as the text drawing puts
// them, all at one place so that every glyph lands on the window.
#include <benchmark/benchmark.h>

#include <cstring>
#include <cstdlib>

#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/plugin_check.h"
#include "platform/loader/low_memory.h"
#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/layout.h"
#include "shell/screens.h"
#include "tests/render/sample_game.h"

namespace {

// The worst record: the sample game with one help page and the info items at their limits.
struct WorstGame {
    GameData record;
    HelpPage page;
    HelpLine lines[kMaxHelpLines];
    ScreenText labels[kMaxHelpLabels];
    ScreenText items[kMaxScreenTexts];
    char text[kMaxItemTextLength + 1];
};

// Lines of glyphs as wide as the window at the largest size, one after another.
void FillWorstText(char* text)
{
    const uint32_t perLine = designWidth / (8 * kMaxTextSize) + 1;
    for (uint32_t i = 0; i < kMaxItemTextLength; ++i)
        text[i] = i % (perLine + 1) == perLine ? '\n' : 'W';
    text[kMaxItemTextLength] = '\0';
}

WorstGame* BuildWorstGame(const GameData& sample)
{
    static WorstGame* game = nullptr;
    if (game) return game;
    const uint32_t size = (sizeof(WorstGame) + 4095) / 4096 * 4096;
    game = reinterpret_cast<WorstGame*>(LowMemoryPointer(MapLowMemory(0, size)));
    if (!game) return nullptr;
    game->record = sample;
    FillWorstText(game->text);
    const TextRef text = TextRef(reinterpret_cast<uintptr_t>(game->text));
    for (int i = 0; i < kMaxHelpLines; ++i)
        game->lines[i] = HelpLine{int16_t(-2000 + i), -2000, int16_t(2000 - i), 2000};
    for (ScreenText& label : game->labels) label = ScreenText{0, 0, PalWhite, kMaxTextSize, {}, text};
    for (ScreenText& item : game->items) item = ScreenText{0, 0, PalWhite, kMaxTextSize, {}, text};
    game->page = HelpPage{0, 1, {}, getenv("NOLINES") ? 0 : kMaxHelpLines, {}, getenv("NOLABELS") ? 0 : kMaxHelpLabels, {}};
    game->page.lines.set(game->lines);
    game->page.texts.set(game->labels);
    game->record.helpPageCount = 1;
    game->record.helpPages.set(&game->page);
    game->record.infoTextCount = kMaxScreenTexts;
    game->record.infoTexts.set(game->items);
    return game;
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

void BM_WorstHelpPage(benchmark::State& state)
{
    WorstGame* worst = StartWindow(int(state.range(0))) ? BuildWorstGame(*gameData) : nullptr;
    if (!worst) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    gameData = &worst->record;
    screen = -1;
    for (auto _ : state) {
        DrawHelpPage();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
    screen = ScreenMain;
}
BENCHMARK(BM_WorstHelpPage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_WorstInfoScreen(benchmark::State& state)
{
    WorstGame* worst = StartWindow(int(state.range(0))) ? BuildWorstGame(*gameData) : nullptr;
    if (!worst) {
        state.SkipWithError("the sample game did not load");
        return;
    }
    gameData = &worst->record;
    for (auto _ : state) {
        ShowInfoScreen();
        benchmark::DoNotOptimize(CvPixels(backBuffer));
    }
    screen = ScreenMain;
}
BENCHMARK(BM_WorstInfoScreen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
