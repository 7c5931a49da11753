#pragma once
// The drag of a piece: the pointer confined to a small box, one step each time it reaches an
// edge, and the box following the piece. The flag and the box are in shell/drag.h.

// Starts a drag of selectedPiece from the client point (x, y) of the press: the box of
// 2 × "mouse sens" + 1 pixels centred there, the pointer confined to it.
void StartDrag(int x, int y);

// A pointer move to the client point (x, y) while dragging: at most one step toward the edge the
// pointer reached (horizontal edges first), then the better solve stored.
void HandleDragMove(int x, int y);

// After a step of the dragged piece in `direction` (engine, interactive mode): the box shifted by
// one cell, put back on the piece when it lost it, the pointer confined and centred in it.
void FollowDraggedPiece(int direction);

// Shifts the box by dx, dy screen pixels (a teleport of the dragged piece) and confines again.
void MoveDragBox(int dx, int dy);
