#pragma once
// The game the games fuzzers play: a version-6 record in low memory whose levels are all one
// level that holds pieces, ids above 199, a barrier, ice and holes, and message boxes that answer
// without showing anything.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/board.h"
#include "engine/level_state.h"
#include "plugin/game_data.h"
#include "games/game_load.h"
#include "platform/loader/low_memory.h"
#include "platform/window/message_box.h"

namespace fuzz_fixture {

constexpr uint32_t kMemorySize = 0x4000;
constexpr int kWidth = 10;
constexpr int kHeight = 5;
constexpr int kMaxLevels = 48;
// Offsets in the block: the record at 0; below 0x200 room for the caller's own strings and
// counts; the map, the pieces, then the level table.
constexpr uint32_t kMapOffset = 0x200;
constexpr uint32_t kPiecesOffset = 0x300;
constexpr uint32_t kLevelsOffset = 0x400;

// Map codes and piece ids, row by row: master 0x21, pieces 0x31, 0xD2 and 0x32, a light-blue
// barrier, ice under the bottom row's right half and a hole.
inline constexpr uint8_t kMap[kHeight][kWidth] = {
    {0x40, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, '!'},
    {0x42, 0x41, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x40, 0x20, 0x20, 0x20, 0x90, 0x20, 0x20, '(', 0x20, 0x20},
    {0x20, 0x20, 0x40, 0x20, 0x20, 0x12, 0x11, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x20, 0x20, 0x20, '$', '$', '$', '$', 0x20},
};
inline constexpr uint8_t kPieces[kHeight][kWidth] = {
    {0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x31, 0x31, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xD2, 0x20, 0x20, 0x20, 0x40, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x32, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
};

inline int AnswerSilently(const MsgBox&)
{
    return MsgBoxOk;
}

// Maps the block and makes its record, with `levelCount` (1..kMaxLevels) copies of the level,
// the current game at level 0 with the board sized for it; returns the block's low address.
// Aborts when no low memory is left, since no run could mean anything then.
inline uint32_t SetUpFuzzGame(int levelCount)
{
    uint32_t memory = MapLowMemory(0, kMemorySize);
    if (memory == 0)
        std::abort();
    uint8_t* base = LowMemoryPointer(memory);
    auto* record = reinterpret_cast<GameData*>(base);
    record->magic = kGameDataMagic;
    record->version = 6;
    record->levelCount = levelCount;
    std::memcpy(base + kMapOffset, kMap, sizeof kMap);
    std::memcpy(base + kPiecesOffset, kPieces, sizeof kPieces);
    auto* levels = reinterpret_cast<GameLevel*>(base + kLevelsOffset);
    for (int i = 0; i < levelCount; ++i) {
        levels[i].width = kWidth;
        levels[i].height = kHeight;
        levels[i].map.address = memory + kMapOffset;
        levels[i].pieces.address = memory + kPiecesOffset;
    }
    record->levels.address = memory + kLevelsOffset;
    gameData = record;
    levelTable = levels;
    levelGame = record;
    levelIndex = 0;
    SizeBoard(kWidth, kHeight);
    MsgBoxSetHook(AnswerSilently);
    return memory;
}

}  // namespace fuzz_fixture
