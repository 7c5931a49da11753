/*
 * Feeds the loader patched copies of loader_data.dll to find which PE defects it refuses and which
 * oddities it tolerates. Each PatchCase makes one edit to a fresh copy of the good bytes. Loads
 * writes the result to plugin.dll and tries LibLoad, so each case is judged alone. Refused,
 * truncated and randomly corrupted files must also leave nothing mapped at the image's preferred
 * range.
 */
#include <sys/mman.h>

#include <functional>
#include <random>

#include "platform/loader/library.h"
#include "tests/platform_loader/loader_fixture.h"

namespace {

using Patch = std::function<void(std::vector<uint8_t>*)>;

struct PatchCase {
    const char* what;
    Patch patch;
};

// A directory entry holds the address first, then the size.
void SetDirectory(std::vector<uint8_t>* pe, int index, uint32_t rva, uint32_t size)
{
    Put32(pe, DirectoryAt(*pe, index), rva);
    Put32(pe, DirectoryAt(*pe, index) + 4, size);
}

// File offsets of loader_data.dll's export arrays and relocation directory.
size_t ExportFieldAt(const std::vector<uint8_t>& pe, size_t field)
{
    // Directory 0 is the export directory. The standard fields used are 24 for the name count, 28
    // for the function array, 32 for the name array and 36 for the ordinal array.
    return FileOffsetOfRva(pe, Get32(pe, DirectoryAt(pe, 0))) + field;
}

size_t ExportArrayAt(const std::vector<uint8_t>& pe, size_t field)
{
    // Reads the array address stored in that field and turns it into a file offset.
    return FileOffsetOfRva(pe, Get32(pe, ExportFieldAt(pe, field)));
}

size_t RelocationsAt(const std::vector<uint8_t>& pe)
{
    // Directory 5 holds the base relocations. The first block has its page address at +0 and its
    // block size at +4, and its entries start at +8.
    return FileOffsetOfRva(pe, Get32(pe, DirectoryAt(pe, 5)));
}

// Loads `bytes` as a plug-in file; releases it again when it loaded.
bool Loads(const std::vector<uint8_t>& bytes)
{
    // A failed load returns null, and releasing null is harmless, so no branch is needed.
    WriteWorkingFile("plugin.dll", bytes);
    LibModule* module = LibLoad("plugin.dll");
    LibRelease(module);
    return module != nullptr;
}

// Optional-header offsets used here are +16 entry point, +56 image size, +60 header size and +92
// directory count. Section-header offsets are +8 virtual size, +12 address, +16 raw size and +20
// raw offset. File-header offsets are +2 section count, +16 optional-header size and +18 flags. In
// a relocation entry the top four bits give the type, so 0xA001 is a 64-bit type.
const PatchCase kRefused[] = {
    {"no MZ", [](auto* pe) { Put16(pe, 0, 0x4D5A); }},
    {"PE header past the end", [](auto* pe) { Put32(pe, 0x3C, 0xFFFFFFF0); }},
    {"no PE signature", [](auto* pe) { Put32(pe, FileHeaderAt(*pe) - 4, 0x4551); }},
    {"x64 machine", [](auto* pe) { Put16(pe, FileHeaderAt(*pe), 0x8664); }},
    {"no DLL flag", [](auto* pe) { Put16(pe, FileHeaderAt(*pe) + 18, 0x0102); }},
    {"no sections", [](auto* pe) { Put16(pe, FileHeaderAt(*pe) + 2, 0); }},
    {"sections past the headers", [](auto* pe) { Put16(pe, FileHeaderAt(*pe) + 2, 0xFFFF); }},
    {"optional header too short", [](auto* pe) { Put16(pe, FileHeaderAt(*pe) + 16, 0x60); }},
    {"PE32+", [](auto* pe) { Put16(pe, OptionalHeaderAt(*pe), 0x20B); }},
    {"image size 0", [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 56, 0); }},
    {"image of 2 GiB", [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 56, 0x80000000); }},
    {"headers larger than the image",
     [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 60, 0x6000); }},
    {"headers larger than the file",
     [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 60, 0x1000); }},
    {"entry point outside",
     [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 16, kDataImageSize); }},
    {"raw data past the file",
     [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 0) + 20, 0xFFFFFF00); }},
    {"raw size past the file", [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 3) + 16, 0x400); }},
    {"section past the image",
     [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 3) + 12, 0xFFFFF000); }},
    {"section size past the image",
     [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 3) + 8, 0x1001); }},
    {"section over the headers", [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 2) + 12, 0); }},
    {"directory past the image", [](auto* pe) { SetDirectory(pe, 5, 0x4FF0, 0x24); }},
    {"import table", [](auto* pe) { SetDirectory(pe, 1, 0x3000, 0x14); }},
    {"TLS", [](auto* pe) { SetDirectory(pe, 9, 0x3000, 0x18); }},
    {"bound imports", [](auto* pe) { SetDirectory(pe, 11, 0x3000, 0x10); }},
    {"delay imports", [](auto* pe) { SetDirectory(pe, 13, 0x3000, 0x20); }},
    {".NET header", [](auto* pe) { SetDirectory(pe, 14, 0x3000, 0x48); }},
    {"export directory too short", [](auto* pe) { Put32(pe, DirectoryAt(*pe, 0) + 4, 39); }},
    {"forwarded export",
     [](auto* pe) {
         // A function address inside the export directory's own range marks a forwarded export, so
         // the second function is pointed 0x40 bytes into it.
         Put32(pe, ExportArrayAt(*pe, 28) + 4, Get32(*pe, DirectoryAt(*pe, 0)) + 0x40);
     }},
    {"export outside the image",
     [](auto* pe) { Put32(pe, ExportArrayAt(*pe, 28) + 4, kDataImageSize); }},
    {"export name outside the image",
     [](auto* pe) { Put32(pe, ExportArrayAt(*pe, 32), kDataImageSize); }},
    {"export ordinal past the functions", [](auto* pe) { Put16(pe, ExportArrayAt(*pe, 36), 5); }},
    {"export count past the image", [](auto* pe) { Put32(pe, ExportFieldAt(*pe, 24), 0x10000); }},
    {"relocation of a 64-bit type", [](auto* pe) { Put16(pe, RelocationsAt(*pe) + 8, 0xA001); }},
    {"relocation block of size 0", [](auto* pe) { Put32(pe, RelocationsAt(*pe) + 4, 0); }},
    {"relocation block of odd size", [](auto* pe) { Put32(pe, RelocationsAt(*pe) + 4, 0x13); }},
    {"relocation block past its directory",
     [](auto* pe) { Put32(pe, RelocationsAt(*pe) + 4, 0x28); }},
    {"relocation past the image",
     [](auto* pe) { Put32(pe, RelocationsAt(*pe), kDataImageSize - 2); }},
};

TEST_F(LoaderTest, RefusesMalformedOrUnsupportedImagesAndFreesTheirMemory)
{
    const std::vector<uint8_t> good = ReadTestPlugin("loader_data.dll");
    // The unpatched file must load, so each refusal below comes from its patch.
    ASSERT_TRUE(Loads(good));
    for (const PatchCase& c : kRefused) {
        std::vector<uint8_t> bytes = good;
        c.patch(&bytes);
        EXPECT_FALSE(Loads(bytes)) << c.what;
        // A refused image must give back any memory it reserved.
        EXPECT_TRUE(IsRangeUnmapped(kDataBase, kDataImageSize)) << c.what;
    }
}

// The certificate directory holds a file offset, so it is not range-checked. Surplus directories
// are ignored, a zero virtual size falls back to the raw size, and no relocations are needed at
// the preferred base.
TEST_F(LoaderTest, AcceptsHarmlessOddities)
{
    const PatchCase accepted[] = {
        {"certificate directory as a file offset",
         [](auto* pe) { SetDirectory(pe, 4, 0xFFFFFF00, 0x1000); }},
        {"more than 16 directories announced",
         [](auto* pe) { Put32(pe, OptionalHeaderAt(*pe) + 92, 40); }},
        {"section virtual size 0 (raw size used)",
         [](auto* pe) { Put32(pe, SectionHeaderAt(*pe, 2) + 8, 0); }},
        {"no relocations at the preferred base", [](auto* pe) { SetDirectory(pe, 5, 0, 0); }},
    };
    const std::vector<uint8_t> good = ReadTestPlugin("loader_data.dll");
    for (const PatchCase& c : accepted) {
        std::vector<uint8_t> bytes = good;
        c.patch(&bytes);
        EXPECT_TRUE(Loads(bytes)) << c.what;
    }
}

// Without relocations the image can only run at its preferred base, so blocking that page must
// make the load fail.
TEST_F(LoaderTest, AnImageThatCannotMoveIsRefusedWhenItsBaseIsTaken)
{
    std::vector<uint8_t> bytes = ReadTestPlugin("loader_data.dll");
    SetDirectory(&bytes, 5, 0, 0);
    void* blocker = mmap(reinterpret_cast<void*>(uintptr_t{kDataBase}), 4096, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_EQ(blocker, reinterpret_cast<void*>(uintptr_t{kDataBase}));
    EXPECT_FALSE(Loads(bytes));
    munmap(blocker, 4096);
}

// An entry point of 0 means none, so the attach count stays 0.
TEST_F(LoaderTest, NoEntryPointMeansNoAttachCall)
{
    std::vector<uint8_t> bytes = ReadTestPlugin("loader_data.dll");
    Put32(&bytes, OptionalHeaderAt(bytes) + 16, 0);
    WriteWorkingFile("plugin.dll", bytes);
    LibModule* module = LibLoad("plugin.dll");
    ASSERT_NE(module, nullptr);
    uint32_t count = 99;
    ASSERT_TRUE(LibCall(module, LibGetExport(module, "GetAttachCount"), nullptr, 0, &count));
    EXPECT_EQ(count, 0u);
    LibRelease(module);
}

// Every prefix of the file, from zero bytes up to one byte short, must be refused.
TEST_F(LoaderTest, TruncatedFilesAreRefused)
{
    const std::vector<uint8_t> good = ReadTestPlugin("loader_data.dll");
    for (size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(Loads(std::vector<uint8_t>(good.begin(), good.begin() + length))) << length;
    }
    EXPECT_TRUE(IsRangeUnmapped(kDataBase, kDataImageSize));
}

// Each fourth round fills the whole file with random bytes. The other rounds change 1 to 8 bytes,
// and XOR with 1 to 255 always alters a chosen byte. The fixed seed makes every round repeatable.
TEST_F(LoaderTest, GarbageNeverCrashesOrLeaksAMapping)
{
    const std::vector<uint8_t> good = ReadTestPlugin("loader_data.dll");
    std::mt19937 random(20261217);
    LibSetCallBudget(100'000);  // corrupted code may loop
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = good;
        if (round % 4 == 0) {
            for (uint8_t& b : bytes) b = uint8_t(random());
        } else {
            for (int flips = 1 + round % 8; flips > 0; --flips)
                bytes[random() % bytes.size()] ^= uint8_t(1 + random() % 255);
        }
        Loads(bytes);
        // ASSERT stops at the first round that leaves a mapping and reports its number.
        ASSERT_TRUE(IsRangeUnmapped(kDataBase, kDataImageSize)) << round;
    }
    LibSetCallBudget(kLibDefaultCallBudget);
}

}  // namespace
