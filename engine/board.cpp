/*
 * Keeps the level board as one heap block holding four layers of cellCount bytes each (element,
 * piece, floor, mark), with globals pointing into it. SizeBoard must run before any layer is used.
 * For each piece id and for the marks, a cell range is kept so that searches and clears can skip
 * most of the board. After the piece layer is written whole, IndexPieceCells rebuilds those
 * ranges. Cell indices are turned into window rectangles through the upcall table.
 */
#include "engine/board.h"

#include <algorithm>
#include <cstring>

#include "engine/error_box.h"
#include "engine/upcalls.h"

uint8_t boardWidth;
uint8_t boardHeight;
uint16_t cellCount;
uint8_t* boardBlock;
uint8_t* elementLayer;
uint8_t* pieceLayer;
uint8_t* floorLayer;
uint8_t* markLayer;
CellRange pieceRanges[PieceIdValues];
CellRange markRange = EmptyCellRange;

// Where the board's top-left cell lies in the client area, in design units.
constexpr int BoardLeft = 51;
constexpr int BoardTop = 21;

void PointLayersInto(uint8_t* block)
{
    elementLayer = block;
    pieceLayer = block + cellCount;
    floorLayer = block + 2 * cellCount;
    markLayer = block + 3 * cellCount;
    // Another block's marks are unknown until cleared.
    markRange = {0, cellCount - 1};
    IndexPieceCells();
}

void SizeBoard(uint8_t width, uint8_t height)
{
    boardWidth = width;
    boardHeight = height;
    cellCount = static_cast<uint16_t>(width * height);
    // The 4 is one byte per layer per cell; a 48 x 48 board takes 2304 cells, so 9216 bytes.
    boardBlock = static_cast<uint8_t*>(ReallocOrQuit(boardBlock, 4 * size_t{cellCount}));
    PointLayersInto(boardBlock);
    std::memset(markLayer, 0, cellCount);
    markRange = EmptyCellRange;
}

uint8_t GetElementFamily(uint8_t code)
{
    switch (GetCellKind(code)) {
    case KindStandard:
    case KindFrame:
    case KindEliminator:
    case KindHover:
    case KindHorizontalSlider:
    case KindVerticalSlider:
    case KindHoleCover:
    case KindBlockade:
        return code & 0xF0;
    case KindStandardCorner:
        // Corner codes with a low nibble of 5 or more join the standard family: 0x57 gives 0x40,
        // while 0x53 stays 0x53.
        return (code & 0x0F) >= 5 ? 0x40 : code;
    case KindBlockadeCorner:
        return (code & 0x0F) >= 5 ? 0xE0 : code;
    default:
        return code == CellRound ? 0x40 : code;
    }
}

int GetNeighborCell(int cell, int direction)
{
    int x = cell % boardWidth;
    switch (direction) {
    case DirLeft:
        // Left and right test the column, so no step wraps to another row: on a width of 6, cell 5
        // going right gives -1.
        return x > 0 ? cell - 1 : -1;
    case DirRight:
        return x + 1 < boardWidth ? cell + 1 : -1;
    case DirUp:
        return cell - boardWidth >= 0 ? cell - boardWidth : -1;
    default:
        return cell + boardWidth < cellCount ? cell + boardWidth : -1;
    }
}

void InvalidateCell(int cell)
{
    int scale = UpDisplayScale();
    int size = UpCellSize();
    // Example: scale 2, cell size 32, width 10, cell 23 lies in column 3, row 2, so left = 102 +
    // 96 = 198 and top = 42 + 64 = 106.
    int left = BoardLeft * scale + (cell % boardWidth) * size;
    int top = BoardTop * scale + (cell / boardWidth) * size;
    UpInvalidateRect(left, top, left + size, top + size);
    if (markLayer[cell] == MarkUntouched)
        SetMark(cell, MarkRedraw);
}

void ClearMarkLayer()
{
    // Clamping lets the empty range {65536, -1} give first > last, so nothing is cleared.
    int first = std::max(markRange.first, 0);
    int last = std::min(markRange.last, cellCount - 1);
    if (first <= last)
        std::memset(markLayer + first, 0, static_cast<size_t>(last - first + 1));
    markRange = EmptyCellRange;
}

void IndexPieceCells()
{
    for (CellRange& range : pieceRanges)
        range = EmptyCellRange;
    for (int cell = 0; cell < cellCount; ++cell) {
        uint8_t id = pieceLayer[cell];
        if (id != NoPiece)
            WidenCellRange(&pieceRanges[id], cell);
    }
}

CellRange CellsOfSet(const uint8_t* set)
{
    CellRange all = EmptyCellRange;
    // Bits 0xFF count any nonzero byte as flagged. With no flags set, the result stays
    // EmptyCellRange.
    ForEachFlaggedId(set, 0xFF, [&all](int id) {
        if (id != NoPiece)
            all = UniteCellRanges(all, pieceRanges[id]);
    });
    all.last = std::min(all.last, cellCount - 1);
    return all;
}

int FindFirstCellOf(uint8_t id)
{
    // NoPiece has no kept range, so the whole layer is searched.
    if (id == NoPiece) {
        const void* found = std::memchr(pieceLayer, id, cellCount);
        return found ? static_cast<int>(static_cast<const uint8_t*>(found) - pieceLayer) : -1;
    }
    const CellRange& range = pieceRanges[id];
    // Ranges may reach past the current board, so the scan is capped at its last cell.
    int last = std::min(range.last, cellCount - 1);
    for (int cell = range.first; cell <= last; ++cell)
        if (pieceLayer[cell] == id)
            return cell;
    return -1;
}
