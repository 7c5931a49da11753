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

bool WriteRecordTable(const char* fileName, const RecordTable& table)
{
    FileHandle* file = FileOpen(fileName, FileAccessReadWrite, FileOpenExisting, FileShareNone);
    if (file == nullptr) return false;
    int64_t size = FileSize(file);
    bool written = false;
    if (size > 0 && size <= kMaxPluginFileSize) {
        uint8_t* bytes = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size_t(size)));
        if (FileRead(file, bytes, size_t(size)) == size)
            written = PatchRecordTable(file, bytes, size_t(size), table);
        std::free(bytes);
    }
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
    ReleaseGameModule();
    if (!found || !WriteRecordTable(currentGame->fileName, table))
        ShowError(edition->messages.recordsSaveFailed);
}
