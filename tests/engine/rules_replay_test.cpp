// A list replayed silently must give the board that the shown steps gave.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>

#include "engine/board.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/rules_state.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "tests/engine/level_builder.h"

// Each mode must give the same board from the same step, so a silent mode cannot skip a rule that
// the shown modes apply, such as the barrier change after the water is drained.
TEST(RulesReplay, SilentReplayGivesTheBoardOfTheShownSteps)
{
    struct Case {
        const char* what;
        Rows level;
        Rows after;
    } cases[] = {
        // The drained square holds a master hover block, which then turns the barrier beside
        // it light blue in every mode.
        {"water drained under a master piece", {"70.31 20 90.21# 30", "20 20 20 20!"},
         {"20 20 90.21 10", "20 20 20 20!"}},
    };
    for (const Case& c : cases) {
        // The level is loaded again for each mode, so every mode starts from the same board and
        // none sees another mode's result.
        for (int mode : {Interactive, ShownReplay, SilentLoad, SilentReplay}) {
            LoadLevel(c.level);
            ASSERT_TRUE(StepPiece(0x31, DirRight, mode)) << c.what << " mode " << mode;
            EXPECT_EQ(BoardRows(), c.after) << c.what << " mode " << mode;
        }
    }
}

// A random level of single-cell pieces and floors of every kind; ice blocks sometimes join the
// ice block to their left, so that melting can split pieces. Legacy levels keep to the ids and
// elements of old game data.
static TestLevel RandomLevel(std::mt19937& random, bool legacy)
{
    // Repeated codes weight the random pick: "40" is chosen 2 times in 16.
    static const char* const modernPieces[] = {"40", "40", "70", "90", "90", "54", "54", "F0",
                                               "3F", "51", "51", "52", "D0", "B0", "C0", "50"};
    // The legacy list has no ice block, so legacy levels never join ice pieces.
    static const char* const legacyPieces[] = {"40", "40", "70", "90", "90", "D0", "B0", "C0",
                                               "50", "51", "52"};
    // These cells are placed without a piece id. The blockade codes start with 'E' and get ".C0"
    // appended below.
    static const char* const fixedCells[] = {"60", "30", "31", "32", "10", "12", "11", "A0",
                                             "E0", "E2", "E1"};
    // Each cell may get one of these as its last character. The legacy set drops the last two, the
    // magnet and anti-magnet squares.
    static const char modernFloors[] = "!#$%&'()*";
    static const char legacyFloors[] = "!#$%&'(";
    const int side = 15;
    // Ids count up by one for each new piece. Once nextId passes lastId, a roll under 30 falls
    // through to the fixed-cell branch, so later cells get no new pieces.
    int nextId = legacy ? 0x30 : 0x21;
    int lastId = legacy ? 0xC7 : LastPieceId;
    Rows rows(side);
    std::string previous;
    for (int y = 0; y < side; ++y) {
        // Clearing previous at the start of each row keeps an ice block from joining the last cell
        // of the row above.
        previous.clear();
        for (int x = 0; x < side; ++x) {
            std::string cell = "20";
            // Rolls 0 to 29 place a piece while ids last, rolls below 40 place a fixed cell, and
            // the rest stay "20".
            int roll = static_cast<int>(random() % 100);
            if (roll < 30 && nextId <= lastId) {
                const char* code = legacy ? legacyPieces[random() % std::size(legacyPieces)]
                                          : modernPieces[random() % std::size(modernPieces)];
                // This holds "XX.II" and its terminator. snprintf truncates rather than overruns.
                char text[8];
                // This joins only when the cell to the left is an ice block, and then half the
                // time. rfind at position 0 is a prefix test.
                bool joinIce = std::string(code) == "54" && previous.rfind("54.", 0) == 0 &&
                               random() % 2;
                if (joinIce)
                    std::snprintf(text, sizeof text, "%s", previous.substr(0, 5).c_str());
                else
                    std::snprintf(text, sizeof text, "%s.%02X", code, nextId++);
                cell = text;
            } else if (roll < 40) {
                cell = fixedCells[random() % std::size(fixedCells)];
                if (cell[0] == 'E')
                    cell += ".C0";  // blockades carry the id the unlock gives back
            }
            const char* floors = legacy ? legacyFloors : modernFloors;
            // Pieces and fixed cells get floor markers too, at a 30 percent chance.
            if (random() % 100 < 30)
                cell += floors[random() % std::strlen(floors)];
            // previous keeps the floor marker, which is why the join copies only five characters.
            previous = cell;
            rows[y] += (x ? " " : "") + cell;
        }
    }
    // Version 3 puts the level in legacy mode, since the hover chain tests show that legacyMode
    // holds for versions below 4.
    return BuildLevel(rows, legacy ? 3 : 6);
}

// Plays the recorded bytes again from the level start in `mode`; every entry must succeed.
static void ReplayRecorded(const TestLevel& level, const std::vector<uint8_t>& list, int mode,
                           int32_t teleporter)
{
    LoadLevel(level);
    // The teleporter state is set after loading, to match the recorded run.
    teleporterState = teleporter;
    for (size_t at = 0; at < list.size(); ++at) {
        uint8_t entry = list[at];
        // Each entry is decoded one of four ways. Bytes up to DirDown step the selected piece. A
        // barrier click carries its column and row in the next two bytes. The solved marker is
        // skipped. Any other byte selects a piece.
        if (entry <= DirDown) {
            ASSERT_TRUE(StepSelectedPiece(entry, mode)) << "entry " << at;
        } else if (entry == MoveBarrierClick) {
            // This makes sure both coordinate bytes exist before they are read.
            ASSERT_LT(at + 2, list.size());
            ASSERT_TRUE(RemoveBarrierAt(list[at + 1], list[at + 2], mode)) << "entry " << at;
            // The two coordinate bytes are skipped, so the loop's own increment lands on the next
            // entry.
            at += 2;
        } else if (entry != MoveSolved) {
            selectedPiece = entry;
        }
    }
}

TEST(RulesReplay, RandomPlayReplaysToTheSameBoardInEveryMode)
{
    // Seeds 4, 8 and 12 build legacy levels, and seeds 3, 6, 9 and 12 run with the teleporter
    // active, so seed 12 combines both.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        bool legacy = seed % 4 == 0;
        bool teleporter = seed % 3 == 0;
        TestLevel level = RandomLevel(random, legacy);
        LoadLevel(level);
        ClearMessages();
        teleporterState = teleporter ? TeleporterActive : 0;
        // The run makes up to 1500 random attempts and stops early once the level is solved. A
        // refused attempt is allowed and leaves nothing in the list.
        for (int attempt = 0; attempt < 1500 && !levelSolved; ++attempt) {
            int cell = static_cast<int>(random() % cellCount);
            int direction = static_cast<int>(random() % 4);
            // One attempt in 20 clicks a random cell. Otherwise, with a piece selected, two
            // attempts in three continue the move. The rest step whatever piece stands on the
            // random cell, or do nothing if there is none.
            if (random() % 20 == 0)
                ClickBarrier(cell % boardWidth, cell / boardWidth);
            else if (selectedPiece && random() % 3)
                StepAgain(direction);  // the move goes on, or a fragment of it
            else if (pieceLayer[cell] != NoPiece)
                StepPiece(pieceLayer[cell], direction);
            // After every attempt, each cell must hold either no piece or a valid piece id.
            // Splitting or unlocking must never leave a stray id behind.
            for (int i = 0; i < cellCount; ++i)
                ASSERT_TRUE(pieceLayer[i] == NoPiece || IsPieceId(pieceLayer[i])) << seed;
        }
        // The board, the list and the counts are captured now because each replay reloads the
        // level and overwrites the globals.
        Rows board = BoardRows();
        std::vector<uint8_t> list = RecordedMoves();
        std::vector<uint16_t> counts(pieceMoveCount, pieceMoveCount + PieceIdValues);
        // Interactive mode is left out because the recording run above was interactive.
        for (int mode : {ShownReplay, SilentLoad, SilentReplay}) {
            ReplayRecorded(level, list, mode, teleporter ? TeleporterActive : 0);
            EXPECT_EQ(BoardRows(), board) << "seed " << seed << " mode " << mode;
            // Replaying must record the same bytes again, including any barrier clicks and the
            // solved marker.
            EXPECT_EQ(RecordedMoves(), list) << "seed " << seed << " mode " << mode;
            EXPECT_EQ(std::vector<uint16_t>(pieceMoveCount, pieceMoveCount + PieceIdValues),
                      counts)
                << "seed " << seed << " mode " << mode;
        }
        // The teleporter is switched off so that the next seed, or a later test, does not start
        // with it active.
        teleporterState = 0;
    }
}
