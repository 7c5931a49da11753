#pragma once
// The element rules as the step cycle and the move history call them. Implemented with the rules.

#include <cstdint>

#include "engine/level_state.h"

// Applies every element rule after a shift of `movingSet` (the step itself or a slide round) and
// tests for the solved state, which sets levelSolved and writes MoveSolved at movePosition (the
// step has made room). May add, drop or move ids of the set and raise pendingSound.
void ResolveStep(int mode, MovingSet movingSet);

// The legacy hover-chain rule for one moving single hover cell `cell`; `delta` is the index
// offset of the step. Called by the shift in legacy mode in place of copying the cell's id.
void ShiftHoverChainIds(int cell, int delta, MovingSet movingSet);

// 1 when a magnet or anti-magnet may not enter `cell` because `code` (the opposite polarity)
// stands on or next to it, else 0.
int IsPolarityConflict(int cell, uint8_t code);

// Merges the piece of the just-entered `cell` (holding Q, R or T) with every neighbouring piece
// whose touching cell has the same code. Called after all cells of the set have moved.
void MergeWithLikeNeighbors(int cell, int mode, MovingSet movingSet);

// Removes the whole light-blue barrier that holds the cell at column x, row y and records the
// click in the move list. 1 when removed and recorded, 0 when nothing happened. In the modes
// Interactive and SilentLoad it calls DropSnapshotsBeyond(movePosition) before recording.
int RemoveBarrierAt(int x, int y, int mode);
