// Arbitrary score files in the indexed layout and in both earlier layouts: loaded, the level's
// stored solution performed, then stored again when it solved the level or cleared otherwise. No
// crash, and every list the file held for another level is still there afterwards.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/decode.h"
#include "fuzz/games_fixture.h"
#include "games/best_solution.h"
#include "games/player.h"
#include "games/score_file.h"
#include "platform/files/files.h"

namespace {

constexpr int kLevels = fuzz_fixture::kMaxLevels;

const char* const kFileName = "zzfuzz.tlm";
std::filesystem::path folder;

void RemoveFolder()
{
    std::filesystem::remove_all(folder);
}

// The file's content for the layout the first byte chooses: the data itself, or the data laid
// into a file of one of the earlier layouts' fixed sizes.
std::vector<uint8_t> BuildFile(int layout, const uint8_t* data, size_t size)
{
    if (layout == 0)
        return std::vector<uint8_t>(data, data + size);
    size_t fileSize = layout == 1 ? kLegacyFileSize : kLegacyOneFileSize;
    size_t counts = layout == 1 ? kLegacyCountsOffset : kLegacyOneBlockSize;
    size_t block = layout == 1 ? size_t(levelIndex) * kLegacyBlockSize : 0;
    std::vector<uint8_t> file(fileSize, 0);
    std::memcpy(file.data() + block, data, std::min(size, counts - block));
    std::memcpy(file.data() + counts, data, std::min(size, fileSize - counts));
    return file;
}

using Lists = std::vector<std::vector<uint8_t>>;

// The lists an indexed file holds where its records say, other than the current level's.
Lists ReadOtherLists(bool* indexed)
{
    Lists lists(kLevels);
    size_t size = 0;
    uint8_t* file = FileReadAll(kFileName, size_t{1} << 26, &size);
    *indexed = file && size >= sizeof(ScoreHeader) && std::memcmp(file, "\xFFTLM", 4) == 0;
    if (*indexed) {
        ScoreHeader header;
        std::memcpy(&header, file, sizeof header);
        for (int k = 0; k < kLevels; ++k) {
            const LevelScoreRecord& r = header.levelScores[k];
            uint64_t end = uint64_t(r.offset) + r.length;
            if (k != levelIndex && r.length && r.offset >= sizeof header && end <= size)
                lists[k].assign(file + r.offset, file + end);
        }
    }
    FileFreeBuffer(file);
    return lists;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when it can be: every run replaces the file, each time flushed to disk.
    std::error_code error;
    bool memoryBacked = std::filesystem::is_directory("/dev/shm", error);
    std::random_device random;
    folder = (memoryBacked ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
             ("zovaz-fuzz-score-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    std::atexit(RemoveFolder);

    uint32_t memory = fuzz_fixture::SetUpFuzzGame(kLevels);
    uint8_t* base = LowMemoryPointer(memory);
    gameData->scoreFactor = 3;
    gameData->scoreThreshold = 2000;
    std::strcpy(reinterpret_cast<char*>(base + 0x80), "zz");
    gameData->filePrefix.address = memory + 0x80;
    gameData->recordMoves.address = memory + 0xC0;  // 48 zero counts
    std::strcpy(playerName, "fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    int layout = data[0] % 3;
    gameData->levelCount = layout == 2 ? 1 : data[0] & 0x80 ? 10 : kLevels;
    levelIndex = uint8_t((data[0] >> 2) % gameData->levelCount);
    std::vector<uint8_t> file = BuildFile(layout, data + 1, size - 1);
    if (!FileReplace(kFileName, file.data(), file.size()))
        std::abort();

    FileClose(OpenScoreFile(ScoreFileRead));
    DecodeLevel(&levelTable[levelIndex], 1);
    moveEnd = 0;
    int solved = LoadBestSolution(1);
    bool indexed = false;
    Lists before = ReadOtherLists(&indexed);
    if (solved)
        SaveBestSolution();
    else
        ClearBestSolution();
    if (!indexed || !FileExists(kFileName))
        return 0;
    Lists after = ReadOtherLists(&indexed);
    for (int k = 0; k < kLevels; ++k) {
        if (!before[k].empty() && before[k] != after[k])
            std::abort();
    }
    return 0;
}
