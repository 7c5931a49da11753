#include "games/record_fixups.h"

#include <cstring>

#include "engine/error_box.h"
#include "plugin/game_data.h"
#include "games/quit.h"
#include "platform/loader/low_memory.h"

namespace {

// The games of versions 1..3 that the program can meet were written in the codes that version 4
// kept for every element they knew; the codes they could not hold (the version-6 elements and the
// invalid ones) are left as they are for the decoder to remove with its message.
constexpr std::array<uint8_t, 256> BuildLegacyCodeTable()
{
    std::array<uint8_t, 256> table{};
    for (int code = 0; code < 256; ++code) table[size_t(code)] = uint8_t(code);
    return table;
}

constexpr int kPictureCells = kDefaultTitleWidth * kDefaultTitleHeight;

// The letters as a mask; each cell becomes a standard-piece cell joined to its neighbours in the
// mask, so every letter is one piece.
constexpr const char* defaultTitleMask[kDefaultTitleHeight] = {
    "XXXX XXX X   X XXX XXXX",
    "  XX X X X   X X X   XX",
    " XX  X X XX XX XXX  XX ",
    "XX   X X  X X  X X XX  ",
    "XXXX XXX  XXX  X X XXXX",
};

constexpr bool IsLetterCell(int x, int y)
{
    return x >= 0 && x < kDefaultTitleWidth && y >= 0 && y < kDefaultTitleHeight &&
           defaultTitleMask[y][x] == 'X';
}

constexpr std::array<uint8_t, kPictureCells> BuildDefaultTitlePicture()
{
    std::array<uint8_t, kPictureCells> cells{};
    for (int y = 0; y < kDefaultTitleHeight; ++y) {
        for (int x = 0; x < kDefaultTitleWidth; ++x) {
            uint8_t code = 0x20;
            if (IsLetterCell(x, y)) {
                code = 0x40;
                if (IsLetterCell(x - 1, y)) code |= 1;
                if (IsLetterCell(x + 1, y)) code |= 2;
                if (IsLetterCell(x, y - 1)) code |= 4;
                if (IsLetterCell(x, y + 1)) code |= 8;
            }
            cells[size_t(y * kDefaultTitleWidth + x)] = code;
        }
    }
    return cells;
}

// Low memory comes in whole pages; this is a multiple of every page size in use.
constexpr uint32_t kLowMemoryGranule = 64 * 1024;

// The block the current game's record points into, and the addresses it replaced.
uint32_t copiesAddress;
uint32_t copiesSize;
GameData* fixedRecord;
int32_t fixedLevelCount;
uint32_t ownMaps[kMaxLevelCount];
uint32_t ownPicture;

// A block below 4 GiB, where a record field can point; like every allocation, a failure asks to
// retry or quit.
uint8_t* MapLowMemoryOrQuit(uint64_t size)
{
    if (size == 0) size = 1;
    uint64_t rounded = (size + kLowMemoryGranule - 1) / kLowMemoryGranule * kLowMemoryGranule;
    for (;;) {
        uint32_t address = rounded <= UINT32_MAX ? MapLowMemory(0, uint32_t(rounded)) : 0;
        if (address != 0) {
            copiesAddress = address;
            copiesSize = uint32_t(rounded);
            return LowMemoryPointer(address);
        }
        if (!AskRetryAllocation())
            EndProcess(-1);
    }
}

// Copies `count` codes converted through legacyCodeTable to `target` and points `field` there.
void ConvertInto(Ptr32<const uint8_t>* field, uint8_t* target, size_t count)
{
    const uint8_t* source = field->get();
    for (size_t i = 0; i < count; ++i) target[i] = legacyCodeTable[source[i]];
    field->set(target);
}

void ConvertLegacyRecord(GameData* record)
{
    GameLevel* levels = record->levels.get();
    size_t pictureCells = size_t(record->titlePicWidth) * record->titlePicHeight;
    uint64_t total = record->titlePicture ? pictureCells : 0;
    for (int32_t i = 0; i < record->levelCount; ++i)
        total += size_t(levels[i].width) * levels[i].height;
    uint8_t* block = MapLowMemoryOrQuit(total);
    for (int32_t i = 0; i < record->levelCount; ++i) {
        size_t cells = size_t(levels[i].width) * levels[i].height;
        ConvertInto(&levels[i].map, block, cells);
        block += cells;
    }
    if (record->titlePicture) ConvertInto(&record->titlePicture, block, pictureCells);
}

// The default picture is read with the record's own width and height; cells past its 115 are
// empty, so a record that gives a larger picture never reads beyond the block.
void GiveDefaultTitlePicture(GameData* record)
{
    size_t cells = size_t(record->titlePicWidth) * record->titlePicHeight;
    if (cells < size_t(kPictureCells)) cells = kPictureCells;
    uint8_t* block = MapLowMemoryOrQuit(cells);
    std::memset(block, 0x20, cells);
    std::memcpy(block, defaultTitlePicture.data(), defaultTitlePicture.size());
    record->titlePicture.set(block);
}

}  // namespace

const std::array<uint8_t, 256> legacyCodeTable = BuildLegacyCodeTable();
const std::array<uint8_t, kPictureCells> defaultTitlePicture = BuildDefaultTitlePicture();

void ApplyRecordFixups(GameData* record)
{
    fixedRecord = record;
    fixedLevelCount = record->levelCount;
    ownPicture = record->titlePicture.address;
    for (int32_t i = 0; i < record->levelCount; ++i) ownMaps[i] = record->levels.get()[i].map.address;
    if (record->version >= 4) {
        if (!record->titlePicture) GiveDefaultTitlePicture(record);
        return;
    }
    ConvertLegacyRecord(record);
}

void UndoRecordFixups()
{
    if (fixedRecord != nullptr) {
        fixedRecord->titlePicture.address = ownPicture;
        for (int32_t i = 0; i < fixedLevelCount; ++i)
            fixedRecord->levels.get()[i].map.address = ownMaps[i];
        fixedRecord = nullptr;
    }
    if (copiesAddress != 0) UnmapLowMemory(copiesAddress, copiesSize);
    copiesAddress = 0;
    copiesSize = 0;
}
