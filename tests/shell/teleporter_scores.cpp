/*
 * Builds score files for the teleporter tests. WriteScoreFile writes a mark and a fixed header of
 * 48 level slots, then appends each solution's move bytes and points that level's slot at them.
 * PartSolutions pairs each teleporter part's level with a one-step list, giving the last part the
 * caller's list. AllParts supplies every part index to it.
 */
#include "teleporter_scores.h"

#include <fstream>

#include "shell/teleporter.h"

const MoveBytes kStepRight = {0x21, 1, 0xFE};
const MoveBytes kStepOffTheBoard = {0x21, 0, 0xFE};

namespace {

constexpr uint32_t kIndexedMark = 0x4D4C54FF;
constexpr size_t kLevelSlots = 48;
constexpr size_t kHeaderSize = 4 + 12 * kLevelSlots;

void PutLittle(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

uint16_t CountSteps(const MoveBytes& list)
{
    uint16_t steps = 0;
    // Only bytes 0 to 3 count as steps, so kStepRight {0x21, 1, 0xFE} counts 1.
    for (uint8_t b : list) steps += b <= 3;
    return steps;
}

}  // namespace

void WriteScoreFile(const std::string& name, const std::vector<StoredSolution>& solutions)
{
    std::vector<uint8_t> bytes(kHeaderSize);
    PutLittle(bytes, 0, kIndexedMark, 4);
    for (const StoredSolution& s : solutions) {
        size_t at = 4 + 12 * size_t(s.level);
        PutLittle(bytes, at, 1, 2);
        PutLittle(bytes, at + 2, CountSteps(s.list), 2);
        // The offset is the file's size before the append, so the first list starts at byte 580.
        PutLittle(bytes, at + 4, uint32_t(bytes.size()), 4);
        PutLittle(bytes, at + 8, uint32_t(s.list.size()), 4);
        bytes.insert(bytes.end(), s.list.begin(), s.list.end());
    }
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<StoredSolution> PartSolutions(const std::vector<int>& parts, const MoveBytes& level32)
{
    std::vector<StoredSolution> solutions;
    for (int part : parts) {
        bool last = part == teleporterPartCount - 1;
        solutions.push_back({partLevels[part], last ? level32 : kStepRight});
    }
    return solutions;
}

std::vector<int> AllParts()
{
    std::vector<int> parts;
    for (int part = 0; part < teleporterPartCount; ++part) parts.push_back(part);
    return parts;
}
