#pragma once
// Game data and boards for drawing tests, built in code.

#include <string>
#include <vector>

struct GameData;

// A game record in memory below 4 GiB, where a plug-in's record lies, with one level per name
// (levels without cells). Valid until the next call.
const GameData* MakeTestGame(const std::vector<std::string>& levelNames);

// Sizes the current board to the rows given and fills its layers: element codes and piece ids as
// two hexadecimal digits per cell, floor codes as one character per cell ('.' plain). Marks are 0.
void SetBoardFromRows(const std::vector<std::string>& elements,
                      const std::vector<std::string>& pieces,
                      const std::vector<std::string>& floors);
