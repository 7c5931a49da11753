/* The game of the input tests, "SHELLTEST", file prefix "ST", 48 levels.
   Level 1 "Slide", 5 x 3: the master piece at the top-left, its destination three cells to the
   right, a wall of frame cells on the right and at the bottom.
   Level 2 "Cells", 8 x 2, the cells a press can meet: a blockade, an empty cell, a light-blue
   barrier, a sun block (piece 0x32), a standard piece (0x31), a frame cell without a piece, the
   master piece (0x21) and, below on the right, its destination.
   Levels 3 to 48 are level 1 again. */

#include "plugin/game_record.h"
#include "tests/plugins/shell/slide_level.h"
#include "tests/plugins/plain_record.h"

#define LEVELS 48

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    char title[10];
    char prefix[3];
    char slideName[6];
    char cellsName[6];
    u8 slideMap[15];
    u8 slidePieces[15];
    u8 cellsMap[16];
    u8 cellsPieces[16];
} data = {
    .record = PLAIN_GAME_RECORD(data, LEVELS),
    .levels = {
        [0] = {data.slideName, 5, 3, {0, 0}, data.slideMap, data.slidePieces},
        [1] = {data.cellsName, 8, 2, {0, 0}, data.cellsMap, data.cellsPieces},
        [2 ... LEVELS - 1] = {data.slideName, 5, 3, {0, 0}, data.slideMap, data.slidePieces},
    },
    .recordMoves = {[0 ... LEVELS - 1] = 1},
    .title = "SHELLTEST",
    .prefix = "ST",
    .slideName = "Slide",
    .cellsName = "Cells",
    .slideMap = SLIDE_MAP,
    .slidePieces = SLIDE_PIECES,
    .cellsMap = {0xE0, 0x20, 0x10, 0xF0, 0x40, 0x60, 0x40, 0x20,
                 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x21},
    .cellsPieces = {0x20, 0x20, 0x20, 0x32, 0x31, 0x20, 0x21, 0x20,
                    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
