// The board's cell size for the client size, and the bevel and face derived from it.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "render/cell_geometry.h"
#include "render/render_hooks.h"

namespace {

struct CellCase {
    int boardW, boardH, clientW, clientH;
    int cell, bevel, inner;
};

TEST(ComputeCellSize, FitsTheBoardIntoTheBoardArea)
{
    const CellCase cases[] = {
        {20, 20, 640, 480, 20, 3, 17},    // 21 x 20 = 420 is above 418: one less
        {10, 8, 640, 480, 41, 8, 33},     // 41 x 8 = 328 needs no correction
        {10, 8, 641, 480, 44, 8, 36},     // any other size: the board area less its margins
        {15, 15, 1280, 960, 55, 10, 45},  // scale 2
        {40, 10, 640, 480, 11, 2, 9},     // the exact size corrects only the height
        {1, 1, 640, 480, 255, 50, 205},   // 401 does not fit the byte: held at 255
        {255, 255, 641, 481, 1, 0, 1},
    };
    for (const CellCase& c : cases) {
        StartDrawingForTest(c.clientW, c.clientH);
        boardWidth = uint8_t(c.boardW);
        boardHeight = uint8_t(c.boardH);
        ComputeCellSize();
        EXPECT_EQ(cellSize, c.cell) << c.boardW << " x " << c.boardH << " at " << c.clientW;
        EXPECT_EQ(bevelWidth, c.bevel) << c.boardW << " x " << c.boardH << " at " << c.clientW;
        EXPECT_EQ(innerSize, c.inner) << c.boardW << " x " << c.boardH << " at " << c.clientW;
    }
}

TEST(ComputeCellSize, ABoardWithoutCellsDoesNotDivideByZero)
{
    StartDrawingForTest(640, 480);
    boardWidth = 0;
    boardHeight = 0;
    ComputeCellSize();
    EXPECT_GE(cellSize, 1);
}

TEST(ComputeCellSize, TheTeleporterHookMayReplaceTheSizeBeforeBevelAndFaceAreDerived)
{
    StartDrawingForTest(640, 480);
    boardWidth = 10;
    boardHeight = 8;
    renderHooks.updateTeleporterState = [] { cellSize = 12; };
    ComputeCellSize();
    EXPECT_EQ(cellSize, 12);
    EXPECT_EQ(bevelWidth, 2);
    EXPECT_EQ(innerSize, 10);
}

TEST(SetCellGeometry, BevelIsAFifthOfTheCellLessOne)
{
    const int table[][3] = {{1, 0, 1}, {5, 0, 5}, {6, 1, 5}, {10, 1, 9}, {11, 2, 9}, {16, 3, 13}};
    for (const auto& row : table) {
        SetCellGeometry(row[0]);
        EXPECT_EQ(bevelWidth, row[1]) << "cell " << row[0];
        EXPECT_EQ(innerSize, row[2]) << "cell " << row[0];
    }
}

}  // namespace
