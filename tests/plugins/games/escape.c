/* A game whose file prefix and statistics-file name lead out of the working folder. */
#define TITLE "Escape"
#define PREFIX "../esc"
#define VERSION 6
#define STATS "../escape.txt"
#include "game.h"
