#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/records.h"
#include "platform/files/files.h"
#include "platform/loader/library.h"
#include "texts/texts.h"

namespace {

// No plug-in file the loader accepts is larger.
constexpr int64_t kMaxPluginFileSize = int64_t(128) << 20;

// The whole file behind `file` from its start, or null when it cannot be read or is too large.
uint8_t* ReadWholePluginFile(FileHandle* file, int64_t* size)
{
    *size = file ? FileSize(file) : -1;
    if (*size <= 0 || *size > kMaxPluginFileSize || FileSeek(file, 0, FileSeekSet) != 0) return nullptr;
    uint8_t* bytes = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size_t(*size)));
    if (FileRead(file, bytes, size_t(*size)) == *size) return bytes;
    std::free(bytes);
    return nullptr;
}

// The current game's file as the loader read it, taken before the library goes: a write-back goes
// only into that file, byte for byte, never into another one put in its place since, even while
// the plug-in's own code ran during the load.
struct LoadedFile {
    uint8_t* bytes;
    size_t size;
};

LoadedFile CopyLoadedFile()
{
    size_t size = 0;
    const uint8_t* bytes = LibFileBytes(gameModule, &size);
    if (bytes == nullptr || size == 0) return {nullptr, 0};
    auto* copy = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size));
    std::memcpy(copy, bytes, size);
    return {copy, size};
}

bool IsLoadedFile(const LoadedFile& loaded, const uint8_t* bytes, int64_t size)
{
    return loaded.bytes != nullptr && uint64_t(size) == loaded.size &&
           std::memcmp(bytes, loaded.bytes, loaded.size) == 0;
}

// Where the table lies in the loaded image, and a copy of it taken before the library goes.
struct RecordTable {
    int sectionIndex;
    uint32_t offsetInSection;
    uint32_t size;  // bytes
    uint16_t counts[kMaxLevelCount];
};

bool FindRecordTable(RecordTable* table)
{
    uint32_t address = gameData->recordMoves.address;
    if (!LibFindSection(gameModule, address, &table->sectionIndex, &table->offsetInSection))
        return false;
    table->size = uint32_t(gameData->levelCount) * sizeof(uint16_t);
    std::memcpy(table->counts, gameData->recordMoves.get(), table->size);
    return true;
}

void ReleaseGameModule()
{
    LibRelease(gameModule);
    gameModule = nullptr;
}

// Patches the table into the file's bytes and replaces the file with them in one step, so a
// failure midway leaves the old file whole. The table must lie inside its section's raw data:
// past it the section is zero-filled in memory only, and the bytes there belong to something else.
bool PatchRecordTable(FileHandle* file, uint8_t* bytes, size_t size, const RecordTable& table)
{
    uint32_t rawOffset = 0;
    uint32_t rawSize = 0;
    if (!PeSectionFileOffset(bytes, size, table.sectionIndex, &rawOffset, &rawSize)) return false;
    if (uint64_t(table.offsetInSection) + table.size > rawSize) return false;
    std::memcpy(bytes + rawOffset + table.offsetInSection, table.counts, table.size);
    return FileReplaceOpen(file, bytes, size);
}

bool WriteRecordTable(const char* fileName, const RecordTable& table, const LoadedFile& loaded)
{
    FileHandle* file = FileOpen(fileName, FileAccessReadWrite, FileOpenExisting, FileShareNone);
    if (file == nullptr) return false;
    int64_t size = 0;
    uint8_t* bytes = ReadWholePluginFile(file, &size);
    bool written = bytes != nullptr && IsLoadedFile(loaded, bytes, size) &&
                   PatchRecordTable(file, bytes, size_t(size), table);
    std::free(bytes);
    FileClose(file);
    return written;
}

}  // namespace

void SaveRecordsAndUnloadGame()
{
    if (!recordsDirty) {
        ReleaseGameModule();
        return;
    }
    recordsDirty = 0;
    RecordTable table{};
    bool found = FindRecordTable(&table);
    LoadedFile loaded = found ? CopyLoadedFile() : LoadedFile{nullptr, 0};
    ReleaseGameModule();
    bool written = found && WriteRecordTable(currentGame->fileName, table, loaded);
    std::free(loaded.bytes);
    if (!written) ShowError(edition->messages.recordsSaveFailed);
}
