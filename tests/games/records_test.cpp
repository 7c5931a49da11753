// The record move counts: the Edit Records dialog and the write-back into the plug-in file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/plugin_check.h"
#include "games/records.h"
#include "games/shell_hooks.h"
#include "platform/loader/library.h"
#include "platform/loader/low_memory.h"
#include "platform/window/dialog.h"
#include "platform/window/testing/test_driver.h"
#include "tests/games/game_session.h"

namespace {

using RecordsTest = GameSessionTest;

// Collects the view passed to each call of the scoreboard redraw hook.
std::vector<int> scoreboardRedraws;

std::string ItemText(Dialog* dialog, int id)
{
    char text[64];
    DlgGetItemText(dialog, id, text, sizeof text);
    return text;
}

// Loads the 48-level game cut down to `levels` levels; the caller releases the returned module.
LibModule* LoadRidavWithLevels(int levels)
{
    GameData* record = nullptr;
    // Holding this module keeps the edited image loaded while LoadGame opens the same file; the
    // dialog test then sees 17 levels.
    LibModule* held = LoadGamePlugin("game_ridav.dll", &record);
    record->levelCount = levels;
    LoadGame(&gameList[0]);
    return held;
}

TEST_F(RecordsTest, TheDialogShowsEveryLevelInColumnsOf16AndStoresOnlyRealChanges)
{
    CopyGamePlugin("game_ridav.dll");
    ListGames();
    LibModule* held = LoadRidavWithLevels(17);
    scoreboardRedraws.clear();
    gamesHooks.drawScoreboardView = [](int view) { scoreboardRedraws.push_back(view); };
    // The redraw expected below receives 9, the screen set here.
    shell.screen = 9;

    // Item 1000 is the title. Level n has its edit field at 1001 + 2 × (n − 1), so level 2 is 1003
    // and level 17 is 1033. Level 17 starts a second column at the first row's height, and 1035,
    // an 18th level, has an empty rectangle.
    TestOnDialogShown([](Dialog* dialog) {
        EXPECT_EQ(ItemText(dialog, 1000), "RIDAV AZ");
        EXPECT_EQ(ItemText(dialog, 1001), "20");
        EXPECT_EQ(ItemText(dialog, 1033), "20");
        EXPECT_EQ(ItemText(dialog, 1), "OK");
        EXPECT_EQ(ItemText(dialog, 2), "Cancel");
        WinRect first = DlgGetItemRect(dialog, 1001);
        WinRect second = DlgGetItemRect(dialog, 1003);
        WinRect seventeenth = DlgGetItemRect(dialog, 1033);
        EXPECT_GT(second.top, first.top);
        EXPECT_EQ(second.left, first.left);
        EXPECT_EQ(seventeenth.top, first.top);
        EXPECT_GT(seventeenth.left, first.right);
        EXPECT_EQ(DlgGetItemRect(dialog, 1035).right, 0);

        // Of these inputs, 120 is stored; 0, an empty field and "12x" keep the old 20; 20 is no
        // change; 70000 is clamped to 65535. Typing 9 into 1033 appends to the 20 already there,
        // giving 209.
        DlgSetItemText(dialog, 1001, "120");
        DlgSetItemText(dialog, 1003, "0");
        DlgSetItemText(dialog, 1005, "");
        DlgSetItemText(dialog, 1007, "20");
        DlgSetItemText(dialog, 1009, "12x");
        DlgSetItemText(dialog, 1011, "70000");
        TestTypeIntoItem(dialog, 1033, "9");
        TestClickItem(dialog, 1);
    });
    ShowEditRecordsDialog();

    const uint16_t* records = gameData->recordMoves.get();
    const uint16_t expected[17] = {120, 20, 20, 20, 20, 65535, 20, 20, 20,
                                   20,  20, 20, 20, 20, 20, 20,    209};
    EXPECT_EQ(std::vector<uint16_t>(records, records + 17),
              std::vector<uint16_t>(expected, expected + 17));
    EXPECT_EQ(recordsDirty, 1);
    // Recomputing now gives the same score, which shows the dialog already recomputed it after the
    // change.
    int32_t total = perfectScore;
    ComputePerfectScore();
    EXPECT_EQ(perfectScore, total);
    EXPECT_EQ(scoreboardRedraws, std::vector<int>{9});

    // Cancel keeps the earlier edit; OK without a change still redraws while edits are pending.
    TestOnDialogShown([](Dialog* dialog) {
        DlgSetItemText(dialog, 1001, "5");
        TestClickItem(dialog, 2);
    });
    ShowEditRecordsDialog();
    EXPECT_EQ(records[0], 120);
    TestOnDialogShown([](Dialog* dialog) { TestClickItem(dialog, 1); });
    ShowEditRecordsDialog();
    // Cancel added no redraw; OK without a change added one because recordsDirty was still 1,
    // making two.
    EXPECT_EQ(scoreboardRedraws.size(), 2u);

    // With nothing pending, OK without a change neither recomputes nor redraws.
    recordsDirty = 0;
    perfectScore = -5;
    // The handler set above is still installed and clicks OK.
    ShowEditRecordsDialog();
    EXPECT_EQ(perfectScore, -5);
    EXPECT_EQ(scoreboardRedraws.size(), 2u);
    // Removes the handler so later dialogs in other tests are not clicked by it.
    TestOnDialogShown(nullptr);
    LibRelease(held);
}

// Where the first record move count of the current game lies in its file.
size_t RecordTableFileOffset()
{
    // The offset within the section plus the section's raw file offset gives the table's byte
    // position in the file.
    int section = 0;
    uint32_t offset = 0;
    EXPECT_TRUE(LibFindSection(gameModule, gameData->recordMoves.address, &section, &offset));
    std::vector<uint8_t> file = ReadWholeFile(currentGame->fileName);
    uint32_t rawOffset = 0;
    uint32_t rawSize = 0;
    EXPECT_TRUE(PeSectionFileOffset(file.data(), file.size(), section, &rawOffset, &rawSize));
    return rawOffset + offset;
}

class WriteBackTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        CopySamplePlugin("quorven.dll");
        CopyGamePlugin("game_alpha.dll");
        ListGames();
        original = ReadWholeFile("quorven.dll");
        LoadGame(FindListed("quorven.dll"));
        ASSERT_EQ(gameData->recordMoves.get()[0], 999);
        // The file must hold 999 as E7 03 at the computed place; this checks the offset arithmetic
        // before any test writes there.
        tableOffset = RecordTableFileOffset();
        ASSERT_EQ(original.at(tableOffset), 0xE7);
        ASSERT_EQ(original.at(tableOffset + 1), 0x03);
    }

    void EditFirstRecord(uint16_t moves)
    {
        // Both the value and the pending flag are needed before the game is left.
        gameData->recordMoves.get()[0] = moves;
        recordsDirty = 1;
    }

    std::vector<uint8_t> original;
    size_t tableOffset = 0;
};

TEST_F(WriteBackTest, AnEditedRecordIsWrittenIntoTheFileWhenTheGameIsLeft)
{
    EditFirstRecord(120);
    // Switching games leaves quorven, which writes the pending table back.
    LoadGame(FindListed("game_alpha.dll"));

    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_EQ(recordsDirty, 0);
    std::vector<uint8_t> expected = original;
    // 120 is written little-endian as 0x78 0x00; every other byte stays the same.
    expected[tableOffset] = 0x78;
    expected[tableOffset + 1] = 0x00;
    EXPECT_EQ(ReadWholeFile("quorven.dll"), expected);

    LoadGame(FindListed("quorven.dll"));
    EXPECT_EQ(gameData->recordMoves.get()[0], 120);
}

TEST_F(WriteBackTest, AReadOnlyFileLosesTheEditsWithTheMessage)
{
    // Read-only for everyone, so the write-back fails.
    std::filesystem::permissions("quorven.dll", std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    EditFirstRecord(120);
    LoadGame(FindListed("game_alpha.dll"));

    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "Failed to save changes to records!");
    // The switch still happens after the failure; the edit is lost, as the reload showing 999
    // proves, and the pending flag is cleared.
    EXPECT_STREQ(currentGame->title, "Alpha");
    EXPECT_EQ(ReadWholeFile("quorven.dll"), original);
    LoadGame(FindListed("quorven.dll"));
    EXPECT_EQ(gameData->recordMoves.get()[0], 999);
    EXPECT_EQ(recordsDirty, 0);
}

TEST_F(WriteBackTest, AFileReplacedSinceTheLoadIsNotWrittenInto)
{
    // Another library under the plug-in's name, and the same file changed in one byte in place.
    std::vector<uint8_t> changed = original;
    // The changed byte lies in the second record count, not in the first one being written. The
    // file no longer matches what was loaded, even though the target bytes are unchanged.
    changed[tableOffset + 2] ^= 0xFF;
    std::vector<uint8_t> other = ReadWholeFile("game_alpha.dll");
    // Each round writes the original back and reloads quorven, so the next round starts from the
    // same state.
    for (const std::vector<uint8_t>* replacement : {&other, &changed}) {
        EditFirstRecord(120);
        std::filesystem::remove("quorven.dll");
        WriteWholeFile("quorven.dll", *replacement);

        LoadGame(FindListed("game_alpha.dll"));

        ASSERT_EQ(messageBoxes.size(), 1u);
        EXPECT_EQ(messageBoxes[0], "Failed to save changes to records!");
        EXPECT_EQ(ReadWholeFile("quorven.dll"), *replacement);
        messageBoxes.clear();
        WriteWholeFile("quorven.dll", original);
        LoadGame(FindListed("quorven.dll"));
    }
}

TEST_F(WriteBackTest, ATableOutsideEverySectionIsNotWritten)
{
    // A 64 KiB block outside every section of the image.
    uint32_t block = MapLowMemory(0, 64 * 1024);
    ASSERT_NE(block, 0u);
    uint16_t* elsewhere = reinterpret_cast<uint16_t*>(LowMemoryPointer(block));
    elsewhere[0] = 120;
    Ptr32<uint16_t> own = gameData->recordMoves;
    gameData->recordMoves.set(elsewhere);
    recordsDirty = 1;
    // The record pointer and a second handle keep the image mapped after CloseCurrentGame, so the
    // table pointer can be put back afterwards.
    GameData* record = gameData;
    LibModule* held = LibLoad("quorven.dll");

    CloseCurrentGame();

    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "Failed to save changes to records!");
    EXPECT_EQ(ReadWholeFile("quorven.dll"), original);
    // Restores the record's own table before the handle and the block are released.
    record->recordMoves = own;
    LibRelease(held);
    UnmapLowMemory(block, 64 * 1024);
}

// Past a section's bytes in the file the section is zero-filled in memory only: the file has no
// place for the table there, and the bytes at that offset belong to something else.
TEST_F(RecordsTest, ATableInZeroFilledDataIsNotWritten)
{
    // The test plug-in whose table lies in the zero-filled part of its section.
    CopyGamePlugin("game_tail.dll");
    ListGames();
    LoadGame(&gameList[0]);
    std::vector<uint8_t> original = ReadWholeFile("game_tail.dll");
    gameData->recordMoves.get()[0] = 120;
    recordsDirty = 1;

    CloseCurrentGame();

    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "Failed to save changes to records!");
    EXPECT_EQ(ReadWholeFile("game_tail.dll"), original);
}

}  // namespace
