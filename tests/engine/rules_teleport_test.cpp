// The teleport on the 15 x 15 board of level 48 while the teleporter is active.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/rules_state.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"

// An empty side x side board with the given cells ("XX.II" at column, row) and a destination
// square in the bottom-right corner.
struct PlacedCell {
    // x is the column and y is the row, in the same order as IdAt and CodeAt take them.
    int x, y;
    const char* cell;
};

// Later matching entries override earlier ones. A placed cell in the corner replaces the
// destination square.
static Rows BoardWith(std::initializer_list<PlacedCell> cells, int side = 15)
{
    Rows rows(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The corner destination has no master piece to fill it, so the ordinary pieces used
            // here never solve the level.
            std::string cell = x == side - 1 && y == side - 1 ? "20!" : "20";
            for (const PlacedCell& placed : cells)
                if (placed.x == x && placed.y == y)
                    cell = placed.cell;
            rows[y] += (x ? " " : "") + cell;
        }
    }
    return rows;
}

// Worked example for top left: the piece steps from (3,3) to (4,3) and lands at (11,10), 7 columns
// and 7 rows further. At the default cell size of 16 that is 112 pixels, the drag box offset
// checked below. Each case shifts by 7 cells in both axes, with the signs given by the quadrant.
TEST(Teleport, MovesTheSteppedPieceIntoTheOppositeQuadrant)
{
    struct Case {
        const char* what;
        int x, y, direction;
        int toX, toY;
        int boxDx, boxDy;
    } cases[] = {
        {"top left", 3, 3, DirRight, 11, 10, 112, 112},
        {"top right", 9, 2, DirDown, 2, 10, -112, 112},
        {"bottom right", 10, 10, DirLeft, 2, 3, -112, -112},
        {"bottom left", 2, 11, DirUp, 9, 3, 112, -112},
    };
    for (const Case& c : cases) {
        LoadLevel(BoardWith({{c.x, c.y, "40.31"}}));
        teleporterState = TeleporterActive;
        UpcallRecorder record;
        ASSERT_TRUE(StepPiece(0x31, c.direction)) << c.what;
        EXPECT_EQ(IdAt(c.toX, c.toY), 0x31) << c.what;
        EXPECT_EQ(CodeAt(c.toX, c.toY), 0x40) << c.what;
        // Counting the cells proves the piece was moved rather than copied, with no cell left at
        // its pre-teleport square.
        int pieceCells = 0;
        for (int cell = 0; cell < cellCount; ++cell)
            pieceCells += pieceLayer[cell] == 0x31;
        EXPECT_EQ(pieceCells, 1) << c.what;
        EXPECT_EQ(record.Count("sound zovaz08.wav"), 1) << c.what;
        EXPECT_EQ(record.Count("drag box " + std::to_string(c.boxDx) + " " +
                               std::to_string(c.boxDy)),
                  1)
            << c.what;
    }
}

// In each case the teleport does not happen, and the piece only makes its plain one-square step.
TEST(Teleport, RefusedStepsStayOrdinarySteps)
{
    struct Case {
        const char* what;
        Rows level;
        int state;
        int toX, toY;  // where the stepped piece's cell ends
    } cases[] = {
        {"teleporter not active", BoardWith({{3, 3, "40.31"}}), 0x0FFF, 4, 3},
        {"target taken", BoardWith({{3, 3, "40.31"}, {11, 10, "60"}}), TeleporterActive, 4, 3},
        {"onto the barred cell (7, 1)", BoardWith({{6, 1, "40.31"}}), TeleporterActive, 7, 1},
        {"onto the barred cell (7, 2)", BoardWith({{6, 2, "40.31"}}), TeleporterActive, 7, 2},
        {"on the border", BoardWith({{1, 0, "40.31"}}), TeleporterActive, 2, 0},
        // The last cell lies in the bottom-left quadrant; its offset takes the upper cell off
        // the board.
        {"across two quadrants", BoardWith({{3, 5, "48.31"}, {3, 6, "44.31"}}), TeleporterActive,
         3, 6},
        {"another board size", BoardWith({{3, 3, "40.31"}}, 14), TeleporterActive, 4, 3},
    };
    for (const Case& c : cases) {
        LoadLevel(c.level);
        teleporterState = c.state;
        // Only the two-cell case has toX 3; it steps down, so its upper cell lands on (3,6). Every
        // other case steps right.
        int direction = c.toX != 3 ? DirRight : DirDown;
        ASSERT_TRUE(StepPiece(0x31, direction)) << c.what;
        EXPECT_EQ(IdAt(c.toX, c.toY), 0x31) << c.what;
    }
    // The state is cleared so that later tests start with the teleporter inactive.
    teleporterState = 0;
}

// The trap square left at (3,3) stays plain floor. A plain step off a trap leaves a "60" cell
// there, as the floor tests show.
TEST(Teleport, TrapLeftBeforeTheTeleportDoesNotSpring)
{
    LoadLevel(BoardWith({{3, 3, "40.31'"}}));
    teleporterState = TeleporterActive;
    ASSERT_TRUE(StepPiece(0x31, DirRight));
    teleporterState = 0;
    EXPECT_EQ(CodeAt(3, 3), CellEmpty);
    EXPECT_EQ(IdAt(11, 10), 0x31);
}
