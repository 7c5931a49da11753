/* A version-2 record: its two maps and its title picture are in the older code space. */
#define TITLE "Charlie"
#define VERSION 2
#define LEVELS 2
#define PICTURE_WIDTH 3
#define PICTURE_HEIGHT 2
#define PICTURE "\x43\x41\x20\x40\x4F\x5A"
#include "game.h"
