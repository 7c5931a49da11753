// Writing the level's block and counts into a score file of the earlier edition's layout. The
// file keeps its layout and size byte for byte; the changed content replaces it whole.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/move_list_layouts.h"
#include "games/score_file.h"
#include "platform/files/files.h"
#include "texts/texts.h"

namespace {

// A file of the earlier layout that a foreign program grew far beyond its fixed size is left as
// it is rather than read into memory.
constexpr size_t kMaxLegacyFileSize = size_t{16} << 20;

bool IsOneLevelGame()
{
    return gameData->levelCount == 1;
}

int32_t BlockSize()
{
    return IsOneLevelGame() ? kLegacyOneBlockSize : kLegacyBlockSize;
}

int64_t BlockOffset()
{
    return IsOneLevelGame() ? 0 : int64_t(levelIndex) * kLegacyBlockSize;
}

int64_t CountsOffset()
{
    return IsOneLevelGame() ? kLegacyOneBlockSize : kLegacyCountsOffset + 2 * int64_t(levelIndex);
}

// Reads the open file, lets `change` edit the level's block and counts in memory and replaces
// the file with the result. False when the file is unchanged.
bool RewriteLevel(FileHandle* file, void (*change)(uint8_t* block, uint8_t* counts))
{
    size_t size = 0;
    uint8_t* content = ReadOpenFile(file, kMaxLegacyFileSize, &size);
    if (!content)
        return false;
    int64_t countsEnd = CountsOffset() + (IsOneLevelGame() ? 4 : 2);
    bool fits = uint64_t(BlockOffset() + BlockSize()) <= size && uint64_t(countsEnd) <= size;
    bool written = false;
    if (fits) {
        change(content + BlockOffset(), content + CountsOffset());
        written = FileReplaceOpen(file, content, size);
    }
    std::free(content);
    return written;
}

void StoreCurrentList(uint8_t* block, uint8_t* counts)
{
    EncodeMoveListLegacy(block, size_t(BlockSize()));
    const LevelScoreRecord& record = scoreHeader.levelScores[levelIndex];
    WriteBigEndian16(counts, record.moves);
    if (IsOneLevelGame())
        WriteBigEndian16(counts + 2, record.steps);
}

void ZeroLevel(uint8_t* block, uint8_t* counts)
{
    std::memset(block, 0, size_t(BlockSize()));
    WriteBigEndian16(counts, 0);
}

}  // namespace

int WriteLegacySolution(FileHandle* file)
{
    int32_t blockSize = BlockSize();
    if (GetLegacyEncodedLength() > blockSize) {
        char text[256];
        std::snprintf(text, sizeof text, edition->messages.legacyLimit, int(blockSize));
        ShowError(text);
        return 1;
    }
    return RewriteLevel(file, StoreCurrentList) ? 1 : 0;
}

int ClearLegacySolution(FileHandle* file)
{
    return RewriteLevel(file, ZeroLevel) ? 1 : 0;
}
