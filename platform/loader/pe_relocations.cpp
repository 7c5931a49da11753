/*
 * Turns a base-relocation directory into a list of checked image offsets, then adds a delta to the
 * 32-bit value at each offset. PeCollectFixups walks the directory block by block. Each block is
 * an 8-byte header (page, block size) followed by 16-bit entries whose top four bits give the type
 * and low twelve bits the offset within the page. PeApplyFixups bounds-checks nothing itself and
 * relies on the offsets PeCollectFixups produced.
 */
#include "platform/loader/pe_relocations.h"

#include <cstring>

#include "platform/loader/pe_format.h"

namespace {

constexpr uint16_t kRelocAbsolute = 0;
constexpr uint16_t kRelocHighLow = 3;
constexpr uint64_t kBlockHeaderSize = 8;

}  // namespace

bool PeCollectFixups(const uint8_t* directory, size_t size, uint32_t imageSize,
                     std::vector<uint32_t>* fixups)
{
    fixups->clear();
    uint64_t at = 0;
    // Each block takes at least its 8-byte header, so the loop ends within size / 8 rounds.
    while (at < size) {
        uint32_t page = 0, blockSize = 0;
        if (!PeRead32(directory, size, at, &page) || !PeRead32(directory, size, at + 4, &blockSize))
            return false;
        // An odd size would leave half an entry, and a size under 8 would never move `at` forward.
        if (blockSize < kBlockHeaderSize || blockSize % 2 != 0) return false;
        if (!PeRangeFits(at, blockSize, size)) return false;
        for (uint64_t e = at + kBlockHeaderSize; e < at + blockSize; e += 2) {
            uint16_t entry = 0;
            PeRead16(directory, size, e, &entry);
            uint16_t type = entry >> 12;
            if (type == kRelocAbsolute) continue;
            if (type != kRelocHighLow) return false;
            // Example: page 0x2000 and entry 0x3A10 give type 3 and target 0x2A10. The sum is
            // taken in 64 bits, so a page near 2^32 cannot wrap into range.
            uint64_t target = uint64_t{page} + (entry & 0xFFF);
            if (!PeRangeFits(target, 4, imageSize)) return false;
            fixups->push_back(uint32_t(target));
        }
        at += blockSize;
    }
    return true;
}

void PeApplyFixups(uint8_t* image, const std::vector<uint32_t>& fixups, uint32_t delta)
{
    for (uint32_t offset : fixups) {
        uint32_t value = 0;
        std::memcpy(&value, image + offset, 4);
        value += delta;
        std::memcpy(image + offset, &value, 4);
    }
}
