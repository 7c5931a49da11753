#include "engine/board.h"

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

// Where the board's top-left cell lies in the client area, in design units.
constexpr int BoardLeft = 51;
constexpr int BoardTop = 21;

void PointLayersInto(uint8_t* block)
{
    elementLayer = block;
    pieceLayer = block + cellCount;
    floorLayer = block + 2 * cellCount;
    markLayer = block + 3 * cellCount;
}

void SizeBoard(uint8_t width, uint8_t height)
{
    boardWidth = width;
    boardHeight = height;
    cellCount = static_cast<uint16_t>(width * height);
    boardBlock = static_cast<uint8_t*>(ReallocOrQuit(boardBlock, 4 * size_t{cellCount}));
    PointLayersInto(boardBlock);
    std::memset(markLayer, 0, cellCount);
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
    int left = BoardLeft * scale + (cell % boardWidth) * size;
    int top = BoardTop * scale + (cell / boardWidth) * size;
    UpInvalidateRect(left, top, left + size, top + size);
    if (markLayer[cell] == MarkUntouched)
        markLayer[cell] = MarkRedraw;
}

void ClearMarkLayer()
{
    std::memset(markLayer, 0, cellCount);
}
