// The keystone and the ankh: their meeting unlocks every blockade for good.
#include "engine/board.h"
#include "engine/pieces.h"
#include "engine/rules.h"
#include "engine/sound.h"

constexpr uint8_t FirstAnkhCode = 0xA0;
constexpr uint8_t LastAnkhCode = 0xAE;
constexpr uint8_t AnkhToFrame = 0x40;       // an ankh cell becomes the frame cell of its joins
constexpr uint8_t BlockadeToStandard = 0xA0;  // a blockade becomes the standard cell of its joins

static bool IsAnkhCell(uint8_t code)
{
    return code >= FirstAnkhCode && code <= LastAnkhCode;
}

void ApplyKeystoneRule(int cell, ResolveCall* call)
{
    for (int direction = DirLeft; direction <= DirDown; ++direction) {
        int neighbor = GetNeighborCell(cell, direction);
        if (neighbor < 0 || !IsAnkhCell(elementLayer[neighbor]))
            continue;
        call->changed = true;
        UnlockBlockades(call->mode);
    }
}

// A single blockade cell that stands where the level has a joined blockade was split off it by
// toggling: only the first such cell of an id keeps the id. A blockade the level gave no id
// (0x20) is never split: all its cells stay alike, cells of no piece, rather than the first
// staying fixed while the others become pieces.
static uint8_t GiveBlockadeItsId(int cell, int* seenOfId)
{
    uint8_t id = GetLevelPieceId(cell);
    SetPieceAt(cell, id);
    uint8_t levelCode = GetLevelCode(cell);
    bool splitOff = elementLayer[cell] == CellBlockade && levelCode != CellBlockade &&
                    levelCode != FloorSwitch;
    if (splitOff && id != NoPiece && seenOfId[id]++ != 0)
        SetPieceAt(cell, AllocatePieceId(0));
    return pieceLayer[cell];
}

void UnlockBlockades(int mode)
{
    int seenOfId[PieceIdValues] = {};
    if (IsVisibleMode(mode))
        RequestSound(SoundUnlock);
    for (int cell = 0; cell < cellCount; ++cell) {
        uint8_t code = elementLayer[cell];
        if (IsAnkhCell(code)) {
            elementLayer[cell] = code - AnkhToFrame;
        } else if (code == CellKeystone) {
            pieceLayer[cell] = NoPiece;
            elementLayer[cell] = floorLayer[cell] == FloorTrap ? CellFrame : CellEmpty;
        } else if (IsBlockadeCell(code)) {
            GiveBlockadeItsId(cell, seenOfId);
            elementLayer[cell] = code - BlockadeToStandard;
        } else {
            continue;
        }
        if (markLayer[cell] == MarkUntouched)
            TouchCell(cell, mode);
    }
}
