/* The game whose texts run past the board area's right edge (design x 500), where the button panel
   begins: "WIDEGAME", file prefix "WG", 30 levels of the shell test game's slide. A title text, an
   info text, the all-solved text, a label of its one help page and the names of the levels in the
   scoreboard's second column are all too long for the board area at their places. */

#include "plugin/game_record.h"
#include "tests/plugins/shell/slide_level.h"

#define LEVELS 30

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    ScreenText titleTexts[1];
    ScreenText infoTexts[1];
    HelpPage pages[1];
    ScreenText labels[1];
    char title[9];
    char prefix[3];
    char shortName[6];
    char longName[48];
    char titleText[40];
    char infoText[96];
    char allSolvedText[72];
    char label[40];
    u8 map[15];
    u8 pieces[15];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = 6,
        .title = data.title,
        .filePrefix = data.prefix,
        .titleTextCount = 1,
        .titleTexts = data.titleTexts,
        .infoTextCount = 1,
        .infoTexts = data.infoTexts,
        .helpPageCount = 1,
        .helpPages = data.pages,
        .levelCount = LEVELS,
        .recordMoves = data.recordMoves,
        .scoreFactor = 1,
        .titlePicWidth = 23,
        .titlePicHeight = 5,
        .titlePicCell = 15,
        .allSolvedText = (u32)data.allSolvedText,
        .levels = data.levels,
    },
    .levels = {
        [0 ... 23] = {data.shortName, 5, 3, {0, 0}, data.map, data.pieces},
        [24 ... LEVELS - 1] = {data.longName, 5, 3, {0, 0}, data.map, data.pieces},
    },
    .recordMoves = {[0 ... LEVELS - 1] = 1},
    .titleTexts = {{300, 200, 15, 1, {0, 0}, (u32)data.titleText}},
    .infoTexts = {{25, 217, 8, 0, {0, 0}, (u32)data.infoText}},
    .pages = {{0, 20, {0, 0}, 0, 0, 1, data.labels}},
    .labels = {{380, 110, 15, 1, {0, 0}, (u32)data.label}},
    .title = "WIDEGAME",
    .prefix = "WG",
    .shortName = "Slide",
    .longName = "A name far too long for its column of the board",
    .titleText = "Starts right of the middle and runs on",
    .infoText = "A line of the information text that is longer than the board area is wide, "
                 "by a good bit",
    .allSolvedText = "Every level solved: this line is longer than the board area is wide",
    .label = "A label that runs on into the panel",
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
