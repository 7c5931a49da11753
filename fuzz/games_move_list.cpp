// Arbitrary stored moves in each of the three layouts, performed on a level that holds pieces,
// ids above 199, a barrier, ice and holes: no crash, no read outside the data, and the list the
// engine recorded encodes within its bound.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/decode.h"
#include "fuzz/games_fixture.h"
#include "games/move_list_layouts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_fixture::SetUpFuzzGame(1);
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
