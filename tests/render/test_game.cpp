/*
 * Builds game records for drawing tests inside a 64 KiB arena mapped below 4 GiB, as a plug-in's
 * record would be, by handing out 8-byte-aligned pieces in order. MakeTestGame zeroes and reuses
 * the arena on each later call, so any record returned earlier is overwritten. SetBoardFromRows
 * sizes the shared board and writes all four layers from text rows.
 */
#include "test_game.h"

#include <cstring>
#include <stdexcept>

#include "engine/board.h"
#include "plugin/game_data.h"
#include "platform/loader/low_memory.h"

namespace {

constexpr uint32_t arenaSize = 1 << 16;
// arena is the arena's low address, 0 until it is first mapped; used is the offset of the next
// free byte in it.
uint32_t arena;
uint32_t used;

uint8_t* TakeLow(size_t size)
{
    // The arena is mapped lazily on first use. Failure throws, as does a request that would pass
    // its end.
    if (!arena && !(arena = MapLowMemory(0, arenaSize)))
        throw std::runtime_error("no memory below 4 GiB");
    // Rounds up to a multiple of 8, so 13 becomes 16.
    used = (used + 7) & ~7u;
    if (used + size > arenaSize)
        throw std::runtime_error("test game too large");
    uint8_t* p = LowMemoryPointer(arena + used);
    used += uint32_t(size);
    return p;
}

const char* CopyLow(const std::string& text)
{
    // One byte more than the text, for the terminating zero that memcpy copies along.
    char* p = reinterpret_cast<char*>(TakeLow(text.size() + 1));
    memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

uint8_t ParseHex(const std::string& row, size_t column)
{
    // Column c reads characters 2c and 2c+1 as a hex byte, so column 3 reads characters 6 and 7.
    // stoi throws when they are not hex.
    return uint8_t(std::stoi(row.substr(2 * column, 2), nullptr, 16));
}

}  // namespace

const GameData* MakeTestGame(const std::vector<std::string>& levelNames)
{
    // Zeroing the used arena means fields MakeTestGame leaves unset read as zero, not as the
    // previous game's values. On the first call no arena exists yet, so this is skipped.
    if (arena)
        memset(LowMemoryPointer(arena), 0, arenaSize);
    used = 0;
    auto* game = reinterpret_cast<GameData*>(TakeLow(sizeof(GameData)));
    auto* levels = reinterpret_cast<GameLevel*>(TakeLow(sizeof(GameLevel) * levelNames.size()));
    game->magic = kGameDataMagic;
    game->version = kLastGameDataVersion;
    game->title.set(CopyLow("TESTGAME"));
    game->filePrefix.set(CopyLow("TG"));
    game->levelCount = int32_t(levelNames.size());
    game->levels.set(levels);
    for (size_t i = 0; i < levelNames.size(); ++i)
        levels[i].name.set(CopyLow(levelNames[i]));
    return game;
}

void SetBoardFromRows(const std::vector<std::string>& elements,
                      const std::vector<std::string>& pieces,
                      const std::vector<std::string>& floors)
{
    int height = int(elements.size());
    // Width is half the first row's length, so "0A0B0C" gives three cells.
    int width = height ? int(elements[0].size() / 2) : 0;
    SizeBoard(uint8_t(width), uint8_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int i = x + y * width;
            elementLayer[i] = ParseHex(elements[y], x);
            pieceLayer[i] = ParseHex(pieces[y], x);
            char f = floors[y][x];
            // '.' stands for FloorPlain. Any other character is stored as its own code, like the
            // '!' to '*' floors of the drawing tests.
            floorLayer[i] = f == '.' ? FloorPlain : uint8_t(f);
            markLayer[i] = MarkUntouched;
        }
}
