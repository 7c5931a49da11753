#pragma once
// The mouse wheel: moves through the move list on the board screens, turns the overview's pages.

// A wheel turn of `delta` (signed; 120 a notch, positive away from the user). The window
// procedure ignores the wheel while dragging.
void HandleMouseWheel(int delta);
