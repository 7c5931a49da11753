// Listing a folder of 256 game plug-ins the way the game list does: every file is loaded, its
// GetGameData called, the record checked and its title copied, and the library released.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "games/plugin_check.h"
#include "platform/loader/library.h"

namespace {

constexpr int kPluginCount = 256;

// A temporary working folder with `count` copies of the sample game, entered while it lives.
struct PluginCopies {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder;
    std::vector<std::string> names;

    explicit PluginCopies(int count)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zovaz-list-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        folder = pattern;
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "game%03d.dll", i);
            std::filesystem::copy_file(std::string(ZOVAZ_PLAY_DIR) + "/quorven.dll", folder / name);
            names.push_back(name);
        }
        std::filesystem::current_path(folder);
    }
    ~PluginCopies()
    {
        std::filesystem::current_path(previous);
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

void BM_ListGames(benchmark::State& state)
{
    PluginCopies copies(kPluginCount);
    if (copies.names.size() != kPluginCount) {
        state.SkipWithError("cannot lay out the plug-in folder");
        return;
    }
    std::vector<std::string> titles;
    for (auto _ : state) {
        titles.clear();
        for (const std::string& name : copies.names) {
            GameData* record = nullptr;
            LibModule* module = LoadGamePlugin(name.c_str(), &record);
            if (module == nullptr) continue;
            titles.emplace_back(record->title.get());
            LibRelease(module);
        }
        benchmark::DoNotOptimize(titles.data());
    }
    if (titles.size() != kPluginCount) state.SkipWithError("a copy of the sample game was refused");
    state.SetItemsProcessed(state.iterations() * kPluginCount);
}
BENCHMARK(BM_ListGames)->Unit(benchmark::kMillisecond);

// The record check alone, on a loaded sample game: the share of the listing that is ours.
void BM_CheckRecord(benchmark::State& state)
{
    PluginCopies copies(1);
    GameData* record = nullptr;
    LibModule* module = copies.names.empty() ? nullptr : LoadGamePlugin(copies.names[0].c_str(), &record);
    if (module == nullptr) {
        state.SkipWithError("the sample game does not load");
        return;
    }
    uint32_t address = uint32_t(reinterpret_cast<uintptr_t>(record));
    for (auto _ : state) benchmark::DoNotOptimize(CheckGameData(module, address));
    LibRelease(module);
}
BENCHMARK(BM_CheckRecord);

}  // namespace
