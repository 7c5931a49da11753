#pragma once
// The move list's storage and the snapshots taken along it.

#include <cstdint>

#include "engine/level_state.h"

constexpr int32_t MoveListInitialCapacity = 2000;
constexpr int32_t MoveListGrowth = 1000;
constexpr int32_t SnapshotInterval = 512;  // recorded steps between snapshots

// Grows the list by 1000 bytes when at most 3 bytes are free at movePosition, so that any one
// entry (at most 3 bytes) fits after a call.
void EnsureMoveListRoom();

// Re-creates the list at its initial capacity and releases every snapshot (a full reset).
// moveEnd and movePosition are left to the caller.
void ResetMoveList();

// Writes snapshot k - 1 of the current state (k = stepCount / 512, called on the step that makes
// stepCount a multiple of 512, before anything of it is recorded) and resizes the array to k.
void TakeSnapshot();

// Forgets every snapshot taken beyond `position`: called before new bytes are recorded there,
// since the bytes after it no longer describe the states those snapshots hold. Their layer
// copies are released; the entries stay for reuse.
void DropSnapshotsBeyond(int32_t position);

// Stops counting the snapshots taken beyond `position` (a seek back on the main screen); they
// stay valid for the list and count again when a replay passes them.
void LowerSnapshotCount(int32_t position);

// Counts the next snapshot again when a replayed step (which takes none) arrives where it was
// taken: called on a step that makes stepCount a multiple of 512, before anything of it is
// recorded.
void RecountSnapshot();

// Entries past snapshotCount still hold states of the current list (a seek or an undo writes
// nothing, and a write releases the entries beyond it), so a seek may restore any of them.
// These give k, where entry k - 1 is the last usable entry taken at or before list position
// `target`, or before move `moves` was completed; 0 when none is (start from a decode).
int32_t CountSnapshotsUpTo(int32_t target);
int32_t CountSnapshotsBeforeMove(int32_t moves);

// Restores the board and the counters from snapshot `index` (< snapshotsAllocated) without
// drawing: layers, move counts, moveCount, lastMovedPiece and selectedPiece, stepCount,
// movePosition; clears levelSolved and the carried flags.
void RestoreSnapshot(int index);

// Releases every snapshot and the array.
void FreeSnapshots();
