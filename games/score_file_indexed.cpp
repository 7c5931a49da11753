// Storing and removing a list in a score file of the indexed layout. The new content is built in
// memory from the lists the file really holds and replaces the file whole, so a crash or a full
// disk leaves the old file, and lists that lie where the records say survive even when the file
// has gaps, stray bytes or records that point past its end.

#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "games/score_file.h"
#include "platform/files/files.h"

namespace {

// Far more than 48 lists of the longest move list the engine can record.
constexpr size_t kMaxScoreFileSize = size_t{64} << 20;

bool HoldsList(const LevelScoreRecord& record, size_t fileSize)
{
    uint64_t end = uint64_t(record.offset) + record.length;
    return record.length != 0 && record.offset >= uint32_t(kScoreHeaderSize) && end <= fileSize;
}

// Indices of the records other than `skip`, in the order their lists lie in the file.
int OrderByOffset(int skip, int order[kScoreSlots])
{
    int count = 0;
    for (int k = 0; k < kScoreSlots; ++k) {
        if (k == skip)
            continue;
        int at = count++;
        uint32_t offset = scoreHeader.levelScores[k].offset;
        while (at > 0 && scoreHeader.levelScores[order[at - 1]].offset > offset) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = k;
    }
    return count;
}

}  // namespace

int WriteIndexedSolution(FileHandle* file)
{
    size_t oldSize = 0;
    uint8_t* old = ReadOpenFile(file, kMaxScoreFileSize, &oldSize);
    if (!old)
        return 0;
    LevelScoreRecord& current = scoreHeader.levelScores[levelIndex];
    size_t listSize = current.moves != 0 && movePosition > 0 ? size_t(movePosition) : 0;
    size_t capacity = oldSize + kScoreHeaderSize + listSize;
    if (capacity > kMaxScoreFileSize) {
        std::free(old);
        return 0;
    }
    uint8_t* content = static_cast<uint8_t*>(ReallocOrQuit(nullptr, capacity));
    size_t size = kScoreHeaderSize;
    ScoreHeader header = scoreHeader;

    int order[kScoreSlots];
    int count = OrderByOffset(levelIndex, order);
    for (int i = 0; i < count; ++i) {
        LevelScoreRecord& record = header.levelScores[order[i]];
        if (!HoldsList(record, oldSize)) {
            // A list the file does not hold cannot be kept; a record pointing at it would read
            // whatever comes to lie there.
            record.offset = 0;
            record.length = 0;
            continue;
        }
        std::memcpy(content + size, old + record.offset, record.length);
        record.offset = uint32_t(size);
        size += record.length;
    }
    LevelScoreRecord& stored = header.levelScores[levelIndex];
    stored.offset = listSize ? uint32_t(size) : 0;
    stored.length = uint32_t(listSize);
    if (listSize)
        std::memcpy(content + size, moveList, listSize);
    size += listSize;
    std::memcpy(content, &header, kScoreHeaderSize);

    bool written = FileReplaceOpen(file, content, size);
    if (written)
        scoreHeader = header;
    std::free(content);
    std::free(old);
    return written ? 1 : 0;
}
