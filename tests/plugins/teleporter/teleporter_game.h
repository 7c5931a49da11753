/* The teleporter game of the tests, file prefix "RZ", 48 levels. Before including, TITLE may be
   defined (default "Ridav AZ") and SMALL_LEVEL_32 defined to make level 32 a level like the others.
   Every level but two is "Step", 2 x 2: the master piece at (0, 0), its destination right beside
   it. One step right solves it, so the twelve part levels are found at once; the way round below
   (down, right, up) solves it in one move of three steps.
   Level 32 "Wide", 22 x 19, open: the master piece at (0, 0), its destination at (1, 0).
   Level 48 "Jump", 15 x 15: the master piece at (6, 7), beside the launch pad (7, 7); its
   destination at (0, 0) is walled in, so only the teleport from the pad (7 rows and 7 columns
   up and left) reaches it. */

#include "plugin/game_record.h"
#include "tests/plugins/plain_record.h"

#ifndef TITLE
#define TITLE "Ridav AZ"
#endif

#define LEVELS 48
#define WIDE_CELLS (22 * 19)
#define JUMP_CELLS (15 * 15)
#define JUMP_MASTER (6 + 7 * 15)

#ifdef SMALL_LEVEL_32
#define LEVEL_32 {data.stepName, 2, 2, {0, 0}, data.stepMap, data.stepPieces}
#else
#define LEVEL_32 {data.wideName, 22, 19, {0, 0}, data.wideMap, data.widePieces}
#endif

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    char title[sizeof TITLE];
    char prefix[3];
    char stepName[5];
    char wideName[5];
    char jumpName[5];
    u8 stepMap[4];
    u8 stepPieces[4];
    u8 wideMap[WIDE_CELLS];
    u8 widePieces[WIDE_CELLS];
    u8 jumpMap[JUMP_CELLS];
    u8 jumpPieces[JUMP_CELLS];
} data = {
    .record = PLAIN_GAME_RECORD(data, LEVELS),
    .levels = {
        [0 ... 30] = {data.stepName, 2, 2, {0, 0}, data.stepMap, data.stepPieces},
        [31] = LEVEL_32,
        [32 ... 46] = {data.stepName, 2, 2, {0, 0}, data.stepMap, data.stepPieces},
        [47] = {data.jumpName, 15, 15, {0, 0}, data.jumpMap, data.jumpPieces},
    },
    .recordMoves = {[0 ... LEVELS - 1] = 1},
    .title = TITLE,
    .prefix = "RZ",
    .stepName = "Step",
    .wideName = "Wide",
    .jumpName = "Jump",
    .stepMap = {0x40, 0x21, 0x20, 0x20},
    .stepPieces = {0x21, 0x20, 0x20, 0x20},
    .wideMap = {[0] = 0x40, [1] = 0x21, [2 ... WIDE_CELLS - 1] = 0x20},
    .widePieces = {[0] = 0x21, [1 ... WIDE_CELLS - 1] = 0x20},
    .jumpMap = {[0] = 0x21, [1] = 0x60, [2 ... 14] = 0x20,
                [15] = 0x60, [16] = 0x60, [17 ... JUMP_MASTER - 1] = 0x20,
                [JUMP_MASTER] = 0x40, [JUMP_MASTER + 1 ... JUMP_CELLS - 1] = 0x20},
    .jumpPieces = {[0 ... JUMP_MASTER - 1] = 0x20, [JUMP_MASTER] = 0x21,
                   [JUMP_MASTER + 1 ... JUMP_CELLS - 1] = 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
