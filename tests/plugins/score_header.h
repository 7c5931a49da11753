/* The player's score header as GetSBRank gets it (a copy of the program's), for test plug-ins
   that rate the player. */

#ifndef ZOVAZ_TESTS_PLUGINS_SCORE_HEADER_H
#define ZOVAZ_TESTS_PLUGINS_SCORE_HEADER_H

#include "plugin/game_record.h"

typedef struct {
    u32 magic;
    struct {
        u16 moves, steps;
        u32 offset, length;
    } levelScores[48];
} ScoreHeader;

#endif
