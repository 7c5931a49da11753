#pragma once
// Test support for the player files: a game record built in low memory (so its 32-bit pointers
// are host pointers) whose levels all share one small level, made current in a fresh working
// folder, with the messages, button states, sounds, prompts and drawings it causes recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/games/plugin_folder.h"

using Bytes = std::vector<uint8_t>;

struct GameOptions {
    int levelCount = 48;
    int version = 6;
    uint8_t scoreFactor = 1;
    uint32_t thresholdText = 0;      // a text number; see UsePluginThresholdText
    int32_t scoreThreshold = 100000;
    uint16_t recordMoves = 2;        // of every level
};

// Cells: two hexadecimal digits of the map code, ".II" for a piece id, or a floor character for
// an empty square ("20!" a destination). Every row has the same number of cells.
using Rows = std::vector<std::string>;

// 10 x 4 cells: master piece 0x21 at (0, 0) reaches the destination at (9, 0) in nine steps
// right; piece 0x31 at (0, 1), piece 0xD2 (above 199) at (0, 2); a light-blue barrier at
// columns 5 and 6 of row 3; piece 0x32 at (2, 3).
const Rows& StandardLevelRows();

class PlayerFilesTest : public PluginFolderTest {
public:
    void SetUp() override;
    void TearDown() override;

    // Makes a new game current with `options` and `rows` as every level, player "alice", and
    // enters level `level` (0-based) afresh.
    static void UseGame(const GameOptions& options, const Rows& rows = StandardLevelRows(),
                        int level = 0);
    // The level afresh: empty move list, nothing to redo.
    static void EnterLevel(int level);
    // A plug-in string as the threshold text.
    static void UsePluginThresholdText(const char* text);
    static void SetPlayer(const char* name);

    // Interactive actions; the redo part is dropped after each, as after a drag.
    static bool Step(uint8_t piece, int direction, int count = 1);
    static bool Click(int x, int y);
    // Piece 0x31 right twice, 0xD2 right once, the barrier click at (5, 3), the master piece
    // right nine times: three moves, twelve steps, solved.
    static void PlayLongSolution();
    // The master piece right nine times: one move, solved. Both forget the steps' sounds.
    static void PlayShortSolution();

    // The recorded list before movePosition.
    static Bytes Recorded();
    // The board's piece layer as text, one row per line, for comparing positions.
    static std::string PiecePositions();

    static void WriteFile(const std::string& name, const Bytes& bytes);
    static Bytes ReadFile(const std::string& name);
    static bool Exists(const std::string& name);
};

// What the player files did through the upward tables since the last UseGame.
struct FilesSeen {
    std::vector<std::string> messages;  // texts of message boxes
    std::vector<std::string> sounds;    // wave file names
    std::vector<std::string> drawings;  // "label x y w h text" and "centred x y text"
    std::vector<std::string> prompts;   // "text @size,top"
    int buttons[52];                    // states; -1 until set
};
extern FilesSeen filesSeen;

// An indexed score file written field by field: records in level order, lists in `order`.
struct StoredSolution {
    int level;
    uint16_t moves;
    uint16_t steps;
    Bytes list;
};
Bytes BuildIndexedFile(const std::vector<StoredSolution>& solutions);

// The 580-byte header's record `level` of a file's bytes.
struct RecordFields {
    uint16_t moves, steps;
    uint32_t offset, length;
};
RecordFields ReadScoreRecord(const Bytes& file, int level);
void PutScoreRecord(Bytes& file, int level, const RecordFields& record);

// The lists of the long and short solutions of StandardLevelRows in the internal and the legacy
// layouts.
Bytes LongSolutionInternal();
Bytes LongSolutionLegacy();
Bytes ShortSolutionInternal();
Bytes ShortSolutionLegacy();
