// The write-back of the record move counts goes only into the very file the loader read: another
// file renamed over the plug-in while its GetGameData still ran is never written.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/records.h"
#include "platform/loader/library.h"
#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "tests/games/game_session.h"

namespace fs = std::filesystem;

namespace {

using RenameTest = GameSessionTest;

// Reads a word of this process's memory without touching it while nothing may be mapped there.
bool ReadOwnMemory(uint32_t address, uint32_t* value)
{
    std::ifstream memory("/proc/self/mem", std::ios::binary);
    memory.seekg(std::streamoff(address));
    memory.read(reinterpret_cast<char*>(value), sizeof *value);
    return bool(memory);
}

// Waits until slow_game's GetGameData says it runs, renames `replacement` over the plug-in, and
// lets GetGameData go on.
void RenameWhileGetGameDataRuns(uint32_t entered, uint32_t released, const char* replacement)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    uint32_t value = 0;
    while (!(ReadOwnMemory(entered, &value) && value == 1)) {
        if (std::chrono::steady_clock::now() > deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fs::rename(replacement, "slow_game.dll");
    *reinterpret_cast<volatile uint32_t*>(uintptr_t{released}) = 1;
}

TEST_F(RenameTest, AFileRenamedOverThePluginWhileItsGetGameDataRunsIsNeverWritten)
{
    CopyGamePlugin("game_alpha.dll");
    ListGames();
    CopyTestPlugin("slow_game.dll");
    // The same library but for its title: the write-back would find its table where it expects it.
    std::vector<uint8_t> replacement = ReadWholeFile("slow_game.dll");
    const char title[] = "SLOW";
    auto at = std::search(replacement.begin(), replacement.end(), title, title + 4);
    ASSERT_NE(at, replacement.end());
    at[3] = 'X';
    WriteWholeFile("replacement.dll", replacement);

    // Where the handshake words lie: a release unmaps the image, the load maps it there again.
    LibModule* probe = LibLoad("slow_game.dll");
    ASSERT_NE(probe, nullptr);
    const uint32_t entered = LibGetExport(probe, "entered"), released = LibGetExport(probe, "released");
    ASSERT_NE(entered, 0u);
    LibRelease(probe);

    char fileName[] = "slow_game.dll", gameTitle[] = "SLOW";
    GameItem slow{fileName, gameTitle};
    LibSetCallBudget(4'000'000'000);
    std::thread renamer(RenameWhileGetGameDataRuns, entered, released, "replacement.dll");
    LoadGame(&slow);
    renamer.join();
    LibSetCallBudget(kLibDefaultCallBudget);
    ASSERT_NE(gameData, nullptr);
    ASSERT_STREQ(gameData->title.get(), "SLOW");
    ASSERT_FALSE(fs::exists("replacement.dll"));

    TestOnDialogShown([](Dialog* dialog) {
        DlgSetItemText(dialog, 1001, "120");
        TestClickItem(dialog, 1);
    });
    ShowEditRecordsDialog();
    TestOnDialogShown(nullptr);
    ASSERT_EQ(gameData->recordMoves.get()[0], 120);
    SwitchGame(FindListed("game_alpha.dll"));

    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "Failed to save changes to records!");
    EXPECT_STREQ(currentGame->title, "Alpha");
    EXPECT_TRUE(ReadWholeFile("slow_game.dll") == replacement);
}

}  // namespace
