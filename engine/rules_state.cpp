/*
 * Holds the teleport's quadrant offsets.
 */
#include "engine/rules_state.h"

// Seven rows of 15, plus or minus seven columns, gives 112 and 98.
const int teleportOffsets[4] = {112, 98, -112, -98};
