// Arbitrary clipboard text pasted on a level that holds pieces, ids above 199, a barrier, ice and
// holes; the moves it made copied back as text from the level start, which pasted on the level
// afresh records the same list.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/decode.h"
#include "engine/history.h"
#include "fuzz/games_fixture.h"
#include "games/clipboard_moves.h"
#include "games/move_list_layouts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_fixture::SetUpFuzzGame(1);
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
