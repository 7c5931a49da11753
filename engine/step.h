#pragma once
// The step cycle: legality with pushes, the shift, slides, and the recording of a step.

#include <cstdint>

#include "engine/level_state.h"

// Number of cells of the set that may step in `direction` (0 when the step is illegal); adds the
// ids of pushed hover and ice blocks to the set.
int CheckAndCollectMove(int direction, MovingSet movingSet);

// Moves every cell of the set one cell in `direction`, marking entered and vacated cells, and
// merges entered magnets, anti-magnets and ice blocks with like neighbours.
void ShiftMovingSet(int direction, int mode, MovingSet movingSet);

// Reduces the set to the pieces that slide on (with their pushes): 1 when one does, else 0.
int ContinueSliding(int direction, MovingSet movingSet);

// Steps selectedPiece one cell in `direction` with everything it pushes, records the step,
// applies the rules and runs the slides. 1 when the step was made; 0 when refused, and then
// nothing changed. Refused while the engine waits (IsEngineWaiting).
int StepSelectedPiece(int direction, int mode);

// The most recorded steps of one list.
constexpr int32_t StepLimit = 65535;
