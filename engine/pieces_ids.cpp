// Free piece ids, and the level's own codes and ids that the unlock gives back to blockades.
#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/pieces.h"
#include "texts/texts.h"

constexpr uint8_t LastMasterRangeId = LastMasterId;

uint8_t GetLevelCode(int cell)
{
    if (!levelMap || cell < 0 || cell >= cellCount)
        return CellEmpty;
    return levelMap[cell];
}

uint8_t GetLevelPieceId(int cell)
{
    if (!levelPieces || cell < 0 || cell >= cellCount)
        return NoPiece;
    uint8_t id = levelPieces[cell];
    // The decoder drops cells with such ids; they must not come back through the unlock.
    return IsPieceId(id) ? id : NoPiece;
}

// A cell that the level defines as a blockade or a blockade switch and that still holds a
// blockade or stands on a switch keeps the level's id for the unlock.
static bool ReservesLevelId(int cell)
{
    uint8_t levelCode = GetLevelCode(cell);
    if (!IsBlockadeCell(levelCode) && levelCode != FloorSwitch)
        return false;
    return IsBlockadeCell(elementLayer[cell]) || floorLayer[cell] == FloorSwitch;
}

uint8_t AllocatePieceId(int master)
{
    int users[PieceIdValues] = {};
    users[selectedPiece] = 1;
    for (int cell = 0; cell < cellCount; ++cell) {
        ++users[pieceLayer[cell]];
        if (ReservesLevelId(cell))
            ++users[GetLevelPieceId(cell)];
    }
    int first = master ? FirstMasterId : FirstOrdinaryId;
    int last = master ? LastMasterRangeId : LastPieceId;
    for (int id = first; id <= last; ++id) {
        if (users[id] == 0) {
            pieceMoveCount[id] = 0;
            return static_cast<uint8_t>(id);
        }
    }
    ShowError(tooManyPiecesText);
    return NoPiece;
}
