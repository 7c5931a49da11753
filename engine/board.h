#pragma once
// The board of the level being played: four byte layers in one heap block, the cell codes that
// fill them, and the small routines that address and invalidate cells.

#include <cstdint>
#include <cstring>

// Element layer codes. For most codes the high four bits are the kind and the low four bits the
// sides on which the cell joins its neighbour of the same piece.
enum CellJoin : uint8_t { JoinLeft = 1, JoinRight = 2, JoinUp = 4, JoinDown = 8 };

enum CellKind : uint8_t {
    KindLightBarrier = 0x1,
    KindBlueBarrier = 0x3,
    KindStandard = 0x4,
    KindStandardCorner = 0x5,
    KindFrame = 0x6,
    KindEliminator = 0x7,
    KindHover = 0x9,
    KindAnkh = 0xA,
    KindHorizontalSlider = 0xB,
    KindVerticalSlider = 0xC,
    KindHoleCover = 0xD,
    KindBlockade = 0xE,
    KindBlockadeCorner = 0xF,
};

constexpr uint8_t CellEmpty = 0x20;
constexpr uint8_t CellPolaritySwitch = 0x3F;  // '?'
constexpr uint8_t CellKeystone = 0x50;        // 'P'
constexpr uint8_t CellMagnet = 0x51;          // 'Q'
constexpr uint8_t CellAntiMagnet = 0x52;      // 'R'
constexpr uint8_t CellMagic = 0x53;           // 'S'
constexpr uint8_t CellIceBlock = 0x54;        // 'T'
constexpr uint8_t CellFrame = 0x60;           // also what a sprung trap leaves
constexpr uint8_t CellHoverSingle = 0x90;
constexpr uint8_t CellRound = 0xAF;
constexpr uint8_t CellBlockade = 0xE0;
constexpr uint8_t CellSunBlock = 0xF0;

// Floor layer codes; in a level's element map the same bytes mark floor squares.
constexpr uint8_t FloorPlain = 0;
constexpr uint8_t FloorDestination = '!';
constexpr uint8_t FloorWater = '#';
constexpr uint8_t FloorIce = '$';
constexpr uint8_t FloorGlue = '%';
constexpr uint8_t FloorSwitch = '&';
constexpr uint8_t FloorTrap = '\'';
constexpr uint8_t FloorHole = '(';
constexpr uint8_t FloorMagnet = ')';
constexpr uint8_t FloorAntiMagnet = '*';

// Piece layer values: 0x21..0x30 master pieces, 0x31..0xFC ordinary pieces.
constexpr uint8_t NoPiece = 0x20;
constexpr uint8_t FirstMasterId = 0x21;
constexpr uint8_t LastMasterId = 0x30;
constexpr uint8_t FirstOrdinaryId = 0x31;
constexpr uint8_t LastPieceId = 0xFC;
constexpr int PieceIdValues = 256;  // size of every per-id table

// Mark layer values; 16 and more is the code that vacated the cell in this shift.
constexpr uint8_t MarkUntouched = 0;
constexpr uint8_t MarkEntered = 1;
constexpr uint8_t MarkRedraw = 2;

enum Direction : uint8_t { DirLeft = 0, DirRight = 1, DirUp = 2, DirDown = 3 };

// The board block and its layers. boardWidth, boardHeight and cellCount are written by whoever
// sizes the block (SizeBoard, or the teleporter check while it borrows the block); the layers
// are cellCount bytes each, in this order inside boardBlock.
extern uint8_t boardWidth;
extern uint8_t boardHeight;
extern uint16_t cellCount;
extern uint8_t* boardBlock;
extern uint8_t* elementLayer;
extern uint8_t* pieceLayer;
extern uint8_t* floorLayer;
extern uint8_t* markLayer;

// Sizes the board block for a width x height level (either may be 0) through ReallocOrQuit and
// points the four layers into it; the contents are undefined until DecodeLevel fills them.
// Called by level selection before each decode of a new level.
void SizeBoard(uint8_t width, uint8_t height);

// Points the four layer globals into `block`, which holds 4 x cellCount bytes; the caller owns
// the block. Used when a block is borrowed or given back.
void PointLayersInto(uint8_t* block);

// High four bits of a code.
inline uint8_t GetCellKind(uint8_t code) { return code >> 4; }

// The family byte of a code: all cells of one piece share it. No side effects.
uint8_t GetElementFamily(uint8_t code);

inline bool IsHoverCell(uint8_t code) { return GetCellKind(code) == KindHover; }
inline bool IsBlockadeCell(uint8_t code) { return code >= CellBlockade && code != CellSunBlock; }
inline bool IsLightBarrierCell(uint8_t code) { return code >= 0x10 && code <= 0x1E; }
inline bool IsBlueBarrierCell(uint8_t code) { return code >= 0x30 && code <= 0x3E; }
inline bool IsMasterId(uint8_t id) { return id >= FirstMasterId && id <= LastMasterId; }
inline bool IsPieceId(uint8_t id) { return id >= FirstMasterId && id <= LastPieceId; }

// The index of the neighbour of `cell` in `direction` (above 3 counts as down), or -1 when it
// lies off the board. Left and right stay in the cell's row.
int GetNeighborCell(int cell, int direction);

// Invalidates the window rectangle of `cell` (no erase) through the upward table, then turns a
// mark of 0 into 2. Only for cells of the current board.
void InvalidateCell(int cell);

// Sets every mark to 0.
void ClearMarkLayer();

// A run of cell indices, first to last inclusive; empty when first > last.
struct CellRange {
    int first;
    int last;
};
constexpr CellRange EmptyCellRange = {65536, -1};

// Where the cells of each piece id and the nonzero marks may lie. Both are kept wide enough to
// hold every such cell (never too narrow, often wider), so that a step visits the part of the
// board it moves instead of the whole board. Everything that writes a piece id or a mark goes
// through SetPieceAt and SetMark, or re-indexes after writing whole layers.
extern CellRange pieceRanges[PieceIdValues];
extern CellRange markRange;

inline void WidenCellRange(CellRange* range, int cell)
{
    if (cell < range->first)
        range->first = cell;
    if (cell > range->last)
        range->last = cell;
}

// The smallest range holding both; an empty range adds nothing.
inline CellRange UniteCellRanges(CellRange a, CellRange b)
{
    return {a.first < b.first ? a.first : b.first, a.last > b.last ? a.last : b.last};
}

inline void SetPieceAt(int cell, uint8_t id)
{
    pieceLayer[cell] = id;
    if (id != NoPiece)
        WidenCellRange(&pieceRanges[id], cell);
}

inline void SetMark(int cell, uint8_t mark)
{
    markLayer[cell] = mark;
    if (mark != MarkUntouched)
        WidenCellRange(&markRange, cell);
}

// Calls visit(id) for every id, in ascending order, whose byte in the 256-byte table `flags`
// has a bit of `bits` set; runs of eight bytes without one are passed over at once. The table may
// change while it is walked: a byte is read when its run is reached.
template <class Visit>
void ForEachFlaggedId(const uint8_t* flags, uint8_t bits, Visit visit)
{
    const uint64_t mask = 0x0101010101010101ull * bits;
    for (int run = 0; run < PieceIdValues; run += 8) {
        uint64_t word;
        std::memcpy(&word, flags + run, sizeof word);
        if ((word & mask) == 0)
            continue;
        for (int id = run; id < run + 8; ++id)
            if (flags[id] & bits)
                visit(id);
    }
}

// Recomputes every piece range from the piece layer; called after the layers were written whole
// (a decode, a snapshot restored).
void IndexPieceCells();

// The union of the ranges of the ids flagged in `set` (NoPiece never counts).
CellRange CellsOfSet(const uint8_t* set);

// The first cell of piece `id` in index order, or -1 when it has none.
int FindFirstCellOf(uint8_t id);
