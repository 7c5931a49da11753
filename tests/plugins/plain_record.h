/* The record of a plain version-6 test game: the title picture left to the program's default, text
   68 when all levels are solved, score factor 1. `data` is the plug-in's data block, which holds
   the record's title, prefix, record move counts and levels under those names. */

#ifndef ZOVAZ_TESTS_PLUGINS_PLAIN_RECORD_H
#define ZOVAZ_TESTS_PLUGINS_PLAIN_RECORD_H

#define PLAIN_GAME_RECORD(data, levelCountValue)     \
    {                                                \
        .magic = 0xF99AB99Du,                        \
        .version = 6,                                \
        .title = (data).title,                       \
        .filePrefix = (data).prefix,                 \
        .levelCount = (levelCountValue),             \
        .recordMoves = (data).recordMoves,           \
        .scoreFactor = 1,                            \
        .titlePicWidth = 23,                         \
        .titlePicHeight = 5,                         \
        .titlePicCell = 15,                          \
        .allSolvedText = 68,                         \
        .levels = (data).levels,                     \
    }

#endif
