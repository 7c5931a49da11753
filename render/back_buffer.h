#pragma once
// The back buffer: the one picture of the client area that every drawing routine draws into and
// that painting copies to the window.

#include "platform/canvas/canvas.h"

// Exactly the client size; keeps its content between paints. Null until CreateBackBuffer.
extern CvSurface* backBuffer;

// Creates the back buffer of the client size at start-up and hands its pixels to the window.
// False when the surface cannot be made (a size the canvas refuses).
bool CreateBackBuffer(int clientWidth, int clientHeight);

// After the client size changed: a new picture of the new size (its content undefined until the
// layout redraws), handed to the window. Nothing happens when the size is unchanged; false when
// the size cannot be made, and the old picture stays.
bool ResizeBackBuffer(int clientWidth, int clientHeight);

// Marks a client rectangle (right and bottom excluded) of the window invalid, without erasing.
void InvalidateClientRect(int left, int top, int right, int bottom);
void InvalidateClientRect(const CvRect& rect);
