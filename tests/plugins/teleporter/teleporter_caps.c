/* The teleporter game under its title in other letter case. */
#define TITLE "rIDAV az"
#include "teleporter_game.h"
