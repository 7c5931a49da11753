/* A game whose record move counts lie in zero-filled data: the file has no place for them. */
#define TITLE "Tail"
#define VERSION 6
#define MOVES_UNINITIALISED
#include "game.h"
