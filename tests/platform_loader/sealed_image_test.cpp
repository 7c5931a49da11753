// A sealed image: what the program checked in it stays as it was, whatever plug-in code runs
// later, while the program's own writes still reach it.

#include <cstdint>

#include "platform/loader/library.h"
#include "tests/platform_loader/loader_fixture.h"

namespace {

struct Poker {
    LibModule* module;

    bool Call(const char* name, std::initializer_list<uint32_t> args, uint32_t* result) const
    {
        const std::vector<uint32_t> list(args);
        return LibCall(module, LibGetExport(module, name), list.data(), int(list.size()), result);
    }
    uint32_t Cell() const
    {
        uint32_t cell = 0;
        EXPECT_TRUE(Call("GetCell", {}, &cell));
        return cell;
    }
    bool Poke(uint32_t address, uint32_t value) const
    {
        uint32_t ok = 0;
        return Call("Poke", {address, value}, &ok) && ok == 1;
    }
    uint32_t Peek(uint32_t address) const
    {
        uint32_t value = 0;
        EXPECT_TRUE(Call("Peek", {address}, &value));
        return value;
    }
};

TEST_F(LoaderTest, NoPluginCodeWritesIntoASealedImage)
{
    InstallTestPlugin("guarded_poke.dll", "first.dll");
    InstallTestPlugin("guarded_poke.dll", "second.dll");
    const Poker first{LibLoad("first.dll")}, second{LibLoad("second.dll")};
    ASSERT_NE(first.module, nullptr);
    ASSERT_NE(second.module, nullptr);
    const uint32_t own = first.Cell(), other = second.Cell();
    ASSERT_NE(own, other);
    EXPECT_TRUE(first.Poke(own, 11));
    EXPECT_TRUE(second.Poke(own, 12));

    ASSERT_TRUE(LibSeal(first.module));
    EXPECT_FALSE(first.Poke(own, 21));
    EXPECT_FALSE(second.Poke(own, 22));
    EXPECT_FALSE(second.Poke(LibImageBase(first.module), 0));  // its headers too
    EXPECT_EQ(*At<uint32_t>(own), 12u);

    // The program still writes, reads see it, and the other image stays writable to plug-in code.
    *const_cast<uint32_t*>(At<uint32_t>(own)) = 31;
    EXPECT_EQ(first.Peek(own), 31u);
    EXPECT_EQ(second.Peek(own), 31u);
    EXPECT_TRUE(second.Poke(other, 32));
    EXPECT_TRUE(first.Poke(other, 33));
    EXPECT_EQ(*At<uint32_t>(other), 33u);

    // The same file loaded again is the same sealed module; released and loaded afresh, it is not.
    LibModule* again = LibLoad("first.dll");
    EXPECT_EQ(again, first.module);
    LibRelease(again);
    LibRelease(first.module);
    const Poker fresh{LibLoad("first.dll")};
    ASSERT_NE(fresh.module, nullptr);
    EXPECT_TRUE(fresh.Poke(fresh.Cell(), 41));
    LibRelease(fresh.module);
    LibRelease(second.module);
    EXPECT_FALSE(LibSeal(nullptr));
}

TEST_F(LoaderTest, KeepsTheBytesItLoadedWhateverHappensToTheFile)
{
    InstallTestPlugin("guarded_poke.dll", "poke.dll");
    const std::vector<uint8_t> loaded = ReadTestPlugin("guarded_poke.dll");
    LibModule* module = LibLoad("poke.dll");
    ASSERT_NE(module, nullptr);
    WriteWorkingFile("poke.dll", {1, 2, 3});

    size_t size = 0;
    const uint8_t* bytes = LibFileBytes(module, &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + size), loaded);
    EXPECT_EQ(LibFileBytes(nullptr, &size), nullptr);
    LibRelease(module);
}

}  // namespace
