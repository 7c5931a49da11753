#pragma once
// Painters of the elements with a single code of their own, and the ankh overlay. All are
// CellPainters (x, y, code, pieceId) but DrawTwoToneCell and DrawAnkh; they draw one cell at
// (x, y) with the current cell geometry and invalidate nothing.

#include <cstdint>

void DrawPolaritySwitch(int32_t x, int32_t y, int32_t code, int32_t pieceId);
void DrawMagnet(int32_t x, int32_t y, int32_t code, int32_t pieceId);
void DrawAntiMagnet(int32_t x, int32_t y, int32_t code, int32_t pieceId);
void DrawIceBlock(int32_t x, int32_t y, int32_t code, int32_t pieceId);
void DrawSunBlock(int32_t x, int32_t y, int32_t code, int32_t pieceId);
void DrawRoundPiece(int32_t x, int32_t y, int32_t code, int32_t pieceId);

// The magic cell of the piece `pieceId`, drawn by the group the decoder gave that piece and the
// magic display mode.
void DrawMagicCell(int32_t x, int32_t y, int32_t code, int32_t pieceId);

// A square split by a one-pixel cross with its lower-left and upper-right quarters in palette
// colour `quarter`. Mode 0: a block cell of face `base`, square side I - 1. Modes 1 (side I - B)
// and 2 (side I - 2 * ((C - 1) / 3)): (x, y) is the top-left of a square the caller has filled;
// `base` is not used.
void DrawTwoToneCell(int base, int quarter, int32_t x, int32_t y, int mode);

// The ankh on the face of the cell at (x, y); drawn after the cell and its floor square.
void DrawAnkh(int32_t x, int32_t y);
