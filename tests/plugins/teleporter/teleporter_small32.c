/* The teleporter game with a level 32 of 2 x 2 cells. */
#define SMALL_LEVEL_32
#include "teleporter_game.h"
