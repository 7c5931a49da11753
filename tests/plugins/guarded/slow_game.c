/* The game "SLOW", file prefix "SW", one level. Its GetGameData says that it runs (entered = 1)
   and then waits until the test lets it go on (released not 0) or a long count ends, so that the
   test can act on the file while the plug-in's code runs during the load. */

#include "plugin/game_record.h"
#include "tests/plugins/plain_record.h"

__declspec(dllexport) volatile u32 entered = 0;
__declspec(dllexport) volatile u32 released = 0;

static struct {
    GameData record;
    GameLevel levels[1];
    u16 recordMoves[1];
    char title[5];
    char prefix[3];
    char name[4];
    u8 map[2];
    u8 pieces[2];
} data = {
    .record = PLAIN_GAME_RECORD(data, 1),
    .levels = {{data.name, 2, 1, {0, 0}, data.map, data.pieces}},
    .recordMoves = {999},
    .title = "SLOW",
    .prefix = "SW",
    .name = "One",
    .map = {0x40, 0x21},
    .pieces = {0x30, 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    entered = 1;
    for (u32 round = 0; released == 0 && round < 100000000u; ++round) {
    }
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
