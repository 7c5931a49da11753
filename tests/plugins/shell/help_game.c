/* The game of the screen-sync walk through a game's own pages: "HELPGAME", file prefix "HG",
   30 levels (so the overview has a second page) with names of one and of two lines, and three help
   pages of its own with lines and labels beside, below and over their pictures, in the game's own
   words and in the program's numbered texts. Every level is the slide of the shell test game:
   the master piece three cells left of its destination. */

#include "plugin/game_record.h"
#include "tests/plugins/shell/slide_level.h"

#define LEVELS 30
#define PAGES 3

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    HelpPage pages[PAGES];
    HelpLine lines[4];
    ScreenText labels[7];
    char title[9];
    char prefix[3];
    char shortName[6];
    char longName[34];
    char pushLabel[20];
    char goalLabel[28];
    char noteLabel[40];
    u8 map[15];
    u8 pieces[15];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = 6,
        .title = data.title,
        .filePrefix = data.prefix,
        .helpPageCount = PAGES,
        .helpPages = data.pages,
        .levelCount = LEVELS,
        .recordMoves = data.recordMoves,
        .scoreFactor = 1,
        .titlePicWidth = 23,
        .titlePicHeight = 5,
        .titlePicCell = 15,
        .allSolvedText = 68,
        .levels = data.levels,
    },
    .levels = {
        [0] = {data.shortName, 5, 3, {0, 0}, data.map, data.pieces},
        [1] = {data.longName, 5, 3, {0, 0}, data.map, data.pieces},
        [2 ... LEVELS - 1] = {data.shortName, 5, 3, {0, 0}, data.map, data.pieces},
    },
    .recordMoves = {[0 ... LEVELS - 1] = 1},
    /* Page 1: a label right of the picture and one below it; page 2: lines from the labels to the
       cells and the program's own texts; page 3: a label over the picture at another cell size. */
    .pages = {
        {0, 20, {0, 0}, 2, data.lines, 2, data.labels},
        {1, 20, {0, 0}, 2, data.lines + 2, 3, data.labels + 2},
        {0, 40, {0, 0}, 0, 0, 2, data.labels + 5},
    },
    .lines = {
        {150, 40, 300, 40},
        {61, 90, 61, 200},
        {380, 120, 120, 40},
        {51, 300, 80, 70},
    },
    .labels = {
        {300, 30, 15, 1, {0, 0}, (u32)data.pushLabel},
        {60, 200, 14, 1, {0, 0}, (u32)data.goalLabel},
        {380, 110, 11, 1, {0, 0}, 22},
        {51, 300, 14, 2, {0, 0}, 23},
        {51, 360, 15, 1, {0, 0}, (u32)data.noteLabel},
        {60, 30, 15, 2, {0, 0}, (u32)data.pushLabel},
        {51, 330, 13, 1, {0, 0}, 24},
    },
    .title = "HELPGAME",
    .prefix = "HG",
    .shortName = "Slide",
    .longName = "A long way round the frame walls",
    .pushLabel = "Push the red piece",
    .goalLabel = "to the square on the right",
    .noteLabel = "Solved when the piece rests on its goal",
    .map = SLIDE_MAP,
    .pieces = SLIDE_PIECES,
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
