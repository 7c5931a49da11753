#pragma once
// Layout of PE32 files and images as the loader reads them. Every read takes the buffer's size and
// fails instead of reading past its end; offsets are 64-bit so that no sum of file values wraps.

#include <cstddef>
#include <cstdint>
#include <vector>

enum PeDirectoryIndex {
    PeDirExport = 0,
    PeDirImport = 1,
    PeDirSecurity = 4,  // the only directory that holds a file offset instead of an address
    PeDirBaseReloc = 5,
    PeDirTls = 9,
    PeDirBoundImport = 11,
    PeDirDelayImport = 13,
    PeDirClr = 14,
    PeDirCount = 16,
};

// Images above this size are refused: no data-only plug-in comes near it.
constexpr uint32_t kPeMaxImageSize = 64u << 20;
constexpr uint32_t kPePageSize = 4096;

struct PeDirectory {
    uint32_t rva;
    uint32_t size;
};

struct PeSection {
    uint32_t virtualAddress;
    uint32_t virtualSize;  // the memory size, the raw size when the header gives 0
    uint32_t rawOffset;
    uint32_t rawSize;
};

// What the loader needs of a checked DLL file.
struct PeLayout {
    uint32_t imageBase;
    uint32_t imageSize;
    uint32_t headersSize;
    uint32_t entryRva;  // 0: no entry point
    bool relocsStripped;
    PeDirectory dirs[PeDirCount];
    std::vector<PeSection> sections;
};

// Little-endian reads of `data` (`size` bytes) at `offset`; false when the value does not fit.
bool PeRead16(const uint8_t* data, size_t size, uint64_t offset, uint16_t* value);
bool PeRead32(const uint8_t* data, size_t size, uint64_t offset, uint32_t* value);

// True when [offset, offset + length) lies inside a buffer of `size` bytes.
bool PeRangeFits(uint64_t offset, uint64_t length, uint64_t size);

// Finds the section table of the PE headers at the start of `data` (a file or a mapped image):
// its offset and its number of entries (40 bytes each, all inside the buffer). False when the DOS
// or PE signature is missing or the headers or the table leave the buffer.
bool PeLocateSectionTable(const uint8_t* data, size_t size, uint64_t* tableOffset, int* count);

// Checks the headers of the DLL file `file` (`fileSize` bytes) and fills `layout`. False for
// anything but a sane PE32 DLL for x86 or for an image that needs what this loader refuses:
// imports, delay or bound imports, TLS or a .NET header.
bool PeParseLayout(const uint8_t* file, size_t fileSize, PeLayout* layout);
