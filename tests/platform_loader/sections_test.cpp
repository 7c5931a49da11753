/*
 * Checks how a loaded module maps addresses to its sections, and how the PE file maps a section
 * index to its raw bytes. The first test follows the record returned by `GetGameData` to its
 * table. It finds the section and offset that hold the table, then compares 16 bytes at the
 * matching file position with memory. The second probes addresses outside every section and the
 * last byte of the code. The third feeds cut or out-of-range buffers to `PeSectionFileOffset`.
 * Each fixture test writes a working copy, loads it and releases it at the end.
 */
#include <cstring>

#include "platform/loader/library.h"
#include "tests/platform_loader/loader_fixture.h"

namespace {

// loader_data.dll's sections: .text, .rdata, .data (its record and table), .reloc.
constexpr int kDataSection = 2;

TEST_F(LoaderTest, ALocationInMemoryLeadsToTheSameBytesInTheFile)
{
    const std::vector<uint8_t> file = ReadTestPlugin("loader_data.dll");
    WriteWorkingFile("data.dll", file);
    LibModule* module = LibLoad("data.dll");
    ASSERT_NE(module, nullptr);
    uint32_t record = 0;
    ASSERT_TRUE(LibCall(module, LibGetExport(module, "GetGameData"), nullptr, 0, &record));
    uint32_t table = *At<uint32_t>(record);  // the record's first field points at the table

    int section = -1;
    uint32_t offset = 0, rawOffset = 0, rawSize = 0;
    // The offset comes back relative to the section's start, not to the image base.
    ASSERT_TRUE(LibFindSection(module, table, &section, &offset));
    EXPECT_EQ(section, kDataSection);
    ASSERT_TRUE(PeSectionFileOffset(file.data(), file.size(), section, &rawOffset, &rawSize));
    // Widening to 64 bits keeps `rawOffset + offset + 16` from wrapping before it is compared with
    // the file size.
    ASSERT_LE(uint64_t{rawOffset} + offset + 16, file.size());
    // Equal bytes show that the offset within the section means the same place in memory and in
    // the file.
    EXPECT_EQ(std::memcmp(file.data() + rawOffset + offset, At<uint8_t>(table), 16), 0);
    LibRelease(module);
}

TEST_F(LoaderTest, AddressesThatNoSectionHoldsAreNotFound)
{
    const std::vector<uint8_t> file = ReadTestPlugin("loader_data.dll");
    WriteWorkingFile("data.dll", file);
    LibModule* module = LibLoad("data.dll");
    ASSERT_NE(module, nullptr);
    uint32_t base = LibImageBase(module);
    // In a PE section header, offset 12 is the section's virtual address and offset 8 its virtual
    // size. Their sum past `base` is the first byte after the code.
    uint32_t textEnd = base + Get32(file, SectionHeaderAt(file, 0) + 12) +
                       Get32(file, SectionHeaderAt(file, 0) + 8);
    int section = -1;
    uint32_t offset = 0;
    // The headers, the gap after the code's last byte up to the next page, and past the image.
    for (uint32_t address : {base, textEnd, base + kDataImageSize, base - 1, 0u}) {
        EXPECT_FALSE(LibFindSection(module, address, &section, &offset)) << std::hex << address;
    }
    // The last byte of the code is still inside section 0.
    ASSERT_TRUE(LibFindSection(module, textEnd - 1, &section, &offset));
    EXPECT_EQ(section, 0);
    // Section 0 starts 0x1000 past the base in this image. For example, `textEnd - 1 == base +
    // 0x1234` gives offset 0x234.
    EXPECT_EQ(offset, textEnd - 1 - base - 0x1000);
    LibRelease(module);
}

TEST(PeSectionFileOffsetTest, RefusesTablesAndSectionsOutsideTheBuffer)
{
    const std::vector<uint8_t> file = ReadTestPlugin("loader_data.dll");
    uint32_t rawOffset = 0, rawSize = 0;
    ASSERT_TRUE(PeSectionFileOffset(file.data(), file.size(), 3, &rawOffset, &rawSize));
    // The last section ends exactly at the end of the file, so the "last section cut" case below
    // only needs to drop one byte.
    EXPECT_EQ(rawOffset + rawSize, file.size());
    struct Case {
        const char* what;
        size_t length;
        int index;
    } refused[] = {
        {"index below 0", file.size(), -1},
        {"index past the table", file.size(), 4},
        {"last section cut", file.size() - 1, 3},
        {"section table cut", SectionHeaderAt(file, 3) + 39, 3},
        {"PE header cut", 0x40, 0},
        {"empty", 0, 0},
    };
    // A section header is 40 bytes, so `SectionHeaderAt(file, 3) + 39` leaves the fourth header
    // one byte short.
    for (const Case& c : refused) {
        EXPECT_FALSE(PeSectionFileOffset(file.data(), c.length, c.index, &rawOffset, &rawSize))
            << c.what;
    }
    // A null buffer is refused like an empty one.
    EXPECT_FALSE(PeSectionFileOffset(nullptr, 0, 0, &rawOffset, &rawSize));
}

}  // namespace
