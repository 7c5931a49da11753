#pragma once
// Test support for the teleporter tests: score files of the indexed layout written field by field,
// and the stored solutions of the teleporter test game.

#include <cstdint>
#include <string>
#include <vector>

using MoveBytes = std::vector<uint8_t>;

// The solution of every part level of the teleporter game, level 32 included: the master piece
// one step right.
extern const MoveBytes kStepRight;
// A list that fails at once: the master piece left, off the board.
extern const MoveBytes kStepOffTheBoard;

struct StoredSolution {
    int level;  // 0-based
    MoveBytes list;
};

// Writes the working folder's score file `name`: one move per listed level, its steps counted
// from the list, the lists behind the header in the order given.
void WriteScoreFile(const std::string& name, const std::vector<StoredSolution>& solutions);

// The levels of the parts whose numbers are listed, each with kStepRight; `level32` replaces the
// list of part 11 (level 32) when that part is listed.
std::vector<StoredSolution> PartSolutions(const std::vector<int>& parts,
                                          const MoveBytes& level32 = kStepRight);

// All twelve parts.
std::vector<int> AllParts();
