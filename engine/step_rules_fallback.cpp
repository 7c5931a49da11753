// Stand-ins for the element rules until they exist; weak, so the rules replace them.
#include "engine/resolver.h"

__attribute__((weak)) void ResolveStep(int, MovingSet) {}
__attribute__((weak)) void ShiftHoverChainIds(int cell, int delta, MovingSet)
{
    pieceLayer[cell + delta] = pieceLayer[cell];
}
__attribute__((weak)) int IsPolarityConflict(int, uint8_t) { return 0; }
__attribute__((weak)) void MergeWithLikeNeighbors(int, int, MovingSet) {}
__attribute__((weak)) int RemoveBarrierAt(int, int, int) { return 0; }
