/* The teleporter game's title in capitals, 48 levels, and a statistics file. */
#define TITLE "RIDAV AZ"
#define PREFIX "rdv_"
#define VERSION 6
#define LEVELS 48
#define RECORD_MOVES 20
#define SCORE_FACTOR 3
#define STATS "ridav.txt"
#include "game.h"
