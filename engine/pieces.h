#pragma once
// Piece ids while the level is played: allocation of free ids, the merge of magnets,
// anti-magnets and ice blocks, the polarity rules and the melting of ice blocks.

#include <cstdint>

#include "engine/level_state.h"
#include "engine/rules.h"

// The lowest free id of the master range (nonzero `master`) or of the ordinary range, its move
// count set to 0; NoPiece after "Too many tolms!" when none is free. The selected piece's id and
// the ids that the level gives to blockade cells still on the board stay reserved.
uint8_t AllocatePieceId(int master);

// The code and the piece id that the current level defines for `cell`; CellEmpty and NoPiece
// when no level data is known. An id outside the piece range reads as NoPiece.
uint8_t GetLevelCode(int cell);
uint8_t GetLevelPieceId(int cell);

// Makes pieces `a` (the one that moved) and `b` one piece. A master id survives an ordinary
// one, otherwise `a` survives; selection, moving flag and move counts follow the survivor.
void MergePieces(uint8_t a, uint8_t b, int mode, uint8_t* movingSet);

// The polarity rules for a cell holding Q, R or ? that was entered in this shift: switches are
// used up, pieces beside them flip polarity with the magnet squares under them.
void ApplyPolarityRules(int cell, int mode, uint8_t* removalMarks);

// Melts the ice-block cell `cell`: the rest of its piece splits into 4-connected fragments,
// the first (in index order) keeping the id and the others taking new ones; the floor left
// behind turns to water, a frame cell on a trap, or toggles on a blockade switch (result 1).
int MeltIceBlockCell(int cell, int mode, uint8_t* movingSet, uint8_t* removalMarks);

// A sun block that entered `cell` melts the ice-block cells beside it and turns ice under it
// into water, and is used up by either.
void ApplySunBlockRule(int cell, ResolveCall* call);

// An ice-block cell that entered `cell` uses up every sun block beside it and melts once.
void ApplyIceBlockRule(int cell, ResolveCall* call);
