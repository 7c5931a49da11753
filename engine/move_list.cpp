#include "engine/move_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"

void EnsureMoveListRoom()
{
    if (moveList && movePosition < moveListCapacity - 3)
        return;
    int32_t capacity = moveList ? moveListCapacity + MoveListGrowth : MoveListInitialCapacity;
    moveList = static_cast<uint8_t*>(ReallocOrQuit(moveList, static_cast<size_t>(capacity)));
    moveListCapacity = capacity;
}

void ResetMoveList()
{
    moveList = static_cast<uint8_t*>(ReallocOrQuit(moveList, MoveListInitialCapacity));
    moveListCapacity = MoveListInitialCapacity;
    FreeSnapshots();
}

static size_t LayerCopySize()
{
    return 3 * size_t{cellCount};
}

// Resizes the array to `count` entries, releasing the layer copies of the entries beyond it and
// starting new entries empty.
static void ResizeSnapshots(int32_t count)
{
    for (int32_t i = count; i < snapshotsAllocated; ++i)
        std::free(snapshots[i].layers);
    snapshots = static_cast<Snapshot*>(
        ReallocOrQuit(snapshots, sizeof(Snapshot) * static_cast<size_t>(count)));
    for (int32_t i = snapshotsAllocated; i < count; ++i)
        snapshots[i] = Snapshot{};
    snapshotsAllocated = count;
}

void TakeSnapshot()
{
    int32_t k = stepCount / SnapshotInterval;
    if (k <= 0)
        return;
    ResizeSnapshots(k);
    // Counted entries run from the first without a gap: an entry never taken (the steps that
    // crossed its place were replayed, not recorded) ends the count.
    snapshotCount = 0;
    while (snapshotCount < k - 1 && snapshots[snapshotCount].layers)
        ++snapshotCount;
    if (snapshotCount == k - 1)
        snapshotCount = k;
    Snapshot& entry = snapshots[k - 1];
    entry.movePosition = movePosition;
    entry.moves = static_cast<uint16_t>(moveCount);
    entry.lastMovedPiece = lastMovedPiece;
    entry.cells = cellCount;
    std::free(entry.layers);
    entry.layers = static_cast<uint8_t*>(ReallocOrQuit(nullptr, LayerCopySize()));
    std::memcpy(entry.layers, elementLayer, LayerCopySize());
    std::memcpy(entry.pieceMoveCount, &pieceMoveCount[FirstMasterId], sizeof entry.pieceMoveCount);
}

void DropSnapshotsBeyond(int32_t position)
{
    for (int32_t i = 0; i < snapshotsAllocated; ++i) {
        if (snapshots[i].movePosition <= position)
            continue;
        // Taken on a list that the new bytes replace: never to be restored or counted again.
        std::free(snapshots[i].layers);
        snapshots[i].layers = nullptr;
        snapshotCount = std::min(snapshotCount, i);
    }
}

void LowerSnapshotCount(int32_t position)
{
    while (snapshotCount > 0 && snapshots[snapshotCount - 1].movePosition > position)
        --snapshotCount;
}

void RecountSnapshot()
{
    int32_t k = stepCount / SnapshotInterval;
    if (k <= 0 || stepCount % SnapshotInterval != 0 || snapshotCount != k - 1 || k > snapshotsAllocated)
        return;
    const Snapshot& entry = snapshots[k - 1];
    if (entry.layers && entry.cells == cellCount && entry.movePosition == movePosition)
        snapshotCount = k;
}

// Filled entries of this board size, taken on the list that is current.
static bool IsUsable(const Snapshot& entry)
{
    return entry.layers && entry.cells == cellCount;
}

int32_t CountSnapshotsUpTo(int32_t target)
{
    for (int32_t k = snapshotsAllocated; k > 0; --k) {
        const Snapshot& entry = snapshots[k - 1];
        if (IsUsable(entry) && entry.movePosition <= target)
            return k;
    }
    return 0;
}

int32_t CountSnapshotsBeforeMove(int32_t moves)
{
    for (int32_t k = snapshotsAllocated; k > 0; --k) {
        const Snapshot& entry = snapshots[k - 1];
        if (IsUsable(entry) && entry.moves < moves)
            return k;
    }
    return 0;
}

void RestoreSnapshot(int index)
{
    const Snapshot& entry = snapshots[index];
    std::memcpy(elementLayer, entry.layers, LayerCopySize());
    std::memcpy(&pieceMoveCount[FirstMasterId], entry.pieceMoveCount, sizeof entry.pieceMoveCount);
    moveCount = entry.moves;
    lastMovedPiece = entry.lastMovedPiece;
    selectedPiece = entry.lastMovedPiece;
    stepCount = SnapshotInterval * (index + 1) - 1;
    movePosition = entry.movePosition;
    levelSolved = 0;
    IndexPieceCells();
    // A fragment flag belongs to the step that set it; a restored state has none.
    std::memset(carriedFlags, 0, sizeof carriedFlags);
}

void FreeSnapshots()
{
    for (int32_t i = 0; i < snapshotsAllocated; ++i)
        std::free(snapshots[i].layers);
    std::free(snapshots);
    snapshots = nullptr;
    snapshotCount = 0;
    snapshotsAllocated = 0;
}
