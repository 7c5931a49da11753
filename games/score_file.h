#pragma once
// The current player's score file for the current game: the indexed layout the program creates
// and the two fixed layouts of the earlier edition, which are read and updated in their own
// layout, never converted. Every operation opens the file afresh and closes it again.

#include <cstddef>
#include <cstdint>

#include "games/score_header.h"

struct FileHandle;

// Sums over the solved levels below the game's level count, recomputed by every load.
extern int32_t totalScore;
extern uint8_t solvedCount;

// Sizes of the earlier edition's layouts: 48 blocks of 2000 bytes and their big-endian move
// counts, or one block of 32000 bytes with its big-endian moves and steps.
constexpr int32_t kLegacyBlockSize = 2000;
constexpr int32_t kLegacyCountsOffset = 96000;
constexpr int32_t kLegacyFileSize = 96096;
constexpr int32_t kLegacyOneBlockSize = 32000;
constexpr int32_t kLegacyOneFileSize = 32004;
constexpr int32_t kScoreHeaderSize = 580;

enum ScoreFileMode { ScoreFileRead = 0, ScoreFileUpdate = 1, ScoreFileDelete = 2 };

// "%s%s.tlm" of the game's file prefix and playerName into `name` (260 bytes). False when it
// does not fit: such a file is never touched.
bool FormatScoreFileName(char* name, size_t size);

// Read (0) or update (1, creating an indexed file with an empty header when there is none) loads
// the file into scoreHeader and recomputes totalScore and solvedCount; the caller closes the
// returned file. Null when it cannot be opened or has neither layout (nothing is created over
// it). Delete (2) removes the file and returns null. totalScore and solvedCount are 0 first in
// every mode. A game must be current.
FileHandle* OpenScoreFile(int mode);

// Stores the current level's record and, when it has moves, moveList up to movePosition as its
// list into an open indexed file: the other readable lists keep their order, packed behind the
// header, the new list last. The new content replaces the file whole (temporary file renamed
// over it), so the file holds the old or the new content. 1 when written, 0 when the file is
// unchanged.
int WriteIndexedSolution(FileHandle* file);

// Stores the current level's list and counts into an open file of an earlier layout. A list too
// long for the level's block shows the byte-limit message and writes nothing: 1 as if done.
// Otherwise 1 when written, 0 when the file is unchanged.
int WriteLegacySolution(FileHandle* file);

// Zeroes the current level's block and move count of an open 48-level file of the earlier
// layout. 1 when written.
int ClearLegacySolution(FileHandle* file);

// The whole open file in a new buffer of `*size` bytes (free()), or null when it cannot be read
// whole or holds more than `maxSize` bytes. Leaves the position anywhere.
uint8_t* ReadOpenFile(FileHandle* file, size_t maxSize, size_t* size);

// Big-endian 16-bit values of the earlier layout.
inline uint16_t ReadBigEndian16(const uint8_t* bytes)
{
    return uint16_t(bytes[0] << 8 | bytes[1]);
}
inline void WriteBigEndian16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = uint8_t(value >> 8);
    bytes[1] = uint8_t(value);
}

// Steps of a block of the earlier layout: each byte 1..4 until 0xFE, a barrier click's two
// bytes skipped; 0 when the block holds no solved mark.
uint16_t CountLegacySteps(const uint8_t* block, size_t size);

// 1 when some record of the header, counted or carried along, holds a solution or a list.
int AnyScoreRecordHeld();
