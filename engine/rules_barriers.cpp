// Barriers: a master piece turns blue barrier cells light blue; a click removes a light-blue
// barrier once no blue cell is joined to it.
#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/move_list.h"
#include "engine/resolver.h"
#include "engine/rules.h"
#include "engine/sound.h"
#include "engine/upcalls.h"

// Blue and light-blue codes of one join pattern differ by this much.
constexpr uint8_t BarrierLightening = 0x20;

void ColourBarriersBeside(int cell, ResolveCall* call)
{
    if (!IsMasterId(pieceLayer[cell]))
        return;
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0 || !IsBlueBarrierCell(elementLayer[neighbor]))
            continue;
        elementLayer[neighbor] -= BarrierLightening;
        if (IsVisibleMode(call->mode))
            call->changed = true;
        TouchCell(neighbor, call->mode);
    }
}

// The walk is depth first along the joins of the cells it visits; it keeps its own stack, as a
// barrier may hold as many cells as the board.
struct BarrierWalkFrame {
    uint16_t cell;
    uint8_t nextDirection;
};
static BarrierWalkFrame barrierWalk[65536];

int CheckBarrierConnected(int cell)
{
    int depth = 0;
    SetMark(cell, MarkRedraw);
    barrierWalk[depth++] = {static_cast<uint16_t>(cell), DirLeft};
    while (depth > 0) {
        BarrierWalkFrame& frame = barrierWalk[depth - 1];
        if (frame.nextDirection > DirDown) {
            --depth;
            continue;
        }
        int direction = frame.nextDirection++;
        if (!(elementLayer[frame.cell] & (1 << direction)))
            continue;
        int neighbor = GetNeighborCell(frame.cell, direction);
        if (neighbor < 0 || markLayer[neighbor] != MarkUntouched)
            continue;
        uint8_t code = elementLayer[neighbor];
        if (IsBlueBarrierCell(code))
            return 0;
        if (IsLightBarrierCell(code)) {
            SetMark(neighbor, MarkRedraw);
            barrierWalk[depth++] = {static_cast<uint16_t>(neighbor), DirLeft};
        }
    }
    return 1;
}

static void RecordBarrierClick(int x, int y, int mode)
{
    lastMovedPiece = 0;
    if (mode == Interactive || mode == SilentLoad)
        DropSnapshotsBeyond(movePosition);
    EnsureMoveListRoom();
    moveList[movePosition++] = MoveBarrierClick;
    moveList[movePosition++] = static_cast<uint8_t>(x);
    moveList[movePosition++] = static_cast<uint8_t>(y);
}

int RemoveBarrierAt(int x, int y, int mode)
{
    // The column and row may come from a stored or pasted list: off the board is no barrier.
    if (x < 0 || y < 0 || x >= boardWidth || y >= boardHeight || IsEngineWaiting())
        return 0;
    int cell = x + y * boardWidth;
    if (!IsLightBarrierCell(elementLayer[cell]))
        return 0;
    ClearMarkLayer();
    if (!CheckBarrierConnected(cell))
        return 0;
    RecordBarrierClick(x, y, mode);
    for (int i = markRange.first; i <= markRange.last; ++i) {
        if (markLayer[i] == MarkUntouched)
            continue;
        elementLayer[i] = CellEmpty;
        if (IsVisibleMode(mode))
            InvalidateCell(i);
    }
    if (IsVisibleMode(mode)) {
        UpRedrawBoardArea(1);
        PlaySoundNumber(SoundBarrier);
    }
    return 1;
}
