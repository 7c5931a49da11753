/* A one-level game record for the record tests. Before including, define RECORD_VERSION; define
   RECORD_MAP to point the level's map somewhere else. */

#include "plugin/game_record.h"

#ifndef RECORD_MAP
#define RECORD_MAP data.map
#endif

static struct {
    GameData record;
    GameLevel level;
    u16 recordMoves[1];
    char title[8];
    u8 map[2];
    u8 pieces[2];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = RECORD_VERSION,
        .title = data.title,
        .filePrefix = data.title,
        .levelCount = 1,
        .recordMoves = data.recordMoves,
        .scoreFactor = 1,
        .allSolvedText = 68,
        .levels = &data.level,
    },
    .level = {data.title, 2, 1, {0, 0}, RECORD_MAP, data.pieces},
    .recordMoves = {5},
    .title = "RECORD",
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
