/* A title in lower case with an ampersand, and a version-4 record without a title picture. */
#define TITLE "bravo & co"
#define VERSION 4
#include "game.h"
