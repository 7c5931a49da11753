/*
 * Draws and hit-tests the level overview. DrawLevelGrid clears the board area, then fills the n ×
 * n grid row by row with thumbnails from levelTable. Page one ends at the more cell (row 4, column
 * 4), drawn only when levels remain. Page two starts with the back cell at (0, 0), followed by
 * level 24 onward. The more and back labels are cut from a bitmap resource, decoded once per
 * edition. ClickLevelGrid uses the same gridCellWidth and gridCellHeight as the drawing, so
 * ComputeLevelGridLayout must have run for the current size.
 */
#include "shell/level_overview.h"

#include "engine/level_state.h"
#include "plugin/game_data.h"
#include "games/game_load.h"
#include "games/settings.h"
#include "platform/canvas/bmp.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/thumbnails.h"
#include "render/view_areas.h"
#include "resources/resources.h"
#include "shell/layout.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

// Levels on page one. In a 5 × 5 grid, index 24 (row 4, column 4) is the more cell.
constexpr int kLevelsPerPage = 24;
constexpr int kLastGridIndex = 4;  // row and column of the more cell in the 5 × 5 grid

// Regions of the label picture: x and width, all 9 pixels high.
struct LabelPart {
    int x, width;
};
constexpr int kLabelHeight = 9;
constexpr LabelPart kRangeFirst = {0, 29};
constexpr LabelPart kRangeSecond = {29, 38};
constexpr LabelPart kArrowBack = {67, 14};
constexpr LabelPart kArrowMore = {75, 13};
constexpr int kWordX = 88;

// Decoded again when the edition changed (tests draw several editions in one process).
const CvSurface* GetGridLabels()
{
    // Cached across calls; a new edition destroys the old surface first. A missing resource or
    // failed decode leaves labels null, so the next call tries again.
    static CvSurface* labels;
    static const Edition* labelsEdition;
    if (labels && labelsEdition == edition) return labels;
    if (labels) CvDestroySurface(labels);
    labelsEdition = edition;
    ResourceBytes bytes = FindResourceBytes(ResGridLabels);
    labels = bytes.data ? CvDecodeBmp(bytes.data, bytes.size) : nullptr;
    return labels;
}

// Copies a part of the labels, stretched by the scale and combined by OR, with its top-left at
// (x, y).
void CopyLabel(LabelPart part, int x, int y)
{
    const CvSurface* labels = GetGridLabels();
    // Without a label picture, nothing is drawn.
    if (!labels || part.width <= 0) return;
    const int s = windowScale;
    // The source part is taken at scale 1 and stretched by s. OR-combining lays the label over the
    // grey cell fill without clearing it.
    CvStretchBlit(backBuffer, x, y, part.width * s, kLabelHeight * s, labels, part.x, 0,
                  part.width, kLabelHeight, CvRopSrcPaint);
}

// The word, then the range beside it, or in a narrow cell of an edition that stacks them, the
// range under the word.
void DrawLabelWithRange(const CvRect& cell, LabelPart arrow, int arrowDx, LabelPart range,
                        int rangeWidthForCentre, int stackedRangeDx)
{
    const int s = windowScale;
    const EditionLayout& layout = edition->layout;
    const int w = layout.gridLabelWordWidth;
    const int g = layout.gridLabelGap;
    const int cx = (cell.left + cell.right) / 2;
    // y0 lies 17·s above the cell's vertical centre; the arrow goes 20·s below y0.
    const int y0 = (cell.top + cell.bottom) / 2 - 17 * s;
    const LabelPart word = {kWordX, w};
    CopyLabel(arrow, cx - arrowDx * s, y0 + 20 * s);
    // Stacks when the edition asks for it and the cell is narrower than (w + 49)·s. With a word
    // width of 40 at scale 1, cells under 89 px wide stack.
    if (layout.gridLabelStacks && cell.right - cell.left < (w + 49) * s) {
        CopyLabel(word, cx - (w / 2) * s, y0 - 14 * s);
        CopyLabel(range, cx - stackedRangeDx * s, y0);
        return;
    }
    // Example: w = 40, g = 4, centring width 36 give wordX = cx − 40·s, with the range at cx +
    // 4·s.
    const int wordX = cx - ((g + w + rangeWidthForCentre) / 2) * s;
    CopyLabel(word, wordX, y0);
    CopyLabel(range, wordX + (g + w) * s, y0);
}

void DrawMoreCell(const CvRect& cell)
{
    DrawLabelWithRange(cell, kArrowMore, 3, kRangeSecond, 36, 19);
}

void DrawBackCell(const CvRect& cell)
{
    DrawLabelWithRange(cell, kArrowBack, 11, kRangeFirst, 29, 14);
}

CvRect GetGridCellRect(int row, int column)
{
    const int s = windowScale;
    // Inset 3·s at the left and top, 2·s at the right and s at the bottom, which leaves gaps
    // between neighbouring cells.
    return {column * gridCellWidth + 3 * s, row * gridCellHeight + 3 * s,
            (column + 1) * gridCellWidth - 2 * s, (row + 1) * gridCellHeight - s};
}

bool IsSecondPage()
{
    return screen == ScreenLevelGridSecond;
}

}  // namespace

void ShowLevelGrid()
{
    // A levelIndex of 24 or above is on page two.
    ShowLevelGridPage(levelIndex >= kLevelsPerPage ? ScreenLevelGridSecond : ScreenLevelGrid);
}

void ShowLevelGridPage(int screenType)
{
    screen = screenType;
    DrawLevelGrid();
}

void DrawLevelGrid()
{
    // Without a back buffer, nothing is drawn and the board area is not invalidated.
    if (!backBuffer) return;
    CvFillRect(backBuffer, boardArea, brushes[PalBlack]);
    InvalidateClientRect(boardArea);
    // Switches the cell geometry to thumbnail size. ReturnToBoard and SelectLevel restore the
    // board's size through ComputeCellSize.
    SetCellGeometry(gridThumbCell);
    const int n = gridSize;
    const int count = GetLevelCount();
    int level = IsSecondPage() ? kLevelsPerPage : 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n && level < count; ++column) {
            const CvRect cell = GetGridCellRect(row, column);
            // With a black background, the cell keeps the black of the fill above.
            if (!blackBackground) CvFillRect(backBuffer, cell, brushes[PalDarkGrey]);
            if (!IsSecondPage() && row == kLastGridIndex && column == kLastGridIndex) {
                DrawMoreCell(cell);
                // Nothing is drawn after the more cell.
                return;
            }
            if (IsSecondPage() && row == 0 && column == 0) {
                DrawBackCell(cell);
                // No ++level here, so page two's first thumbnail is level 24.
                continue;
            }
            DrawLevelThumbnail(levelTable[level], level, cell);
            ++level;
        }
    }
}

bool ClickLevelGrid(int x, int y)
{
    const int n = gridSize;
    // Before the grid layout exists, a press goes straight on to the button scan.
    if (n <= 0 || gridCellWidth == 0 || gridCellHeight == 0) return true;
    const int column = x / gridCellWidth;
    const int row = y / gridCellHeight;
    // The sign checks come after the division because integer division truncates toward zero: −5 /
    // 100 is column 0.
    if (x < 0 || y < 0 || column >= n || row >= n) return true;
    const int k = column + row * n;
    const int count = GetLevelCount();
    // Example in a 5 × 5 grid: a press at column 4, row 4 gives k = 24 and turns to page two, but
    // only in a game of more than 24 levels.
    if (!IsSecondPage() && k == kLevelsPerPage && count > kLevelsPerPage) {
        ShowLevelGridPage(ScreenLevelGridSecond);
        return true;
    }
    if (IsSecondPage() && k == 0) {
        ShowLevelGridPage(ScreenLevelGrid);
        return true;
    }
    // On page two, cell 0 is the back cell, so k = 1 selects level 24, the 25th.
    const int index = IsSecondPage() ? k + kLevelsPerPage - 1 : k;
    // A cell beyond the last level returns false, and the press is ignored entirely.
    if (index >= count) return false;
    SelectLevel(index);
    return true;
}
