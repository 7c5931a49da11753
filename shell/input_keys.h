#pragma once
// The keys: Escape by screen, the arrow keys through the move list, and the letter keys of the
// board.

#include <cstdint>

// How magic groups are shown, 0..2, cycled by Shift+M; read by the drawing.
extern uint8_t magicDisplayMode;

// A key going down (VirtualKey), with Shift and Ctrl as they were held. Every auto-repeat of a
// held key comes again. From the window procedure.
void HandleKeyDown(int virtualKey, int shift, int ctrl);
