// Free piece ids: the lowest of their range, with the selected id and the blockades' ids kept.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/pieces.h"
#include "tests/engine/level_builder.h"

TEST(PieceIds, LowestFreeIdOfItsRange)
{
    LoadLevel({"40.31 40.33 40.21 20 20!"});
    pieceMoveCount[0x32] = 9;
    pieceMoveCount[0x22] = 9;
    EXPECT_EQ(AllocatePieceId(0), 0x32);
    EXPECT_EQ(pieceMoveCount[0x32], 0);
    EXPECT_EQ(AllocatePieceId(1), 0x22);
    EXPECT_EQ(pieceMoveCount[0x22], 0);
    // An id is free until a cell carries it.
    EXPECT_EQ(AllocatePieceId(0), 0x32);
}

TEST(PieceIds, SelectedPieceKeepsItsIdWithoutCells)
{
    LoadLevel({"40.31 20 20!"});
    selectedPiece = 0x32;
    EXPECT_EQ(AllocatePieceId(0), 0x33);
}

TEST(PieceIds, BlockadesKeepTheirLevelIdsWhileToggledAway)
{
    // After a toggle the blockade cells are empty switch squares without ids; the unlock will
    // give 0x32 back to them, so it stays taken.
    LoadLevel({"40.31& 20 E0.32 20!"});
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    ASSERT_EQ(BoardRows(), (Rows{"E0 40.31 20& 20!"}));
    EXPECT_EQ(AllocatePieceId(0), 0x33);
}

TEST(PieceIds, FullRangeShowsTooManyTolms)
{
    std::string row;
    for (int id = FirstMasterId; id <= LastMasterId; ++id) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "%s40.%02X", row.empty() ? "" : " ", id);
        row += cell;
    }
    LoadLevel({row});
    EXPECT_EQ(AllocatePieceId(1), NoPiece);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"Too many tolms!"}));
    EXPECT_EQ(AllocatePieceId(0), 0x31);
}
