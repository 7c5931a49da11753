/*
 * Adds a level to a total: moves times the game's factor, clamped to ±999, then subtracted from
 * 1000, or from -1000 when not positive. 10 × 5 adds 950.
 */
#include "games/game_load.h"
#include "games/score_header.h"

ScoreHeader scoreHeader;

void AddLevelScore(int32_t* total, int32_t moves)
{
    int64_t product = int64_t(moves) * gameData->scoreFactor;
    int32_t clamped = int32_t(product < -999 ? -999 : product > 999 ? 999 : product);
    *total += (clamped > 0 ? 1000 : -1000) - clamped;
}
