/* The game "LIMITS", file prefix "LM", one level, with everything a screen shows at the limits of
   the plug-in check: the most help pages, each with the most lines and labels, and the most title
   and info items, all at the largest text size, their texts sharing out the characters a screen
   may show. Each array has one entry more than the limit, so that a test can go one past it in
   place; `text` starts with one byte more than an item's share for the same reason. Its lines are
   as many glyphs of the largest size as cross the design width. */

#include "plugin/game_record.h"

#define LIMIT_PAGES 100
#define LIMIT_LINES 1000
#define LIMIT_LABELS 64
#define LIMIT_ITEMS 64
#define LIMIT_SIZE 4
#define LIMIT_SCREEN_TEXT 8192
#define SHARE (LIMIT_SCREEN_TEXT / LIMIT_ITEMS) /* 128 */

#define W3 "WWW"
#define W18 W3 W3 W3 W3 W3 W3
#define LINE W18 W3 "\n"

#define WORST_ITEM(x) {x, 0, 8, LIMIT_SIZE, {0, 0}, (u32)(data.text + 1)}

static struct {
    GameData record;
    GameLevel levels[1];
    HelpPage helpPages[LIMIT_PAGES + 1];
    HelpLine lines[LIMIT_LINES + 1];
    ScreenText labels[LIMIT_LABELS + 1];
    ScreenText titleTexts[LIMIT_ITEMS + 1];
    ScreenText infoTexts[LIMIT_ITEMS + 1];
    u16 recordMoves[1];
    char title[7];
    char prefix[3];
    char name[4];
    u8 map[2];
    u8 pieces[2];
    char text[1 + SHARE + 1];
} data = {
    .record = {
        .magic = 0xF99AB99Du,
        .version = 6,
        .title = data.title,
        .filePrefix = data.prefix,
        .titleTextCount = LIMIT_ITEMS,
        .titleTexts = data.titleTexts,
        .infoTextCount = LIMIT_ITEMS,
        .infoTexts = data.infoTexts,
        .helpPageCount = LIMIT_PAGES,
        .helpPages = data.helpPages,
        .levelCount = 1,
        .recordMoves = data.recordMoves,
        .scoreFactor = 1,
        .titlePicWidth = 23,
        .titlePicHeight = 5,
        .titlePicCell = 15,
        .allSolvedText = 68,
        .levels = data.levels,
    },
    .levels = {{data.name, 2, 1, {0, 0}, data.map, data.pieces}},
    .helpPages = {[0 ... LIMIT_PAGES] = {0, 20, {0, 0}, LIMIT_LINES, data.lines, LIMIT_LABELS,
                                         data.labels}},
    .lines = {[0 ... LIMIT_LINES] = {-2000, -2000, 2000, 2000}},
    .labels = {[0 ... LIMIT_LABELS] = WORST_ITEM(0)},
    .titleTexts = {[0 ... LIMIT_ITEMS] = WORST_ITEM(-251)},
    .infoTexts = {[0 ... LIMIT_ITEMS] = WORST_ITEM(0)},
    .recordMoves = {999},
    .title = "LIMITS",
    .prefix = "LM",
    .name = "One",
    .map = {0x40, 0x21},
    .pieces = {0x30, 0x20},
    .text = "X" LINE LINE LINE LINE LINE W18,
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
