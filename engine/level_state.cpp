/*
 * Defines the engine's level state declared in the header; every global starts zeroed except
 * moveCount.
 */
#include "engine/level_state.h"

const GameData* levelGame;
uint8_t levelIndex;
const uint8_t* levelMap;
const uint8_t* levelPieces;
uint8_t legacyMode;

uint8_t* moveList;
int32_t movePosition;
int32_t moveEnd;
int32_t moveListCapacity;

// Starts at -1 so that no level counts as touched before its first decode.
int32_t moveCount = -1;
int32_t stepCount;
uint8_t levelSolved;
uint8_t selectedPiece;
uint8_t lastMovedPiece;

uint16_t pieceMoveCount[PieceIdValues];
uint8_t carriedFlags[PieceIdValues];
uint8_t magicGroupOf[PieceIdValues];

int32_t bestMovesRef;
int32_t bestStepsRef;

Snapshot* snapshots;
int32_t snapshotCount;
int32_t snapshotsAllocated;
