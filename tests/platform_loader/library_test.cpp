/*
 * Runs the plug-in loader end to end against built test DLLs copied into the working folder. It
 * covers loading, export lookup, calls through LibCall, relocation when the preferred base is
 * taken, one module shared by several names of one file, the exact readable range, and recovery
 * from calls that fault, loop or run privileged instructions. CallExport and ReadDataRecord are
 * the shared helpers. Each test releases what it loads, and tests that shrink the call budget
 * restore kLibDefaultCallBudget so later tests keep the normal limit.
 */
#include "platform/loader/library.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "tests/platform_loader/loader_fixture.h"

namespace {

// What loader_data.dll's record shows, read in place through its pointers.
struct DataRecordView {
    // The two integers and the string reached through the record's three pointers.
    int first, last;
    std::string text;
};

// Looks up `name` and calls it with `args`. The result is preset to a marker, so a call that fails
// without writing it returns the marker rather than a plausible 0.
uint32_t CallExport(LibModule* module, const char* name, const std::vector<uint32_t>& args = {})
{
    uint32_t address = LibGetExport(module, name);
    EXPECT_NE(address, 0u) << name;
    uint32_t result = 0xDEADBEEF;
    EXPECT_TRUE(LibCall(module, address, args.data(), int(args.size()), &result)) << name;
    return result;
}

// GetGameData returns the address of a 12-byte record of three 32-bit pointers. Each pointer is
// checked to lie inside the module before being read through At, so a wrong relocation shows up as
// a failed expectation naming the range.
DataRecordView ReadDataRecord(LibModule* module)
{
    uint32_t record = CallExport(module, "GetGameData");
    const uint32_t* fields = At<uint32_t>(record);
    EXPECT_TRUE(LibContains(module, record, 12));
    EXPECT_TRUE(LibContains(module, fields[0], 4) && LibContains(module, fields[1], 4));
    // Ten bytes cover "relocated" and its terminating zero.
    EXPECT_TRUE(LibContains(module, fields[2], 10));
    return {*At<int>(fields[0]), *At<int>(fields[1]), At<char>(fields[2])};
}

TEST_F(LoaderTest, LoadsAPluginAndRunsItsCode)
{
    InstallTestPlugin("loader_data.dll", "data.dll");
    // The file is data.dll, so the name lookup must ignore case.
    LibModule* module = LibLoad("DATA.DLL");
    ASSERT_NE(module, nullptr);

    DataRecordView view = ReadDataRecord(module);
    EXPECT_EQ(view.first, 11);
    EXPECT_EQ(view.last, 44);
    EXPECT_EQ(view.text, "relocated");
    // The entry point receives the module handle, which must equal the image base.
    EXPECT_EQ(CallExport(module, "GetAttachedModule"), LibImageBase(module));
    EXPECT_EQ(CallExport(module, "GetAttachCount"), 1u);
    EXPECT_EQ(CallExport(module, "WeighArgs", {1, 2, 3, 4}), 4321u);
    EXPECT_EQ(LibImageSize(module), kDataImageSize);

    // Export names, unlike file names, match exactly: a different case, a prefix or an empty name
    // all give 0.
    EXPECT_EQ(LibGetExport(module, "getgamedata"), 0u);
    EXPECT_EQ(LibGetExport(module, "GetGameDat"), 0u);
    EXPECT_EQ(LibGetExport(module, ""), 0u);
    LibRelease(module);
}

// Loads once at the preferred base to record the data, releases, then blocks that base so the
// second load must relocate. Equal data proves that the relocations were applied.
TEST_F(LoaderTest, MovesTheImageWhenItsPreferredBaseIsTaken)
{
    InstallTestPlugin("loader_data.dll", "data.dll");
    LibModule* atHome = LibLoad("data.dll");
    ASSERT_NE(atHome, nullptr);
    EXPECT_EQ(LibImageBase(atHome), kDataBase);
    DataRecordView home = ReadDataRecord(atHome);
    LibRelease(atHome);

    // MAP_FIXED_NOREPLACE fails instead of replacing an existing mapping, so the assertion also
    // shows that the first release freed the base.
    void* blocker = mmap(reinterpret_cast<void*>(uintptr_t{kDataBase}), 4096, PROT_READ,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_EQ(blocker, reinterpret_cast<void*>(uintptr_t{kDataBase}));
    LibModule* moved = LibLoad("data.dll");
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(LibImageBase(moved), kDataBase);
    DataRecordView away = ReadDataRecord(moved);
    EXPECT_EQ(away.first, home.first);
    EXPECT_EQ(away.last, home.last);
    EXPECT_EQ(away.text, home.text);
    EXPECT_EQ(CallExport(moved, "GetAttachedModule"), LibImageBase(moved));
    LibRelease(moved);
    munmap(blocker, 4096);
}

// Modules are identified by the file, not by the name or the content: a hard link shares the
// module, while a byte-identical copy gets its own.
TEST_F(LoaderTest, OneFileUnderSeveralNamesIsOneModuleUntilTheLastRelease)
{
    InstallTestPlugin("loader_data.dll", "data.dll");
    ASSERT_EQ(link("data.dll", "alias.dll"), 0);
    InstallTestPlugin("loader_data.dll", "copy.dll");

    // The first three loads reach one file through different spellings and a hard link.
    LibModule* first = LibLoad("data.dll");
    LibModule* second = LibLoad("Data.Dll");
    LibModule* third = LibLoad("alias.dll");
    LibModule* copy = LibLoad("copy.dll");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(CallExport(first, "GetAttachCount"), 1u);  // the entry point ran once

    uint32_t base = LibImageBase(first);
    // Each load counts as a reference; after two of the three releases the image must stay mapped
    // and usable.
    LibRelease(second);
    LibRelease(first);
    EXPECT_TRUE(LibIsReadable(base, kDataImageSize));
    EXPECT_EQ(ReadDataRecord(third).last, 44);
    LibRelease(third);
    // Only the last release unmaps the image, and it unmaps the whole range.
    EXPECT_FALSE(LibIsReadable(base, 1));
    EXPECT_TRUE(IsRangeUnmapped(base, kDataImageSize));
    EXPECT_TRUE(LibIsReadable(LibImageBase(copy), 1));
    LibRelease(copy);
    // Releasing null must be harmless.
    LibRelease(nullptr);
}

// Both images land on the same base one after the other. Getting 9 from the second shows that
// nothing of the released image's code is reused at that address.
TEST_F(LoaderTest, AnImageLoadedWhereAnotherRanRunsItsOwnCode)
{
    InstallTestPlugin("loader_value_seven.dll", "seven.dll");
    InstallTestPlugin("loader_value_nine.dll", "nine.dll");
    LibModule* seven = LibLoad("seven.dll");
    ASSERT_NE(seven, nullptr);
    uint32_t base = LibImageBase(seven);
    EXPECT_EQ(CallExport(seven, "GetValue"), 7u);
    LibRelease(seven);
    LibModule* nine = LibLoad("nine.dll");
    ASSERT_NE(nine, nullptr);
    ASSERT_EQ(LibImageBase(nine), base);
    EXPECT_EQ(CallExport(nine, "GetValue"), 9u);
    LibRelease(nine);
}

TEST_F(LoaderTest, ReadabilityIsTheImageRangeExactly)
{
    InstallTestPlugin("loader_data.dll", "data.dll");
    LibModule* module = LibLoad("data.dll");
    ASSERT_NE(module, nullptr);
    // `end` is one past the last byte of the image.
    uint32_t base = LibImageBase(module), end = base + LibImageSize(module);
    // The false cases cover straddling the start, straddling the end, starting at the end, address
    // 0, a size that overflows, and an address that wraps past zero.
    struct Case {
        uint32_t address, size;
        bool readable;
    } cases[] = {
        {base, 1, true},           {base, end - base, true},
        {end - 4, 4, true},        {base - 1, 1, false},
        {base - 1, 2, false},      {end - 2, 4, false},
        {end, 1, false},           {0, 1, false},
        {base, 0xFFFFFFFF, false}, {0xFFFFFFFF, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibIsReadable(c.address, c.size), c.readable)
            << std::hex << c.address << "+" << c.size;
        // Only one module is loaded, so the global and per-module checks must agree on every case.
        EXPECT_EQ(LibContains(module, c.address, c.size), c.readable) << std::hex << c.address;
    }
    LibRelease(module);
    // After release not even the first byte stays readable.
    EXPECT_FALSE(LibIsReadable(base, 1));
}

// A reduced budget stops the endless loop quickly. The failed call leaves `result` untouched, and
// the same module must still answer the next call.
TEST_F(LoaderTest, ACallThatNeverReturnsIsStoppedAndTheNextCallWorks)
{
    InstallTestPlugin("loader_endless.dll", "endless.dll");
    LibModule* module = LibLoad("endless.dll");
    ASSERT_NE(module, nullptr);
    LibSetCallBudget(200'000);
    uint32_t result = 0x12345678;
    EXPECT_FALSE(LibCall(module, LibGetExport(module, "GetGameData"), nullptr, 0, &result));
    EXPECT_EQ(result, 0x12345678u);
    EXPECT_EQ(CallExport(module, "GetSeven"), 7u);
    LibSetCallBudget(kLibDefaultCallBudget);
    LibRelease(module);
}

// A fault in one module must not disturb another loaded module or leave the caller unable to make
// calls.
TEST_F(LoaderTest, AFaultingCallFailsAndTheNextCallWorks)
{
    InstallTestPlugin("loader_fault.dll", "fault.dll");
    InstallTestPlugin("loader_data.dll", "data.dll");
    LibModule* fault = LibLoad("fault.dll");
    LibModule* data = LibLoad("data.dll");
    ASSERT_NE(fault, nullptr);
    ASSERT_NE(data, nullptr);
    uint32_t result = 0x12345678;
    EXPECT_FALSE(LibCall(fault, LibGetExport(fault, "GetGameData"), nullptr, 0, &result));
    EXPECT_EQ(result, 0x12345678u);
    EXPECT_EQ(ReadDataRecord(data).first, 11);
    LibRelease(data);
    LibRelease(fault);
}

TEST_F(LoaderTest, PrivilegedAndIoInstructionsFaultLikeInAUserProcess)
{
    InstallTestPlugin("loader_privileged.dll", "privileged.dll");
    LibModule* module = LibLoad("privileged.dll");
    ASSERT_NE(module, nullptr);
    // Each of these faults in a user process. Each call must fail, leave the result untouched, and
    // leave the module usable for GetValue straight afterwards.
    for (const char* name : {"ClearInterrupts", "ReadPort", "WritePort", "WriteModelRegister",
                             "WriteControlRegister", "LoadDescriptorTable", "SystemCall",
                             "SystemEnter"}) {
        uint32_t address = LibGetExport(module, name);
        ASSERT_NE(address, 0u) << name;
        uint32_t result = 0x12345678;
        EXPECT_FALSE(LibCall(module, address, nullptr, 0, &result)) << name;
        EXPECT_EQ(result, 0x12345678u) << name;
        EXPECT_EQ(CallExport(module, "GetValue"), 7u) << "after " << name;
    }
    LibRelease(module);
}

TEST_F(LoaderTest, CallsOutsideTheModuleOrWithTooManyArgumentsAreRefused)
{
    InstallTestPlugin("loader_data.dll", "data.dll");
    LibModule* module = LibLoad("data.dll");
    ASSERT_NE(module, nullptr);
    uint32_t weigh = LibGetExport(module, "WeighArgs");
    uint32_t args[5] = {1, 2, 3, 4, 5};
    uint32_t result = 0;
    // Four arguments work above, so five is over the limit; a negative count, an address one past
    // the image end and address 0 are also refused.
    EXPECT_FALSE(LibCall(module, weigh, args, 5, &result));
    EXPECT_FALSE(LibCall(module, weigh, args, -1, &result));
    EXPECT_FALSE(LibCall(module, LibImageBase(module) + LibImageSize(module), nullptr, 0, &result));
    EXPECT_FALSE(LibCall(module, 0, nullptr, 0, &result));
    LibRelease(module);
}

// For each plug-in whose GetGameData faults or loops, an intact load learns that export's offset,
// then the file's entry point is pointed at it. The attach call then fails, so the load must fail
// and leave the range unmapped.
TEST_F(LoaderTest, AnEntryPointThatFaultsOrNeverReturnsFailsTheLoad)
{
    for (const char* plugin : {"loader_fault.dll", "loader_endless.dll"}) {
        std::vector<uint8_t> bytes = ReadTestPlugin(plugin);
        WriteWorkingFile("plugin.dll", bytes);
        LibModule* intact = LibLoad("plugin.dll");
        ASSERT_NE(intact, nullptr) << plugin;
        // The entry point field holds an offset from the image base, so the base is subtracted.
        uint32_t entry = LibGetExport(intact, "GetGameData") - LibImageBase(intact);
        uint32_t base = LibImageBase(intact);
        LibRelease(intact);
        // The entry point field sits 16 bytes into the optional header.
        Put32(&bytes, OptionalHeaderAt(bytes) + 16, entry);
        WriteWorkingFile("plugin.dll", bytes);
        LibSetCallBudget(200'000);
        EXPECT_EQ(LibLoad("plugin.dll"), nullptr) << plugin;
        LibSetCallBudget(kLibDefaultCallBudget);
        // This relies on the patched load choosing the same base as the intact load.
        EXPECT_TRUE(IsRangeUnmapped(base, 0x1000)) << plugin;
    }
}

// Even when the detach call never returns, release must unmap the image, and the file must load
// again afterwards.
TEST_F(LoaderTest, ADetachThatNeverReturnsStillUnloads)
{
    InstallTestPlugin("loader_detach_loops.dll", "detach.dll");
    LibModule* module = LibLoad("detach.dll");
    ASSERT_NE(module, nullptr);
    uint32_t base = LibImageBase(module);
    LibSetCallBudget(200'000);
    LibRelease(module);
    LibSetCallBudget(kLibDefaultCallBudget);
    EXPECT_FALSE(LibIsReadable(base, 1));
    EXPECT_TRUE(IsRangeUnmapped(base, 0x1000));
    module = LibLoad("detach.dll");
    EXPECT_NE(module, nullptr);
    LibSetCallBudget(200'000);
    LibRelease(module);
    LibSetCallBudget(kLibDefaultCallBudget);
}

// A missing GetGameData is not a load error; the library's other exports still resolve.
TEST_F(LoaderTest, ALibraryWithoutGetGameDataLoadsButHasNoSuchExport)
{
    InstallTestPlugin("loader_no_game_data.dll", "other.dll");
    LibModule* module = LibLoad("other.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(LibGetExport(module, "GetGameData"), 0u);
    EXPECT_NE(LibGetExport(module, "GetSomethingElse"), 0u);
    LibRelease(module);
}

TEST_F(LoaderTest, RefusesLibrariesThatCannotRunHere)
{
    // The helper library is present, so import.dll is refused for having an import table at all,
    // not for a missing dependency.
    InstallTestPlugin("loader_helper.dll", "loader_helper.dll");
    InstallTestPlugin("loader_import.dll", "import.dll");
    InstallTestPlugin("loader_attach_fails.dll", "attach.dll");
    InstallTestPlugin("loader_data.dll", "data.dll");
    ASSERT_EQ(mkdir("folder.dll", 0755), 0);
    ASSERT_EQ(mkfifo("pipe.dll", 0644), 0);
    // The list also covers a missing file, a directory, a FIFO and any name carrying a path part,
    // a dot entry or nothing.
    const char* refused[] = {"import.dll", "attach.dll", "missing.dll",  "folder.dll",
                             "pipe.dll",   "./data.dll", "../data.dll",  ".",
                             "..",         "",           "sub/data.dll", "sub\\data.dll"};
    for (const char* name : refused) {
        EXPECT_EQ(LibLoad(name), nullptr) << name;
    }
    EXPECT_EQ(LibLoad(nullptr), nullptr);
    EXPECT_TRUE(IsRangeUnmapped(0x10000000, 0x5000));  // attach.dll's preferred range came back
}

}  // namespace
