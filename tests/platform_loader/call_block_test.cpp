#include <cstring>
#include <vector>

#include "platform/loader/library.h"
#include "tests/platform_loader/loader_fixture.h"

// rank_game.dll's GetSBRank returns the 32-bit value at byte 576 of the block it is given and
// writes 0 over the block's first four bytes.

namespace {

constexpr size_t kAnswerAt = 576;

std::vector<uint8_t> BlockAnswering(uint32_t answer, size_t size)
{
    std::vector<uint8_t> block(size, 0xAB);
    std::memcpy(block.data() + kAnswerAt, &answer, sizeof answer);
    return block;
}

TEST_F(LoaderTest, ACallWithABlockSeesACopyThatNeverComesBack)
{
    InstallTestPlugin("rank_game.dll", "rank.dll");
    LibModule* module = LibLoad("rank.dll");
    ASSERT_NE(module, nullptr);
    const uint32_t rank = LibGetExport(module, "GetSBRank");
    ASSERT_NE(rank, 0u);
    for (size_t size : {size_t(580), size_t(4096), size_t(5000), size_t(kLibMaxCallBlock)}) {
        std::vector<uint8_t> block = BlockAnswering(7, size);
        uint32_t result = 0;
        EXPECT_TRUE(LibCallWithBlock(module, rank, block.data(), uint32_t(size), &result)) << size;
        EXPECT_EQ(result, 7u) << size;
        EXPECT_EQ(block[0], 0xAB) << "the plug-in's write stayed in its copy";
    }
    std::vector<uint8_t> block = BlockAnswering(7, 580);
    struct Refused {
        uint32_t address;
        const void* block;
        uint32_t size;
    } refused[] = {
        {rank, block.data(), 0},
        {rank, block.data(), kLibMaxCallBlock + 1},
        {rank, nullptr, 580},
        {LibImageBase(module) + LibImageSize(module), block.data(), 580},
    };
    for (const Refused& r : refused) {
        uint32_t result = 0x5A5A5A5A;
        EXPECT_FALSE(LibCallWithBlock(module, r.address, r.block, r.size, &result)) << r.size;
        EXPECT_EQ(result, 0x5A5A5A5Au);
    }
    // Past a short block the plug-in reads zeros, never the caller's memory behind it.
    uint32_t result = 0x5A5A5A5A;
    EXPECT_TRUE(LibCallWithBlock(module, rank, block.data(), 64, &result));
    EXPECT_EQ(result, 0u);
    LibRelease(module);
}

}  // namespace
