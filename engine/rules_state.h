#pragma once
// Fixed data of the rules. The teleporter state they read is declared in engine/upcalls.h.

#include <cstdint>

// The value of teleporterState while the teleporter is active.
constexpr int32_t TeleporterActive = 0x1FFF;

// The board of level 48 of the teleporter game; the teleport is defined for this size only.
constexpr int TeleportBoardSide = 15;

// Cell-index offsets of the teleport by quadrant (0 top left, 1 top right, 2 bottom right,
// 3 bottom left): each moves a cell 7 rows and 7 columns into the opposite quadrant.
extern const int teleportOffsets[4];
