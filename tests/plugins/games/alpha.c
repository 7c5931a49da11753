/* A current game of one level. */
#define TITLE "Alpha"
#define VERSION 6
#include "game.h"
