// The rules that read a record without a plug-in: validity, text references and the version-5
// legacy-level list.

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "plugin/game_data.h"

namespace {

TEST(GameDataTest, ValidityNeedsTheKindTagAndAVersionFromOneToSix)
{
    struct Case {
        uint32_t magic;
        int32_t version;
        bool valid;
    } cases[] = {
        {0xF99AB99D, 0, false}, {0xF99AB99D, 1, true},  {0xF99AB99D, 5, true},
        {0xF99AB99D, 6, true},  {0xF99AB99D, 7, false}, {0xF99AB99D, -1, false},
        {0xF99AB99C, 6, false}, {0x9DB99AF9, 6, false},
    };
    for (const Case& c : cases) {
        GameData record{};
        record.magic = c.magic;
        record.version = c.version;
        EXPECT_EQ(IsValidGameData(&record), c.valid) << std::hex << c.magic << " v" << c.version;
    }
    EXPECT_FALSE(IsValidGameData(nullptr));
}

TEST(GameDataTest, TextRefsBelow2048AreNumbersAndTheRestAddresses)
{
    struct Case {
        TextRef ref;
        bool number;
    } cases[] = {{0, true}, {68, true}, {90, true}, {91, true}, {2047, true},
                 {2048, false}, {0x10003000, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsTextNumber(c.ref), c.number) << c.ref;
        uintptr_t string = reinterpret_cast<uintptr_t>(GetTextRefString(c.ref));
        EXPECT_EQ(string, c.number ? 0 : c.ref) << c.ref;
    }
}

// Only a version-5 record has the field; a record of any other version ends at 0x74 and the
// heap block below is exactly that long, so a read past it is caught by the address sanitizer.
TEST(GameDataTest, LegacyLevelsAreReadFromVersionFiveRecordsOnly)
{
    GameDataV5 v5{};
    v5.common.magic = kGameDataMagic;
    v5.common.version = 5;
    v5.legacyLevels.address = 0x10003100;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetLegacyLevels(&v5.common)), 0x10003100u);
    v5.legacyLevels.address = 0;
    EXPECT_EQ(GetLegacyLevels(&v5.common), nullptr);

    for (int32_t version : {1, 4, 6, 7}) {
        auto block = std::make_unique<GameData>();
        block->magic = kGameDataMagic;
        block->version = version;
        EXPECT_EQ(GetLegacyLevels(block.get()), nullptr) << version;
    }
    EXPECT_EQ(GetLegacyLevels(nullptr), nullptr);
}

}  // namespace
