/*
 * Tests MapLowMemory and ScanLowMemory, which hand out memory with 32-bit addresses. Every path
 * must give zeroed, writable pages ending at or below 4 GiB that UnmapLowMemory frees completely:
 * a free preferred range, a taken one, an unaligned one, one too high, and a plain scan. Sizes
 * that are not whole pages must give 0.
 */
#include "platform/loader/low_memory.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform_loader/loader_fixture.h"

namespace {

constexpr uint32_t kSize = 0x3000;
constexpr uint32_t kPreferred = 0x38000000;

// Checks that [address, address + kSize) is below 4 GiB, zeroed and writable, then frees it.
void ExpectUsableAndFree(uint32_t address)
{
    ASSERT_NE(address, 0u);
    EXPECT_LE(uint64_t{address} + kSize, uint64_t{1} << 32);
    uint8_t* p = LowMemoryPointer(address);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[kSize - 1], 0);
    // Writing the whole range proves that every page is writable, not just the two probed bytes.
    std::memset(p, 0xA5, kSize);
    UnmapLowMemory(address, kSize);
    EXPECT_TRUE(IsRangeUnmapped(address, kSize));
}

TEST(LowMemoryTest, EveryWayOfFindingLowMemoryGivesUsableMemory)
{
    uint32_t home = MapLowMemory(kPreferred, kSize);
    EXPECT_EQ(home, kPreferred);
    uint32_t elsewhere = MapLowMemory(kPreferred, kSize);  // the preferred range is taken now
    EXPECT_NE(elsewhere, kPreferred);
    uint32_t unaligned = MapLowMemory(kPreferred + 1, kSize);
    // 0xFFFFF000 plus 0x3000 would pass 4 GiB, so another place must be found.
    uint32_t tooHigh = MapLowMemory(0xFFFFF000, kSize);
    uint32_t scanned = ScanLowMemory(kSize);
    for (uint32_t address : {home, elsewhere, unaligned, tooHigh, scanned})
        ExpectUsableAndFree(address);
}

TEST(LowMemoryTest, SizesThatAreNoWholePagesAreRefused)
{
    EXPECT_EQ(MapLowMemory(0, 0), 0u);
    EXPECT_EQ(MapLowMemory(0, 100), 0u);
    EXPECT_EQ(ScanLowMemory(0), 0u);
    // 4097 is one byte over a page, so it is refused like 100.
    EXPECT_EQ(ScanLowMemory(4097), 0u);
}

}  // namespace
