/*
 * Implements the loader test fixture and the PE helpers. SetUp and TearDown run each test in a
 * fresh folder under /tmp. The plug-in helpers copy built DLLs from ZOVAZ_TEST_PLUGIN_DIR into it,
 * and the offset helpers walk a PE file's headers so tests can patch single fields in place.
 */
#include "tests/platform_loader/loader_fixture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

void LoaderTest::SetUp()
{
    previousFolder = std::filesystem::current_path();
    char pattern[] = "/tmp/zovaz_loader_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::filesystem::current_path(folder);
}

void LoaderTest::TearDown()
{
    std::filesystem::current_path(previousFolder);
    std::filesystem::remove_all(folder);
}

std::vector<uint8_t> ReadTestPlugin(const char* name)
{
    std::ifstream in(std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

void WriteWorkingFile(const char* name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

void InstallTestPlugin(const char* plugin, const char* name)
{
    WriteWorkingFile(name, ReadTestPlugin(plugin));
}

uint32_t Get32(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t value = 0;
    // Indexing the last byte through at() throws when the four bytes would run past the end; the
    // copy then starts three bytes earlier.
    std::memcpy(&value, &bytes.at(offset + 3) - 3, 4);
    return value;
}

void Put32(std::vector<uint8_t>* bytes, size_t offset, uint32_t value)
{
    std::memcpy(&bytes->at(offset + 3) - 3, &value, 4);
}

void Put16(std::vector<uint8_t>* bytes, size_t offset, uint16_t value)
{
    std::memcpy(&bytes->at(offset + 1) - 1, &value, 2);
}

size_t FileHeaderAt(const std::vector<uint8_t>& pe)
{
    // The value at 0x3C points at the four-byte PE signature, and the file header follows it.
    return Get32(pe, 0x3C) + 4;
}

size_t OptionalHeaderAt(const std::vector<uint8_t>& pe)
{
    // The COFF file header is 20 bytes long.
    return FileHeaderAt(pe) + 20;
}

size_t DirectoryAt(const std::vector<uint8_t>& pe, int index)
{
    // The PE32 data directories start 96 bytes into the optional header, at 8 bytes each (address,
    // then size); for example, index 5 lies at +136.
    return OptionalHeaderAt(pe) + 96 + 8 * size_t(index);
}

size_t SectionHeaderAt(const std::vector<uint8_t>& pe, int index)
{
    // The optional header size sits at file header +16, and the section table follows it in
    // 40-byte entries.
    uint16_t optionalSize =
        uint16_t(pe.at(FileHeaderAt(pe) + 16) | pe.at(FileHeaderAt(pe) + 17) << 8);
    return OptionalHeaderAt(pe) + optionalSize + 40 * size_t(index);
}

size_t FileOffsetOfRva(const std::vector<uint8_t>& pe, uint32_t rva)
{
    // The section count is the file header field at +2.
    int count = pe.at(FileHeaderAt(pe) + 2);
    for (int i = 0; i < count; ++i) {
        size_t s = SectionHeaderAt(pe, i);
        uint32_t va = Get32(pe, s + 12), rawSize = Get32(pe, s + 16);
        // A section has its address at +12, raw size at +16 and raw file offset at +20. For
        // example, address 0x2010 in a section at 0x2000 with raw data at 0x800 gives 0x810.
        if (rva >= va && rva - va < rawSize) return Get32(pe, s + 20) + (rva - va);
    }
    ADD_FAILURE() << "no section holds " << rva;
    return 0;
}

bool IsRangeUnmapped(uint32_t address, uint32_t size)
{
    // msync fails with ENOMEM on pages that are not mapped, page by page.
    for (uint64_t page = address; page < uint64_t{address} + size; page += 4096) {
        // msync succeeds on any mapped page, so one success means the range is not fully unmapped.
        if (msync(reinterpret_cast<void*>(page), 4096, MS_ASYNC) == 0) return false;
    }
    return true;
}
