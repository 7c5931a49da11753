// Arbitrary level bytes decoded, then arbitrary steps, barrier clicks and history operations: no
// crash, hang or overrun, and a silent replay of the list from a fresh decode must reproduce the
// board and the list byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "platform/window/message_box.h"

namespace {

struct Input {
    const uint8_t* data;
    size_t size;

    bool Empty() const { return size == 0; }
    uint8_t Next()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

// Error boxes are answered OK and every other box Yes, so no box ever waits for a person.
int AnswerBox(const MsgBox& box)
{
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
}

// Kept global because the screen slot is filled with a lambda that captures nothing, which is what
// lets it convert to the slot's function pointer.
int screenShown = ScreenMain;

std::vector<uint8_t> map;
std::vector<uint8_t> pieces;
// The source points into map and pieces, which stay alive so the run can decode the same level a
// second time.
LevelSource source;

void Load()
{
    DecodeLevelSource(source, 1);
    moveEnd = 0;
}

void Perform(uint8_t op, Input& in)
{
    // The low two bits give the direction and the bits above choose one of eight operations.
    int direction = op & 3;
    switch ((op >> 2) % 8) {
    case 0:
    case 1:
    case 2: {
        // A step of the piece just moved, or of the piece at a cell, as a drag makes it or as a
        // stored list is loaded.
        uint8_t at = in.Next();
        // Kind 0 still consumes the cell byte but keeps the piece already selected.
        if ((op >> 2) % 8 != 0)
            selectedPiece = pieceLayer[at % cellCount];
        if (StepSelectedPiece(direction, (op >> 2) % 8 == 2 ? SilentLoad : Interactive))
            moveEnd = movePosition;
        break;
    }
    case 3: {
        int cell = in.Next() % cellCount;
        // Example: on a board 10 wide, cell 23 is x 3, y 2.
        if (RemoveBarrierAt(cell % boardWidth, cell / boardWidth, Interactive))
            moveEnd = movePosition;
        break;
    }
    case 4:
        direction & 1 ? UndoLastMove() : UndoLastStep();
        break;
    case 5:
        direction & 1 ? ReplayMoveForward() : ReplayStepForwardSilent();
        break;
    case 6:
        // The byte scales the target to a share of moveEnd, computed in 64 bits; byte 128 with
        // moveEnd 1000 gives 128000 / 255 = 501.
        SeekMoveList(static_cast<int32_t>(int64_t{in.Next()} * moveEnd / 255));
        break;
    default:
        screenShown = direction & 1 ? ScreenReplay : ScreenMain;
        if (direction & 2) {
            replayCounter = in.Next();
            GoToSelectedMove();
        } else {
            RewindReplay();
        }
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in{data, size};
    MsgBoxSetHook(AnswerBox);
    upcalls.screen = [] { return screenShown; };
    screenShown = ScreenMain;
    uint8_t width = 1 + in.Next() % 16;
    uint8_t height = 1 + in.Next() % 16;
    uint8_t flags = in.Next();
    // Flags 0..7 map to versions 1..6, with versions 1 and 2 coming up twice as often.
    int version = 1 + (flags & 7) % 6;
    teleporterState = flags & 0x80 ? 0x1FFF : 0;
    SizeBoard(width, height);
    map.assign(cellCount, CellEmpty);
    pieces.assign(cellCount, NoPiece);
    // Each cell is overwritten here, with 0 once the input runs out.
    for (int i = 0; i < cellCount; ++i)
        map[i] = in.Next();
    for (int i = 0; i < cellCount; ++i)
        pieces[i] = in.Next();
    source = {map.data(), pieces.data(), version, version < 4 || (flags & 0x40) != 0};
    Load();

    for (int ops = 0; ops < 400 && !in.Empty(); ++ops)
        Perform(in.Next(), in);

    // Only the list up to the current position is kept, together with all three layers of the
    // board.
    std::vector<uint8_t> list(moveList, moveList + movePosition);
    std::vector<uint8_t> board(elementLayer, elementLayer + 3 * cellCount);
    screenShown = ScreenMain;
    Load();
    // A step records its own bytes, selection included, so pos follows movePosition; a selection
    // byte only moves pos until the step after it.
    for (size_t pos = 0; pos < list.size();) {
        uint8_t byte = list[pos];
        if (byte <= DirDown) {
            if (!StepSelectedPiece(byte, SilentReplay))
                __builtin_trap();
            pos = static_cast<size_t>(movePosition);
        } else if (byte == MoveBarrierClick) {
            // A barrier click needs its x and y after it; a truncated entry traps.
            if (pos + 2 >= list.size() || !RemoveBarrierAt(list[pos + 1], list[pos + 2], SilentReplay))
                __builtin_trap();
            pos = static_cast<size_t>(movePosition);
        } else {
            selectedPiece = byte;
            ++pos;
        }
    }
    if (std::vector<uint8_t>(moveList, moveList + movePosition) != list)
        __builtin_trap();
    if (std::memcmp(elementLayer, board.data(), board.size()) != 0)
        __builtin_trap();
    // Empties the table again so that every slot returns to its default.
    upcalls = EngineUpcalls{};
    return 0;
}
