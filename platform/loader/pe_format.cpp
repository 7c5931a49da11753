/*
 * Checks a PE32 x86 DLL file and extracts the layout the loader maps. PeParseLayout chains four
 * checks that must run in this order. LocatePeHeaders finds the headers through the DOS header's
 * offset, and ReadFileHeader checks the machine and the DLL flags. ReadOptionalHeader reads the
 * base, sizes and entry point and then calls ReadDirectories, which needs the image size just
 * read. ReadSections bounds each section against both the image and the file, and every read goes
 * through PeRead16 or PeRead32, which fail instead of running past the buffer.
 */
#include "platform/loader/pe_format.h"

#include "platform/loader/library.h"

namespace {

constexpr uint16_t kMachineI386 = 0x14C;
constexpr uint16_t kOptionalMagicPe32 = 0x10B;
constexpr uint16_t kFileRelocsStripped = 0x0001;
constexpr uint16_t kFileExecutable = 0x0002;
constexpr uint16_t kFileDll = 0x2000;
constexpr uint64_t kFileHeaderSize = 20;
constexpr uint64_t kOptionalFixedSize = 96;  // PE32 optional header before its data directories
constexpr uint64_t kSectionHeaderSize = 40;
constexpr int kMaxSections = 96;

// Offsets found by LocatePeHeaders; once it returns true, sectionCount is at most 96 and the whole
// table lies inside the buffer.
struct PeHeaders {
    uint64_t fileHeader;      // offset of the file header, after the PE signature
    uint64_t optionalHeader;  // offset of the optional header
    uint16_t optionalSize;
    uint64_t sectionTable;
    int sectionCount;
};

bool LocatePeHeaders(const uint8_t* data, size_t size, PeHeaders* headers)
{
    uint16_t mz = 0;
    uint32_t lfanew = 0, signature = 0;
    if (!PeRead16(data, size, 0, &mz) || mz != 0x5A4D) return false;
    if (!PeRead32(data, size, 0x3C, &lfanew)) return false;
    // The value at 0x3C points at the PE signature; the 64-bit sums built from it cannot wrap,
    // whatever the file holds.
    if (!PeRead32(data, size, lfanew, &signature) || signature != 0x00004550) return false;
    headers->fileHeader = uint64_t{lfanew} + 4;
    uint16_t sections = 0;
    if (!PeRead16(data, size, headers->fileHeader + 2, &sections)) return false;
    if (!PeRead16(data, size, headers->fileHeader + 16, &headers->optionalSize)) return false;
    headers->optionalHeader = headers->fileHeader + kFileHeaderSize;
    headers->sectionTable = headers->optionalHeader + headers->optionalSize;
    headers->sectionCount = sections;
    // With at most 96 sections the table spans at most 3840 bytes.
    if (sections > kMaxSections) return false;
    return PeRangeFits(headers->sectionTable, sections * kSectionHeaderSize, size);
}

bool ReadFileHeader(const uint8_t* file, size_t size, const PeHeaders& h, PeLayout* layout)
{
    uint16_t machine = 0, characteristics = 0;
    if (!PeRead16(file, size, h.fileHeader, &machine) || machine != kMachineI386) return false;
    if (!PeRead16(file, size, h.fileHeader + 18, &characteristics)) return false;
    // Both flags must be set; a file lacking either is refused.
    if ((characteristics & (kFileDll | kFileExecutable)) != (kFileDll | kFileExecutable))
        return false;
    layout->relocsStripped = (characteristics & kFileRelocsStripped) != 0;
    // A file with no sections is refused.
    return h.sectionCount > 0;
}

bool ReadDirectories(const uint8_t* file, size_t size, const PeHeaders& h, PeLayout* layout)
{
    uint32_t count = 0;
    // Offset 92 of the PE32 optional header holds the number of directory entries.
    if (!PeRead32(file, size, h.optionalHeader + 92, &count)) return false;
    if (count > PeDirCount) count = PeDirCount;  // entries past the known ones mean nothing
    // The header must hold every entry it claims: 16 entries need 96 + 128 = 224 bytes.
    if (h.optionalSize < kOptionalFixedSize + 8 * uint64_t{count}) return false;
    // Entries the file does not give read as absent.
    for (int i = 0; i < PeDirCount; ++i) layout->dirs[i] = PeDirectory{0, 0};
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t at = h.optionalHeader + kOptionalFixedSize + 8 * uint64_t{i};
        PeDirectory* dir = &layout->dirs[i];
        if (!PeRead32(file, size, at, &dir->rva) || !PeRead32(file, size, at + 4, &dir->size))
            return false;
        if (i == PeDirSecurity) continue;  // a file offset, never mapped
        // Checked against the image size, so RelocateImage and PeReadExports can read each
        // directory from the mapped image; this is why ReadDirectories runs only after imageSize
        // is set.
        if ((dir->rva != 0 || dir->size != 0) &&
            !PeRangeFits(dir->rva, dir->size, layout->imageSize))
            return false;
    }
    // Nothing could resolve an import, run TLS callbacks or managed code here.
    for (int refused : {PeDirImport, PeDirBoundImport, PeDirDelayImport, PeDirTls, PeDirClr}) {
        if (layout->dirs[refused].rva != 0 || layout->dirs[refused].size != 0) return false;
    }
    return true;
}

bool ReadOptionalHeader(const uint8_t* file, size_t size, const PeHeaders& h, PeLayout* layout)
{
    uint16_t magic = 0;
    if (h.optionalSize < kOptionalFixedSize) return false;
    if (!PeRead16(file, size, h.optionalHeader, &magic) || magic != kOptionalMagicPe32)
        return false;
    if (!PeRead32(file, size, h.optionalHeader + 16, &layout->entryRva) ||
        !PeRead32(file, size, h.optionalHeader + 28, &layout->imageBase) ||
        !PeRead32(file, size, h.optionalHeader + 56, &layout->imageSize) ||
        !PeRead32(file, size, h.optionalHeader + 60, &layout->headersSize))
        return false;
    // A zero size or one above 64 MiB is refused before any mapping size is derived from it.
    if (layout->imageSize == 0 || layout->imageSize > kPeMaxImageSize) return false;
    // headersSize bounds the header copy both in the image and in the file.
    if (layout->headersSize > layout->imageSize || layout->headersSize > size) return false;
    // The section table must come along into memory, where the record write-back reads it.
    if (h.sectionTable + h.sectionCount * kSectionHeaderSize > layout->headersSize) return false;
    // 0 means no entry point; any other value must fall inside the image.
    if (layout->entryRva != 0 && layout->entryRva >= layout->imageSize) return false;
    return ReadDirectories(file, size, h, layout);
}

bool ReadSections(const uint8_t* file, size_t size, const PeHeaders& h, PeLayout* layout)
{
    layout->sections.clear();
    for (int i = 0; i < h.sectionCount; ++i) {
        uint64_t at = h.sectionTable + i * kSectionHeaderSize;
        PeSection s{};
        if (!PeRead32(file, size, at + 8, &s.virtualSize) ||
            !PeRead32(file, size, at + 12, &s.virtualAddress) ||
            !PeRead32(file, size, at + 16, &s.rawSize) ||
            !PeRead32(file, size, at + 20, &s.rawOffset))
            return false;
        // A section with raw size 0x800 and virtual size 0 then covers 0x800 bytes of the image.
        if (s.virtualSize == 0) s.virtualSize = s.rawSize;
        // No section may start inside the headers copied at offset 0.
        if (s.virtualAddress < layout->headersSize) return false;
        if (!PeRangeFits(s.virtualAddress, s.virtualSize, layout->imageSize)) return false;
        // The raw range is checked only when there are raw bytes; a section without them needs
        // none from the file.
        if (s.rawSize != 0 && !PeRangeFits(s.rawOffset, s.rawSize, size)) return false;
        layout->sections.push_back(s);
    }
    return true;
}

}  // namespace

bool PeRangeFits(uint64_t offset, uint64_t length, uint64_t size)
{
    // Written as a subtraction so that no sum can wrap: offset 10, length 4 and size 12 compare 4
    // against 2 and fail.
    return offset <= size && length <= size - offset;
}

bool PeRead16(const uint8_t* data, size_t size, uint64_t offset, uint16_t* value)
{
    if (!PeRangeFits(offset, 2, size)) return false;
    *value = uint16_t(data[offset] | data[offset + 1] << 8);
    return true;
}

bool PeRead32(const uint8_t* data, size_t size, uint64_t offset, uint32_t* value)
{
    if (!PeRangeFits(offset, 4, size)) return false;
    *value = uint32_t{data[offset]} | uint32_t{data[offset + 1]} << 8 |
             uint32_t{data[offset + 2]} << 16 | uint32_t{data[offset + 3]} << 24;
    return true;
}

bool PeLocateSectionTable(const uint8_t* data, size_t size, uint64_t* tableOffset, int* count)
{
    PeHeaders h{};
    if (!LocatePeHeaders(data, size, &h)) return false;
    *tableOffset = h.sectionTable;
    *count = h.sectionCount;
    return true;
}

// Stops at the first failing check, which can leave layout partly filled.
bool PeParseLayout(const uint8_t* file, size_t fileSize, PeLayout* layout)
{
    PeHeaders h{};
    return LocatePeHeaders(file, fileSize, &h) && ReadFileHeader(file, fileSize, h, layout) &&
           ReadOptionalHeader(file, fileSize, h, layout) && ReadSections(file, fileSize, h, layout);
}

// Reads the raw size at offset 16 and the raw offset at 20 of the entry from the file; unlike
// ReadSections it checks that range against the file even when the size is 0, and applies none of
// the other layout checks.
bool PeSectionFileOffset(const uint8_t* file, size_t fileSize, int sectionIndex,
                         uint32_t* rawDataOffset, uint32_t* rawDataSize)
{
    uint64_t table = 0;
    int count = 0;
    if (file == nullptr || !PeLocateSectionTable(file, fileSize, &table, &count)) return false;
    if (sectionIndex < 0 || sectionIndex >= count) return false;
    uint64_t at = table + uint64_t(sectionIndex) * kSectionHeaderSize;
    uint32_t size = 0, offset = 0;
    if (!PeRead32(file, fileSize, at + 16, &size) || !PeRead32(file, fileSize, at + 20, &offset))
        return false;
    if (!PeRangeFits(offset, size, fileSize)) return false;
    *rawDataOffset = offset;
    *rawDataSize = size;
    return true;
}
