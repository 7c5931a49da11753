#pragma once
// The drag of a piece: the flag and the box to which the pointer is confined meanwhile.

#include <cstdint>

#include "platform/window/window.h"

// 1 while the pointer is confined to dragBox for a piece drag or the automatic replay's hold.
extern uint8_t dragging;

// Screen pixels, right and bottom excluded: 2 × "mouse sens" + 1 pixels square around the
// pointer's rest position.
extern WinRect dragBox;

// Ends any drag: the flag cleared and the confinement lifted. On a button release, on every
// activation change and when the engine ends a drag.
void EndDrag();
