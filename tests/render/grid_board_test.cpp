// The grid renderer on the sample game's board: whole boards at display scales 1 to 3 and on the
// black background, partial redraws after steps against full redraws of the same state, the
// solved board, and the move numbers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing_fixture.h"
#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/grid.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "sample_game.h"

namespace {

int blackBackgroundSetting = 0;
int numberDisplaySetting = 0;

// The sample's level decoded into the board, drawn for a client of scale `scale`.
void StartSampleBoard(int scale)
{
    StartDrawingForTest(640 * scale, 480 * scale);
    blackBackgroundSetting = 0;
    numberDisplaySetting = 0;
    renderHooks.blackBackground = [] { return blackBackgroundSetting; };
    upcalls.numberDisplay = [] { return numberDisplaySetting; };
    ASSERT_TRUE(StartSampleLevel());
    ClearMarkLayer();
}

// The board's cells and one cell of background around them.
Picture TakeBoard()
{
    const int s = windowScale, c = cellSize;
    const int left = boardOriginX * s - c, top = boardOriginY * s - c;
    const int w = (boardWidth + 2) * c, h = (boardHeight + 2) * c;
    return CropBackBuffer(left, top, w, h);
}

bool SamePixels(const CvSurface* a, const CvSurface* b)
{
    const int n = CvWidth(a) * CvHeight(a);
    return CvWidth(a) == CvWidth(b) && CvHeight(a) == CvHeight(b) &&
           std::equal(CvPixels(a), CvPixels(a) + n, CvPixels(b));
}

TEST(SampleBoard, AtDisplayScaleOne)
{
    StartSampleBoard(1);
    EXPECT_EQ(cellSize, 22);
    DrawCurrentBoard(0);
    EXPECT_TRUE(MatchesGolden(TakeBoard().get(), "grid_sample_scale1"));
}

TEST(SampleBoard, AtDisplayScaleTwo)
{
    StartSampleBoard(2);
    DrawCurrentBoard(0);
    EXPECT_TRUE(MatchesGolden(TakeBoard().get(), "grid_sample_scale2"));
}

TEST(SampleBoard, AtDisplayScaleThree)
{
    StartSampleBoard(3);
    DrawCurrentBoard(0);
    EXPECT_TRUE(MatchesGolden(TakeBoard().get(), "grid_sample_scale3"));
}

TEST(SampleBoard, OnTheBlackBackground)
{
    StartSampleBoard(1);
    blackBackgroundSetting = 1;
    DrawCurrentBoard(0);
    EXPECT_TRUE(MatchesGolden(TakeBoard().get(), "grid_sample_black"));
}

// Every piece is stepped in every direction it can go, each step drawn as the engine asks (a
// partial redraw after each shift); the picture must equal a full redraw of the state reached.
void CheckStepsRedrawLikeFullBoards(int scale)
{
    StartSampleBoard(scale);
    numberDisplaySetting = 1;
    upcalls.redrawBoardArea = DrawCurrentBoard;
    DrawCurrentBoard(0);
    int steps = 0;
    for (int id = FirstMasterId; id <= LastPieceId; ++id) {
        for (int direction : {DirRight, DirDown, DirLeft, DirUp}) {
            selectedPiece = uint8_t(id);
            if (!StepSelectedPiece(direction, ShownReplay))
                continue;
            ++steps;
            Picture stepped = TakeBoard();
            DrawCurrentBoard(0);
            Picture full = TakeBoard();
            ASSERT_TRUE(SamePixels(stepped.get(), full.get()))
                << "piece " << id << " direction " << direction;
        }
    }
    EXPECT_GT(steps, 20);
}

TEST(PartialRedraw, AfterEveryStepEqualsAFullRedraw)
{
    CheckStepsRedrawLikeFullBoards(1);
}

TEST(PartialRedraw, AfterEveryStepEqualsAFullRedrawAtScaleTwo)
{
    CheckStepsRedrawLikeFullBoards(2);
}

TEST(PartialRedraw, WithoutMarksChangesNothing)
{
    StartSampleBoard(1);
    DrawCurrentBoard(0);
    Picture before = TakeBoard();
    elementLayer[20] = 0x20;  // a change that is not marked is not drawn
    DrawCurrentBoard(1);
    EXPECT_TRUE(SamePixels(before.get(), TakeBoard().get()));
}

TEST(PartialRedraw, ClearsAMarkedCellBeforePaintingIt)
{
    StartSampleBoard(1);
    DrawCurrentBoard(0);
    const int cell = 1 + 1 * boardWidth;  // the sun block in the top-left corner
    elementLayer[cell] = CellEmpty;
    pieceLayer[cell] = NoPiece;
    markLayer[cell] = MarkRedraw;
    DrawCurrentBoard(1);
    const int x = boardOriginX + cellSize, y = boardOriginY + cellSize;
    for (int dy = 0; dy < cellSize; ++dy)
        for (int dx = 0; dx < cellSize; ++dx)
            ASSERT_EQ(CvGetPixel(backBuffer, x + dx, y + dy) & 0xFFFFFF, palette[PalDarkGrey]);
}

TEST(SolvedBoard, MasterPieceGoneOnTheMainScreenOnly)
{
    StartSampleBoard(1);
    levelSolved = 1;
    DrawCurrentBoard(0);
    Picture solved = TakeBoard();
    const int x = boardOriginX + 2 * cellSize + cellSize / 2;  // the master piece at (2, 12)
    const int y = boardOriginY + 12 * cellSize + cellSize / 2;
    EXPECT_EQ(CvGetPixel(backBuffer, x, y) & 0xFFFFFF, palette[PalDarkGrey]);
    upcalls.screen = [] { return 6; };
    DrawCurrentBoard(0);
    EXPECT_EQ(CvGetPixel(backBuffer, x, y) & 0xFFFFFF, palette[PalDarkRed]);
    levelSolved = 0;
}

}  // namespace
