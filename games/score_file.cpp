/*
 * Loads the current player's score file into scoreHeader and recomputes totalScore and solvedCount
 * from it. OpenScoreFile builds the name, then deletes the file, opens it, or in update mode
 * creates an indexed file with a zeroed header. An existing file whose first four bytes hold
 * kScoreFileMagic is taken as the indexed header. Otherwise the game's level count and the file
 * size select one of the two earlier fixed layouts. For the 48-level layout, steps are recounted
 * from each block by CountLegacySteps and moves come from big-endian counts. ReadOpenFile loads a
 * whole open file for the writers.
 */
#include "games/score_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/player.h"
#include "platform/files/files.h"

int32_t totalScore;
uint8_t solvedCount;

namespace {

constexpr size_t kScoreFileNameSize = 260;

bool ReadAt(FileHandle* file, int64_t offset, void* buffer, size_t size)
{
    // Comparing the seek result with the offset makes a failed seek count as failure, and a short
    // read fails too.
    return FileSeek(file, offset, FileSeekSet) == offset &&
           FileRead(file, buffer, size) == int64_t(size);
}

FileHandle* CreateIndexedFile(const char* name)
{
    FileHandle* file = FileOpen(name, FileAccessReadWrite, FileCreateNew, FileShareRead);
    if (!file)
        return nullptr;
    // A new file holds no solutions, so the totals stay at the zeros OpenScoreFile set, and no
    // count is run.
    std::memset(&scoreHeader, 0, sizeof scoreHeader);
    scoreHeader.magic = kScoreFileMagic;
    FileWrite(file, &scoreHeader, sizeof scoreHeader);
    return file;
}

// The header of a 48-level file of the earlier layout: only levels whose block ends in the
// solved mark count as solved.
bool LoadLegacyLevels(FileHandle* file)
{
    uint8_t block[kLegacyBlockSize];
    // Blocks lie end to end from offset 0, so level 3 (k = 3) starts at 6000.
    for (int k = 0; k < kScoreSlots; ++k) {
        if (!ReadAt(file, int64_t(k) * kLegacyBlockSize, block, sizeof block))
            return false;
        scoreHeader.levelScores[k].steps = CountLegacySteps(block, sizeof block);
    }
    uint8_t counts[2 * kScoreSlots];
    if (!ReadAt(file, kLegacyCountsOffset, counts, sizeof counts))
        return false;
    for (int k = 0; k < kScoreSlots; ++k) {
        // A block without the solved mark has 0 steps, and its moves stay 0 from the earlier
        // memset, so the level counts as unsolved.
        if (scoreHeader.levelScores[k].steps != 0)
            scoreHeader.levelScores[k].moves = ReadBigEndian16(&counts[2 * k]);
    }
    return true;
}

bool LoadLegacyOneLevel(FileHandle* file)
{
    uint8_t counts[4];
    // The counts directly follow the single block: moves at 32000–32001, steps at 32002–32003.
    if (!ReadAt(file, kLegacyOneBlockSize, counts, sizeof counts))
        return false;
    scoreHeader.levelScores[0].moves = ReadBigEndian16(&counts[0]);
    scoreHeader.levelScores[0].steps = ReadBigEndian16(&counts[2]);
    return true;
}

// Fills scoreHeader from a file without the mark; false when it fits neither earlier layout.
bool LoadLegacyHeader(FileHandle* file)
{
    int64_t size = FileSize(file);
    int32_t levels = gameData->levelCount;
    // Files larger than the fixed size are accepted. Any other level count never matches an
    // earlier layout.
    bool many = levels == kScoreSlots && size >= kLegacyFileSize;
    bool one = levels == 1 && size >= kLegacyOneFileSize;
    if (!many && !one)
        return false;
    // Offsets, lengths and the magic stay 0, so the header never claims stored lists.
    std::memset(&scoreHeader, 0, sizeof scoreHeader);
    return many ? LoadLegacyLevels(file) : LoadLegacyOneLevel(file);
}

void CountSolvedLevels()
{
    int32_t levels = gameData->levelCount;
    // Only levels below both the game's level count and the 48 slots are counted.
    for (int k = 0; k < levels && k < kScoreSlots; ++k) {
        uint16_t moves = scoreHeader.levelScores[k].moves;
        if (moves == 0)
            continue;
        ++solvedCount;
        AddLevelScore(&totalScore, moves);
    }
}

}  // namespace

bool FormatScoreFileName(char* name, size_t size)
{
    int length = std::snprintf(name, size, "%s%s.tlm", gameData->filePrefix.get(), playerName);
    return length > 0 && size_t(length) < size;
}

uint16_t CountLegacySteps(const uint8_t* block, size_t size)
{
    uint16_t steps = 0;
    for (size_t i = 0; i < size; ++i) {
        // Example: 2, MoveBarrierClick, a, b, 4, MoveSolved gives 2. The click and its two bytes
        // are passed over whatever they hold.
        uint8_t b = block[i];
        if (b == MoveSolved)
            return steps;
        if (b == MoveBarrierClick)
            i += 2;
        else if (b >= 1 && b <= 4)
            ++steps;
    }
    // Reached only when no solved mark occurs, so any steps counted are discarded.
    return 0;
}

FileHandle* OpenScoreFile(int mode)
{
    // Zeroed before anything else, so delete and every failure leave both at 0.
    totalScore = 0;
    solvedCount = 0;
    char name[kScoreFileNameSize];
    if (!FormatScoreFileName(name, sizeof name))
        return nullptr;
    if (mode == ScoreFileDelete) {
        FileDelete(name);
        return nullptr;
    }
    FileAccess access = mode == ScoreFileRead ? FileAccessRead : FileAccessReadWrite;
    FileHandle* file = FileOpen(name, access, FileOpenExisting, FileShareRead);
    if (!file) {
        // Read mode never creates a file.
        if (mode != ScoreFileUpdate)
            return nullptr;
        return CreateIndexedFile(name);
    }
    ScoreHeader read;
    // A file shorter than the 580-byte header is refused.
    if (!ReadAt(file, 0, &read, sizeof read)) {
        FileClose(file);
        return nullptr;
    }
    if (read.magic == kScoreFileMagic) {
        scoreHeader = read;
    } else if (!LoadLegacyHeader(file)) {
        FileClose(file);
        return nullptr;
    }
    CountSolvedLevels();
    return file;
}

uint8_t* ReadOpenFile(FileHandle* file, size_t maxSize, size_t* size)
{
    int64_t length = FileSize(file);
    // A negative size reports a failure, and a size over the limit is refused before anything is
    // allocated.
    if (length < 0 || uint64_t(length) > maxSize)
        return nullptr;
    // The spare byte keeps the request non-zero for an empty file, whose read is skipped and whose
    // size comes back 0.
    uint8_t* bytes = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size_t(length) + 1));
    if (length > 0 && !ReadAt(file, 0, bytes, size_t(length))) {
        std::free(bytes);
        return nullptr;
    }
    *size = size_t(length);
    return bytes;
}

int AnyScoreRecordHeld()
{
    for (const LevelScoreRecord& record : scoreHeader.levelScores) {
        // Looks at all 48 slots, including those beyond the game's level count.
        if (record.moves != 0 || record.length != 0)
            return 1;
    }
    return 0;
}
