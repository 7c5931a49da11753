// Arbitrary stored moves in each of the three layouts, performed on a level that holds pieces,
// ids above 199, a barrier, ice and holes: no crash, no read outside the data, and the list the
// engine recorded encodes within its bound.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "games/game_data.h"
#include "games/game_load.h"
#include "games/move_list_layouts.h"
#include "platform/loader/low_memory.h"
#include "platform/window/message_box.h"

namespace {

constexpr uint32_t kMemorySize = 0x4000;
constexpr int kWidth = 10;
constexpr int kHeight = 5;

// Map codes and piece ids, row by row: master 0x21, pieces 0x31, 0xD2 and 0x32, a light-blue
// barrier, ice under the bottom row's right half and a hole.
const uint8_t fuzzMap[kHeight][kWidth] = {
    {0x40, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, '!'},
    {0x42, 0x41, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x40, 0x20, 0x20, 0x20, 0x90, 0x20, 0x20, '(', 0x20, 0x20},
    {0x20, 0x20, 0x40, 0x20, 0x20, 0x12, 0x11, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x20, 0x20, 0x20, '$', '$', '$', '$', 0x20},
};
const uint8_t fuzzPieces[kHeight][kWidth] = {
    {0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x31, 0x31, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xD2, 0x20, 0x20, 0x20, 0x40, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x32, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
};

int AnswerSilently(const char*, const char*, MsgBoxKind)
{
    return MsgBoxOk;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    uint32_t memory = MapLowMemory(0, kMemorySize);
    if (memory == 0)
        std::abort();
    uint8_t* base = LowMemoryPointer(memory);
    auto* record = reinterpret_cast<GameData*>(base);
    record->magic = kGameDataMagic;
    record->version = 6;
    record->levelCount = 1;
    auto* level = reinterpret_cast<GameLevel*>(base + 0x100);
    level->width = kWidth;
    level->height = kHeight;
    std::memcpy(base + 0x200, fuzzMap, sizeof fuzzMap);
    std::memcpy(base + 0x300, fuzzPieces, sizeof fuzzPieces);
    level->map.address = memory + 0x200;
    level->pieces.address = memory + 0x300;
    record->levels.address = memory + 0x100;
    gameData = record;
    levelTable = level;
    levelGame = record;
    levelIndex = 0;
    SizeBoard(kWidth, kHeight);
    MsgBoxSetHook(AnswerSilently);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    DecodeLevel(levelTable, 1);
    moveEnd = 0;
    int layout = data[0] % 3;
    int quiet = (data[0] >> 2) & 1;
    // The data lives in a block of its own size so that a read past its end is seen.
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size - 1 ? size - 1 : 1));
    std::memcpy(copy, data + 1, size - 1);
    ApplyMoveList(copy, size - 1, "fuzz", layout, quiet);
    std::free(copy);

    size_t capacity = size_t(GetLegacyEncodedLength());
    if (capacity < size_t(movePosition))
        std::abort();
    uint8_t* encoded = static_cast<uint8_t*>(std::malloc(capacity + 1));
    EncodeMoveListLegacy(encoded, capacity + 1);
    DecodeLevel(levelTable, 1);
    ApplyMoveList(encoded, capacity, "fuzz", Legacy, 1);
    std::free(encoded);
    return 0;
}
