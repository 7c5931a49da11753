/* The game "SEALED", file prefix "SL", at a fixed base that sealed_attack.h knows: three levels,
   two help pages with lines and labels, title and info items, a title picture, a statistics file
   and an extra text, so that every screen reads some of the record. All rating thresholds are 0,
   so the program asks GetSBRank, which first writes the 32-bit value given in the length field of
   the header's slot 48 (which no level uses) at the offset from the record given in its offset
   field, unless the value is 0, and then rates the player 3. */

#include "plugin/game_record.h"
#include "tests/plugins/score_header.h"

#define LEVELS 3

#define LEVEL(n) {data.names[n], 2, 1, {0, 0}, data.map, data.pieces}

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    HelpPage helpPages[2];
    HelpLine lines[2];
    ScreenText labels[2];
    ScreenText titleTexts[2];
    ScreenText infoTexts[2];
    u16 recordMoves[LEVELS];
    char title[7];
    char prefix[3];
    char names[LEVELS][8];
    char label[6];
    char stats[11];
    char extra[6];
    u8 picture[2];
    u8 map[2];
    u8 pieces[2];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = 6,
        .title = data.title,
        .filePrefix = data.prefix,
        .titleTextCount = 2,
        .titleTexts = data.titleTexts,
        .infoTextCount = 2,
        .infoTexts = data.infoTexts,
        .helpPageCount = 2,
        .helpPages = data.helpPages,
        .levelCount = LEVELS,
        .recordMoves = data.recordMoves,
        .scoreFactor = 1,
        .titlePicWidth = 2,
        .titlePicHeight = 1,
        .titlePicCell = 15,
        .titlePicture = data.picture,
        .allSolvedText = 68,
        .statsFileName = data.stats,
        .thresholdText = 0,
        .scoreThreshold = 100000,
        .levels = data.levels,
        .extraText = data.extra,
    },
    .levels = {LEVEL(0), LEVEL(1), LEVEL(2)},
    .helpPages = {{0, 20, {0, 0}, 2, data.lines, 2, data.labels},
                  {2, 20, {0, 0}, 2, data.lines, 2, data.labels}},
    .lines = {{60, 60, 100, 100}, {60, 100, 100, 60}},
    .labels = {{120, 60, 8, 1, {0, 0}, (u32)data.label}, {120, 80, 8, 1, {0, 0}, 22}},
    .titleTexts = {{-251, 120, 8, 1, {0, 0}, (u32)data.title}, {-251, 140, 8, 1, {0, 0}, 34}},
    .infoTexts = {{25, 217, 8, 0, {0, 0}, (u32)data.extra}, {25, 257, 7, 0, {0, 0}, 54}},
    .recordMoves = {4, 5, 6},
    .title = "SEALED",
    .prefix = "SL",
    .names = {"One", "Two", "Three"},
    .label = "Label",
    .stats = "sealed.sts",
    .extra = "Extra",
    .picture = {0x42, 0x41},
    .map = {0x40, 0x21},
    .pieces = {0x30, 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

__declspec(dllexport) int GetSBRank(ScoreHeader* header)
{
    u32 value = header->levelScores[47].length;
    if (value != 0) *(volatile u32*)((u8*)&data.record + header->levelScores[47].offset) = value;
    return 3;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
