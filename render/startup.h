#pragma once
// Bringing the drawing up at start-up, and handing its routines to the engine.

// Loads the fonts and pictures, makes the pattern brushes, creates the back buffer of the client
// size, then the palette's brushes and pens and the brush of ordinary pieces, in that order. Once,
// after the window exists and before anything is drawn. False when the back buffer cannot be made.
bool StartRendering(int clientWidth, int clientHeight);

// Fills the drawing slots of the engine's upward table (board redraw, move status, button state,
// display scale, cell size). The shell calls it at start-up; the window slots stay the shell's.
void FillEngineDrawingUpcalls();
