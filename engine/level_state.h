#pragma once
// The level state: everything the engine knows about the level being played besides the board.
// Owned and reset by the engine (DecodeLevel); read by the drawing, the player files and the shell.

#include <cstdint>

#include "engine/board.h"

struct GameData;
struct GameLevel;

// The mode of every step and rule.
enum StepMode : int {
    Interactive = 0,   // a step by the player: drawn, sounded, the drag box follows, snapshots
    ShownReplay = 1,   // drawn and sounded
    SilentLoad = 2,    // silent, snapshots taken (loading a stored list)
    SilentReplay = 3,  // silent
};

inline bool IsVisibleMode(int mode) { return mode == Interactive || mode == ShownReplay; }

// Move list marker bytes; they are never piece ids.
constexpr uint8_t MoveBarrierClick = 0xFD;  // followed by the column and row of the clicked cell
constexpr uint8_t MoveSolved = 0xFE;        // follows the step that solved the level

// The record whose levels are played and the current level, 0-based. Set by whoever makes a game
// and a level current, before DecodeLevel; the record stays valid while it is current.
extern const GameData* levelGame;
extern uint8_t levelIndex;

// The defined contents of the current level (its map and pieces, cellCount bytes each, in the
// record); set by DecodeLevel. The keystone unlock and the id allocation read them.
extern const uint8_t* levelMap;
extern const uint8_t* levelPieces;

// 1 while the level runs under the rules of old game data (decided per decode).
extern uint8_t legacyMode;

// The move list: bytes before movePosition produced the board; bytes up to moveEnd are the redo
// part. Heap block of moveListCapacity bytes owned by the engine.
extern uint8_t* moveList;
extern int32_t movePosition;
extern int32_t moveEnd;
extern int32_t moveListCapacity;

// -1 while the level is untouched since its last decode, 0 after undoing to the start.
extern int32_t moveCount;
extern int32_t stepCount;  // at most 65535
extern uint8_t levelSolved;
extern uint8_t selectedPiece;   // 0 when none
extern uint8_t lastMovedPiece;  // 0 after a decode or a barrier click

// Per-id tables, indexed by PieceId. Move counts are used for ids 33..252 only.
extern uint16_t pieceMoveCount[PieceIdValues];
// Set by melting for fragments of the piece being moved; cleared by every recorded step.
extern uint8_t carriedFlags[PieceIdValues];
// Group number of each magic piece, in order of first appearance.
extern uint8_t magicGroupOf[PieceIdValues];

// The stored best moves and steps of the level, shown in the status line; taken when the level
// is solved or the player chosen.
extern int32_t bestMovesRef;
extern int32_t bestStepsRef;

// Flags per PieceId value: a nonzero flag moves every cell with that id in this step.
using MovingSet = uint8_t[PieceIdValues];

// A saved board state, taken before every 512th recorded step in the modes Interactive and
// SilentLoad.
constexpr int MoveCountIds = 220;  // ids 33..252
struct Snapshot {
    int32_t movePosition;
    uint16_t moves;  // moveCount
    uint8_t lastMovedPiece;
    uint8_t* layers;  // heap copy of the element, piece and floor layers, owned by the entry
    uint16_t pieceMoveCount[MoveCountIds];
    uint16_t cells;  // cellCount when taken: a copy of another board size is never restored
};

// snapshotCount entries belong to the current list prefix; snapshotsAllocated entries exist
// (a seek lowers the count and keeps the entries for reuse).
extern Snapshot* snapshots;
extern int32_t snapshotCount;
extern int32_t snapshotsAllocated;
