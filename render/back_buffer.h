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

// Who invalidates. The window paints only the invalidated rectangles of the back buffer, so a
// pixel drawn outside them reaches the screen late or outlives its screen. Every routine that
// draws into the back buffer invalidates what it drew, except these building blocks, which leave
// it to their caller (the routine of the screen, box or board they draw a part of):
// - the text and picture routines: DrawBitmapText, DrawTextCentered, DrawLabelBox, DrawTextItems,
//   DrawBlockLetterPicture and DrawHeadingWithAccents;
// - the lines and fills of primitives.h and the built-in help pages' own (FillPageRect, ...);
// - the board: the cell and element painters, DrawCellGrid, FillGridBackground, DrawPieceNumbers,
//   DrawLevelThumbnail, DrawKeyStrip, DrawTeleporter and RedrawBoardArea (the engine invalidates
//   the cells a step changed, a screen's routine the whole board area);
// - DrawButton (SetButtonState draws and invalidates).
// Everything drawn must lie inside the place its routine invalidates: a text too long for its box
// spills where nothing repaints it.

// Marks a client rectangle (right and bottom excluded) of the window invalid, without erasing.
void InvalidateClientRect(int left, int top, int right, int bottom);
void InvalidateClientRect(const CvRect& rect);

// Marks the whole client area invalid.
void InvalidateWholeClient();

// Cuts all later drawing into the back buffer at the board area, in device pixels whatever the
// window origin, until CvResetClip(backBuffer). For the screens drawn over the board from the
// game's texts and pictures: leaving one redraws the board area only, so anything it drew past
// the edge would stay beside and on the panel.
void ClipToBoardArea();
