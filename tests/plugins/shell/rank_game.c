/* The game of the scoreboard tests, "RANKTEST", file prefix "RK", 30 levels with names of their
   own and the record move counts below. All rating thresholds are 0, so the program asks
   GetSBRank, which answers from the score header it is given: the length field of slot 48 (which
   no level of this game uses) is the rating to return, or one of two commands. Before answering
   it scribbles over the header's mark, which must never reach the player's own header. */

#include "plugin/game_record.h"
#include "tests/plugins/plain_record.h"
#include "tests/plugins/score_header.h"

#define LEVELS 30
#define COMMAND_LOOP 0x504F4F4Cu  /* "LOOP": never returns */
#define COMMAND_FAULT 0x544C4146u /* "FALT": writes to address 0 */

#define NAME(n) [n - 1] = {data.names[n - 1], 2, 1, {0, 0}, data.map, data.pieces}

static struct {
    GameData record;
    GameLevel levels[LEVELS];
    u16 recordMoves[LEVELS];
    char title[9];
    char prefix[3];
    char names[LEVELS][16];
    u8 map[2];
    u8 pieces[2];
} data = {
    .record = PLAIN_GAME_RECORD(data, LEVELS),
    .levels = {NAME(1), NAME(2), NAME(3), NAME(4), NAME(5), NAME(6), NAME(7), NAME(8), NAME(9),
               NAME(10), NAME(11), NAME(12), NAME(13), NAME(14), NAME(15), NAME(16), NAME(17),
               NAME(18), NAME(19), NAME(20), NAME(21), NAME(22), NAME(23), NAME(24), NAME(25),
               NAME(26), NAME(27), NAME(28), NAME(29), NAME(30)},
    .recordMoves = {4, 4, 20, 100, 4, 4, 123, 1234, 7, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39,
                    42, 45, 48, 51, 54, 57, 60, 63, 66, 69},
    .title = "RANKTEST",
    .prefix = "RK",
    .names = {"Start", "Corner", "Twins", "Long Way", "Ice Age", "Glue", "Bridge", "Maze",
              "Keys", "Holes", "Traps", "Water", "Magnets", "Sliders", "Hover", "Blockade",
              "Keystone", "Ankh", "Barrier", "Sun", "Polarity", "Melt", "Spiral", "Finale",
              "Second Row", "Twenty Six", "Seven", "Eight", "Nine", "Thirty"},
    .map = {0x40, 0x21},
    .pieces = {0x30, 0x20},
};

__declspec(dllexport) GameData* GetGameData(void)
{
    return &data.record;
}

__declspec(dllexport) int GetSBRank(ScoreHeader* header)
{
    u32 command = header->levelScores[47].length;
    header->magic = 0;
    if (command == COMMAND_FAULT) *(volatile int*)0 = 1;
    if (command == COMMAND_LOOP) {
        volatile int spin = 1;
        while (spin) {
        }
    }
    return (int)command;
}

int __stdcall DllMain(void* module, unsigned reason, void* reserved)
{
    return 1;
}
