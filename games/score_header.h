#pragma once
// The head of a player's score file as the program holds it, and the score of a solved level.
// The score-file routines read and write it; loading a game zeroes it.

#include <cstddef>
#include <cstdint>

constexpr uint32_t kScoreFileMagic = 0x4D4C54FF;  // the bytes 0xFF 'T' 'L' 'M'
constexpr int kScoreSlots = 48;

struct LevelScoreRecord {
    uint16_t moves;   // 0: the level is not solved
    uint16_t steps;
    uint32_t offset;  // file offset of the stored move list; 0: none
    uint32_t length;
};

struct ScoreHeader {
    uint32_t magic;  // kScoreFileMagic, or 0 when built from a file of an earlier layout
    LevelScoreRecord levelScores[kScoreSlots];  // entry k belongs to level k + 1
};

static_assert(sizeof(LevelScoreRecord) == 12 && offsetof(LevelScoreRecord, steps) == 2 &&
              offsetof(LevelScoreRecord, offset) == 4 && offsetof(LevelScoreRecord, length) == 8);
static_assert(sizeof(ScoreHeader) == 580 && offsetof(ScoreHeader, levelScores) == 4);

// The current player's header for the current game.
extern ScoreHeader scoreHeader;

// Adds the score of one level solved in `moves` moves to `*total`, with the current game's score
// factor: 1000 − min(moves × factor, 999) points; the negated count takes the same amount out
// again, and a product of 0 counts as −1000 both ways. A game must be current.
void AddLevelScore(int32_t* total, int32_t moves);
