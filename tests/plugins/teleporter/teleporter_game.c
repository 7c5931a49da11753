/* The teleporter game as its title is written. */
#include "teleporter_game.h"
