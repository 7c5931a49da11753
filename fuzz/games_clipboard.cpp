// Arbitrary clipboard text pasted on a level that holds pieces, ids above 199, a barrier, ice and
// holes; the moves it made copied back as text from the level start, which pasted on the level
// afresh records the same list.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "games/game_data.h"
#include "games/game_load.h"
#include "engine/history.h"
#include "games/clipboard_moves.h"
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
    DecodeLevel(levelTable, 1);
    moveEnd = 0;
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    std::memcpy(copy, data, size);
    ApplyMoveList(copy, size, "clipboard", Text, 0);
    std::free(copy);
    moveEnd = movePosition;
    int32_t recorded = movePosition;
    uint8_t* list = static_cast<uint8_t*>(std::malloc(size_t(recorded) + 1));
    std::memcpy(list, moveList, size_t(recorded));

    SeekMoveList(0);
    size_t textSize = 0;
    char* text = BuildMovesText(&textSize);
    if (recorded > 0 && (!text || movePosition != 0 || moveEnd != recorded))
        std::abort();
    if (text) {
        DecodeLevel(levelTable, 1);
        ApplyMoveList(reinterpret_cast<const uint8_t*>(text), textSize, "clipboard", Text, 0);
        if (movePosition != recorded || std::memcmp(moveList, list, size_t(recorded)) != 0)
            std::abort();
        std::free(text);
    }
    std::free(list);
    return 0;
}
