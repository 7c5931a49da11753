/*
 * Tests how a level's map and piece bytes are decoded into the board. The tests load tiny text
 * levels through the builder helpers and compare the board read back as text, plus the message
 * boxes shown. They cover grouping element codes into families, dropping invalid codes and ids
 * with a single message, which record version an element needs, magic group numbering and legacy
 * mode. They also check what a re-decode keeps of the move list and what a full reset clears.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/move_list.h"
#include "tests/engine/level_builder.h"

// The one message text a decode shows, however many cells it dropped.
static const char* const kRemovedMessage = "Invalid tolms removed";

TEST(ElementFamily, GroupsTheCellsOfOnePiece)
{
    struct Case {
        uint8_t code, family;
    } cases[] = {
        {0x40, 0x40}, {0x4F, 0x40}, {0x55, 0x40}, {0x5F, 0x40}, {0xAF, 0x40}, {0x63, 0x60},
        {0x7A, 0x70}, {0x93, 0x90}, {0xB1, 0xB0}, {0xC8, 0xC0}, {0xD2, 0xD0}, {0xEF, 0xE0},
        {0xF5, 0xE0}, {0xFF, 0xE0}, {0xF0, 0xF0}, {0x51, 0x51}, {0x54, 0x54}, {0x3F, 0x3F},
        {0x13, 0x13}, {0x33, 0x33}, {0xA3, 0xA3}, {0x24, 0x24},
    };
    // Each code must map to its family; a failure names the code in hex.
    for (const Case& c : cases)
        EXPECT_EQ(GetElementFamily(c.code), c.family) << std::hex << int(c.code);
}

TEST(Decode, SplitsFloorSquaresOffTheElements)
{
    // A floor code in the map becomes an empty element with its floor character, and it keeps any
    // id ("26.E1" turns into "20.E1&"), all without a message.
    LoadLevel({"40.31 21 26.E1 23 24 25 27 28 29 2A"});
    EXPECT_EQ(BoardRows(), (Rows{"40.31 20! 20.E1& 20# 20$ 20% 20' 20( 20) 20*"}));
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(Decode, RemovesEveryInvalidCodeWithOneMessage)
{
    const uint8_t invalid[] = {0x00, 0x0F, 0x1F, 0x22, 0x2B, 0x2F, 0x58, 0x5C, 0x80, 0x8F,
                               0xF1, 0xF4, 0xF8, 0xFC};
    for (uint8_t code : invalid) {
        char cell[8];
        // The invalid code carries a valid id, so only the code itself can cause the removal.
        std::snprintf(cell, sizeof cell, "%02X.31", code);
        LoadLevel({std::string("40.32 ") + cell});
        EXPECT_EQ(BoardRows(), (Rows{"40.32 20"})) << std::hex << int(code);
        EXPECT_EQ(ShownMessages(), (std::vector<std::string>{kRemovedMessage})) << std::hex << int(code);
    }
}

TEST(Decode, PieceIdsOutsideTheirRangeLoseTheirCells)
{
    // On code 40, ids 1F and FD to FF are dropped while FC and 21 survive; the floor square 21.FE
    // keeps its floor but loses the id. Five removals still give one message.
    LoadLevel({"40.FD 40.FE 40.FF 40.1F 21.FE", "40.FC 40.21 20 20 20"});
    EXPECT_EQ(BoardRows(), (Rows{"20 20 20 20 20!", "40.FC 40.21 20 20 20"}));
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST(Decode, KeepsOnlyCellsOfTheFirstCellsFamily)
{
    // Standard, solid-corner and round cells are one family; a magnet is not. A frame piece
    // keeps other frame joins; barrier and ankh pieces keep only their first code.
    LoadLevel({"42.31 56.31 AF.31 51.31", "62.32 6C.32 12.33 13.33", "A2.34 A2.34 A3.34 20"});
    // Per row: 51 leaves piece 31, 13 leaves piece 33, and the second code A3 leaves piece 34.
    EXPECT_EQ(BoardRows(),
              (Rows{"42.31 56.31 AF.31 20", "62.32 6C.32 12.33 20", "A2.34 A2.34 20 20"}));
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST(Decode, PolaritySwitchAndSunBlockAreSingleCells)
{
    LoadLevel({"3F.31 3F.31 F0.32 F0.32 54.33 54.33"});
    // A second 3F or F0 cell of the same id is removed, while both 54 cells stay.
    EXPECT_EQ(BoardRows(), (Rows{"3F.31 20 F0.32 20 54.33 54.33"}));
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST(Decode, NewestElementsNeedTheNewestRecord)
{
    Rows level{"29 2A 3F.31 54.32 F0.33 40.34"};
    // At record version 5 the floor codes 29 and 2A and the elements 3F, 54 and F0 are all removed
    // under one message. Version 6 keeps them as floors and elements.
    LoadLevel(level, 5);
    EXPECT_EQ(BoardRows(), (Rows{"20 20 20 20 20 40.34"}));
    EXPECT_EQ(ShownMessages().size(), 1u);
    LoadLevel(level, 6);
    EXPECT_EQ(BoardRows(), (Rows{"20) 20* 3F.31 54.32 F0.33 40.34"}));
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(Decode, NumbersMagicGroupsInOrderOfFirstCell)
{
    // Groups are numbered by a row-major scan: id 66 is met first at (0,0), 42 at (2,0) and 70
    // only on the second row.
    LoadLevel({"53.66 20 53.42", "53.42 53.66 53.70"});
    EXPECT_EQ(magicGroupOf[0x66], 0);
    EXPECT_EQ(magicGroupOf[0x42], 1);
    EXPECT_EQ(magicGroupOf[0x70], 2);
}

TEST(Decode, LegacyModeLastsWhileTheLevelLooksOld)
{
    struct Case {
        const char* row;
        int version;
        int listed;
        uint8_t legacy;
    } cases[] = {
        {"40.30 90.C7 20", 3, 0, 1}, {"40.30 90.C7 20", 1, 0, 1}, {"40.2F 20 20", 3, 0, 0},
        {"40.C8 20 20", 3, 0, 0},    {"91.31 20 20", 3, 0, 0},    {"9F.31 20 20", 3, 0, 0},
        {"40.30 20 20", 5, 1, 1},    {"40.21 20 20", 5, 1, 0},    {"40.30 20 20", 5, 0, 0},
        {"40.30 20 20", 4, 0, 0},    {"40.30 20 20", 6, 0, 0},
    };
    for (const Case& c : cases) {
        TestLevel level = BuildLevel({c.row}, c.version);
        // The list byte is either this level's number 2 or another number, 5.
        level.legacyStart = IsLegacyLevel(c.version, c.listed ? "\x02" : "\x05", 2);
        LoadLevel(level);
        EXPECT_EQ(legacyMode, c.legacy) << c.row << " version " << c.version;
    }
}

TEST(Decode, LegacyLevelListNamesLevelsByNumber)
{
    EXPECT_EQ(IsLegacyLevel(3, nullptr, 7), 1);
    EXPECT_EQ(IsLegacyLevel(5, "\x01\x07", 7), 1);
    EXPECT_EQ(IsLegacyLevel(5, "\x01\x07", 2), 0);
    EXPECT_EQ(IsLegacyLevel(5, nullptr, 1), 0);
    EXPECT_EQ(IsLegacyLevel(4, "\x01", 1), 0);
    EXPECT_EQ(IsLegacyLevel(6, "\x01", 1), 0);
}

TEST(Decode, WithoutFullResetKeepsTheListAndItsEnd)
{
    LoadLevel(KeepUnsolved({"40.31 20 20 20"}));
    selectedPiece = 0x31;
    for (int i = 0; i < 512; ++i)
        ASSERT_TRUE(StepAgain(i % 2 ? DirLeft : DirRight));
    ASSERT_EQ(snapshotCount, 1);
    ASSERT_TRUE(StepAgain(DirRight));
    ASSERT_TRUE(StepAgain(DirRight));
    std::vector<uint8_t> list = RecordedMoves();
    // Keeps the block's address so the test can show that the re-decode did not reallocate the
    // list.
    uint8_t* block = moveList;
    RedecodeLevel();
    EXPECT_EQ(moveList, block);
    EXPECT_EQ(std::vector<uint8_t>(moveList, moveList + list.size()), list);
    // One piece byte plus 514 direction bytes, all steps of the same move.
    EXPECT_EQ(moveEnd, 515);
    EXPECT_EQ(snapshotCount, 1);
    EXPECT_EQ(movePosition, 0);
    EXPECT_EQ(moveCount, -1);
    EXPECT_EQ(stepCount, 0);
    EXPECT_EQ(pieceMoveCount[0x31], 0);
    EXPECT_EQ(BoardRows(), KeptUnsolvedBoard({"40.31 20 20 20"}));
}

TEST(Decode, FullResetStartsAnEmptyListWithoutSnapshots)
{
    LoadLevel({"40.31 20 20 20"});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(StepPiece(0x31, i % 2 ? DirLeft : DirRight));
    LoadLevel({"40.31 20 20 20"});
    // A full reset shrinks the list back to its initial capacity and frees the snapshots, even
    // though the earlier load had recorded moves.
    EXPECT_EQ(moveListCapacity, MoveListInitialCapacity);
    EXPECT_EQ(snapshotCount, 0);
    EXPECT_EQ(snapshots, nullptr);
    EXPECT_EQ(movePosition, 0);
}
