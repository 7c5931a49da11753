/*
 * Turns a level's stored map and piece bytes into the playing board. DecodeLevel resolves a record
 * entry into a LevelSource. DecodeLevelSource copies its maps into the element and piece layers,
 * drops cells that break the code, id or piece rules, moves floor codes into the floor layer,
 * numbers magic groups and resets the move state. The kept source lets RedecodeLevel rebuild the
 * level start without touching the move list.
 */
#include "engine/decode.h"

#include <cstring>

#include "engine/error_box.h"
#include "engine/move_list.h"
#include "engine/upcalls.h"
#include "plugin/game_data.h"
#include "texts/texts.h"

// Holds pointers, not copies; it is zero before any decode, so RedecodeLevel then does nothing.
static LevelSource lastSource;

int IsLegacyLevel(int version, const char* legacyLevels, int levelNumber)
{
    if (version < 4)
        return 1;
    // The range check matters because strchr takes the number as a char, so 256 would become 0 and
    // match the terminator of every list.
    if (version != 5 || !legacyLevels || levelNumber < 1 || levelNumber > 255)
        return 0;
    return std::strchr(legacyLevels, levelNumber) != nullptr;
}

static bool IsInvalidCode(uint8_t code)
{
    switch (GetCellKind(code)) {
    case 0x0:
    case 0x8:
        return true;
    case 0x1:
        return code == 0x1F;
    case 0x2:
        return code == 0x22 || code >= 0x2B;
    case 0x5:
        return code == 0x58 || code == 0x5C;
    case 0xF:
        return (code >= 0xF1 && code <= 0xF4) || code == 0xF8 || code == 0xFC;
    default:
        return false;
    }
}

// Codes that only records of the newest version may hold.
static bool IsNewestVersionCode(uint8_t code)
{
    return code == FloorMagnet || code == FloorAntiMagnet || code == CellPolaritySwitch ||
           code == CellIceBlock || code == CellSunBlock;
}

// The piece rule: every cell of one id shares the family of its first cell, and a polarity
// switch or sun block is a single cell. 1 when the cell must go.
static bool BreaksPieceRule(uint8_t code, uint8_t id, uint8_t firstCode[PieceIdValues])
{
    // A stored 0 marks an id not seen yet; its first cell sets the family that its other cells
    // must share.
    if (firstCode[id] == 0) {
        firstCode[id] = code;
        return false;
    }
    if (code == firstCode[id])
        return code == CellPolaritySwitch || code == CellSunBlock;
    return GetElementFamily(code) != GetElementFamily(firstCode[id]);
}

// Legacy levels hold only the master id 0x30, ordinary ids up to 199 and single hover cells;
// anything else shows the level was made for the current rules.
static bool LooksModern(uint8_t code, uint8_t id)
{
    return (id >= 0x21 && id <= 0x2F) || id > 199 || (code >= 0x91 && code <= 0x9F);
}

void DecodeLevelSource(const LevelSource& source, int fullReset)
{
    lastSource = source;
    levelMap = source.map;
    levelPieces = source.pieces;
    std::memcpy(elementLayer, source.map, cellCount);
    std::memcpy(pieceLayer, source.pieces, cellCount);
    legacyMode = source.legacyStart ? 1 : 0;

    uint8_t firstCode[PieceIdValues] = {};
    uint8_t magicSeen[PieceIdValues] = {};
    uint8_t groupCounter = 0;
    bool removed = false;
    for (int i = 0; i < cellCount; ++i) {
        uint8_t code = elementLayer[i];
        uint8_t id = pieceLayer[i];
        // Tested on the raw bytes before any drop; one modern-looking cell ends legacy mode for
        // the whole level.
        if (legacyMode && LooksModern(code, id))
            legacyMode = 0;
        bool drop = false;
        // The checks run in order, so an invalid code never reaches the piece rule and never sets
        // an id's first code.
        if (IsInvalidCode(code)) {
            code = CellEmpty;
            drop = true;
        } else if (id < NoPiece || id > LastPieceId) {
            drop = true;
        } else if (id != NoPiece && BreaksPieceRule(code, id, firstCode)) {
            drop = true;
        }
        if (source.version < 6 && IsNewestVersionCode(code)) {
            code = CellEmpty;
            drop = true;
        }
        if (drop) {
            elementLayer[i] = CellEmpty;
            pieceLayer[i] = NoPiece;
            removed = true;
        }
        // Every cell writes the floor layer, so no floor of the previous level survives; a floor
        // code leaves the element layer empty above it.
        if (code >= 0x21 && code <= 0x2F) {
            floorLayer[i] = code;
            elementLayer[i] = CellEmpty;
        } else {
            floorLayer[i] = FloorPlain;
        }
        // Groups are numbered by first appearance in row-major order: magic cells of ids 40, 35,
        // 40 give id 40 group 0 and id 35 group 1.
        if (code == CellMagic) {
            uint8_t owner = pieceLayer[i];
            if (!magicSeen[owner]) {
                magicSeen[owner] = 1;
                magicGroupOf[owner] = groupCounter++;
            }
        }
    }
    IndexPieceCells();
    if (removed)
        ShowError(invalidPiecesRemovedText);

    std::memset(pieceMoveCount, 0, sizeof pieceMoveCount);
    // A fragment flag belongs to the step that set it; a fresh board has none.
    std::memset(carriedFlags, 0, sizeof carriedFlags);
    // RedecodeLevel passes 0, which keeps the move list for replay from the level start.
    if (fullReset)
        ResetMoveList();
    movePosition = 0;
    moveCount = -1;
    stepCount = 0;
    lastMovedPiece = 0;
    selectedPiece = 0;
    levelSolved = 0;
    UpInvalidateWindow();
}

void RedecodeLevel()
{
    if (lastSource.map)
        DecodeLevelSource(lastSource, 0);
}

void DecodeLevel(const GameLevel* level, int fullReset)
{
    if (!levelGame || !level)
        return;
    int version = levelGame->version;
    const char* legacyLevels = nullptr;
    if (version == kLegacyLevelsVersion)
        legacyLevels = reinterpret_cast<const GameDataV5*>(levelGame)->legacyLevels.get();
    // The entry's offset in the table plus one, so the third entry is level 3.
    int levelNumber = static_cast<int>(level - levelGame->levels.get()) + 1;
    LevelSource source{level->map.get(), level->pieces.get(), version,
                       IsLegacyLevel(version, legacyLevels, levelNumber)};
    DecodeLevelSource(source, fullReset);
}
