/* A small game record for the game-list tests. Before including, define TITLE and VERSION; LEVELS
   (default 1), RECORD_MOVES (default 5), SCORE_FACTOR (default 1), PREFIX (default TITLE),
   STATS (a statistics-file name; default none), PICTURE_WIDTH, PICTURE_HEIGHT and PICTURE (the
   title picture's codes; default none) and MOVES_UNINITIALISED (the record move counts in
   zero-filled data that the file does not hold) are optional. Every level is the same two
   cells. */

#include "plugin/game_record.h"

#ifndef LEVELS
#define LEVELS 1
#endif
#ifndef RECORD_MOVES
#define RECORD_MOVES 5
#endif
#ifndef SCORE_FACTOR
#define SCORE_FACTOR 1
#endif
#ifndef PREFIX
#define PREFIX TITLE
#endif
#ifdef STATS
#define STATS_FIELD data.stats
#else
#define STATS ""
#define STATS_FIELD 0
#endif
#ifdef PICTURE
#define PICTURE_FIELD data.picture
#else
#define PICTURE_WIDTH 23
#define PICTURE_HEIGHT 5
#define PICTURE ""
#define PICTURE_FIELD 0
#endif

#ifdef MOVES_UNINITIALISED
/* Far enough into the zero-filled data to lie past the section's bytes in the file. */
static u16 uninitialisedMoves[1024 + LEVELS];
#define MOVES_FIELD (uninitialisedMoves + 1024)
#else
#define MOVES_FIELD data.recordMoves
#endif

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    char title[sizeof TITLE];
    char prefix[sizeof PREFIX];
    char stats[sizeof STATS];
    u8 picture[sizeof PICTURE];
    u8 map[2];
    u8 pieces[2];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = VERSION,
        .title = data.title,
        .filePrefix = data.prefix,
        .levelCount = LEVELS,
        .recordMoves = MOVES_FIELD,
        .scoreFactor = SCORE_FACTOR,
        .titlePicWidth = PICTURE_WIDTH,
        .titlePicHeight = PICTURE_HEIGHT,
        .titlePicCell = 15,
        .titlePicture = PICTURE_FIELD,
        .allSolvedText = 68,
        .statsFileName = STATS_FIELD,
        .levels = data.levels,
    },
    .levels = {[0 ... LEVELS - 1] = {data.title, 2, 1, {0, 0}, data.map, data.pieces}},
    .recordMoves = {[0 ... LEVELS - 1] = RECORD_MOVES},
    .title = TITLE,
    .prefix = PREFIX,
    .stats = STATS,
    .picture = PICTURE,
    .map = {0x40, 0x21},
    .pieces = {0x30, 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
