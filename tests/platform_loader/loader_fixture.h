#pragma once
// Shared by the loader tests: a temporary working folder, the built test plug-ins and a few
// offsets into PE files for tests that patch them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Every test runs in a fresh working folder, removed afterwards.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string previousFolder;
    std::string folder;
};

// The bytes of the built test plug-in `name` (for example "loader_data.dll").
std::vector<uint8_t> ReadTestPlugin(const char* name);

// Writes `bytes` as the file `name` of the working folder.
void WriteWorkingFile(const char* name, const std::vector<uint8_t>& bytes);

// Copies the built test plug-in `plugin` into the working folder as `name`.
void InstallTestPlugin(const char* plugin, const char* name);

// Reads and writes little-endian values of a file image; the offset must fit.
uint32_t Get32(const std::vector<uint8_t>& bytes, size_t offset);
void Put32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value);
void Put16(std::vector<uint8_t>* bytes, size_t offset, uint16_t value);

// Offsets in a PE file: the file header, the optional header, data directory `index`, the
// header of section `index`.
size_t FileHeaderAt(const std::vector<uint8_t>& pe);
size_t OptionalHeaderAt(const std::vector<uint8_t>& pe);
size_t DirectoryAt(const std::vector<uint8_t>& pe, int index);
size_t SectionHeaderAt(const std::vector<uint8_t>& pe, int index);

// The file offset of image address `rva`, through the file's section table.
size_t FileOffsetOfRva(const std::vector<uint8_t>& pe, uint32_t rva);

// True when nothing at all is mapped in [address, address + size) of this process.
bool IsRangeUnmapped(uint32_t address, uint32_t size);

// A host pointer to a 32-bit plug-in address.
template <typename T>
const T* At(uint32_t address)
{
    return reinterpret_cast<const T*>(uintptr_t{address});
}

// loader_data.dll's preferred base and image size.
constexpr uint32_t kDataBase = 0x30000000;
constexpr uint32_t kDataImageSize = 0x5000;
