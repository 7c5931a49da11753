#pragma once
// The shared cell geometry that every cell painter and the grid renderer read. Whoever draws cells
// sets all three first: the board through ComputeCellSize, pictures and previews their own.

#include <cstdint>

extern uint8_t cellSize;    // C: pixels per cell
extern uint8_t bevelWidth;  // B: the side strips on the right and at the bottom
extern uint8_t innerSize;   // I: the face, C - B

// Sets C to `cell` (cut to 1..255), B = (C - 1) / 5 and I = C - B.
void SetCellGeometry(int cell);

// Sets C, B and I for the current board (boardWidth x boardHeight) and the current client size
// and display scale, giving the teleporter feature its say on C before B and I are derived.
// Called on every return to the board.
void ComputeCellSize();
