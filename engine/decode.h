#pragma once
// Decoding a level entry into the board.

#include <cstdint>

#include "engine/level_state.h"

// The level maps and the facts of its record that the decode needs, as plain host pointers.
struct LevelSource {
    const uint8_t* map;     // cellCount CellCodes, row-major
    const uint8_t* pieces;  // cellCount PieceIds, row-major
    int version;            // record version 1..6
    int legacyStart;        // the level starts in legacy mode (IsLegacyLevel)
};

// Decodes `level` (an entry of levelGame's level table; nothing happens while levelGame is null)
// into the board, which has been sized for it. A nonzero `fullReset` also re-creates the move list and releases the snapshots.
// Resets the level state; moveEnd is kept. Shows one message when invalid cells were removed.
void DecodeLevel(const GameLevel* level, int fullReset);

// DecodeLevel on already resolved maps; the decoder itself. The source must stay valid until the
// next decode of another level.
void DecodeLevelSource(const LevelSource& source, int fullReset);

// Decodes the level last decoded again, keeping the move list: the level start of the move
// history.
void RedecodeLevel();

// 1 when the level numbered `levelNumber` (1-based) of a record of `version` starts in legacy
// mode: below version 4 always, in version 5 when `legacyLevels` (zero-terminated, may be null)
// holds that byte.
int IsLegacyLevel(int version, const char* legacyLevels, int levelNumber);
