#pragma once
// Tiny levels for engine tests: rows of cells written as text, decoded into the board, and steps
// made on them. Headless: the upward table stays empty unless a test records it.
//
// A cell is two hexadecimal digits, the code of the level's map, then optionally ".II", the
// piece id in hexadecimal (no id: 0x20), then optionally one floor character (! # $ % & ' ( ) *)
// that is put under the cell after decoding (a level's map cannot hold a piece on a floor square).
// Cells are separated by blanks:  "40.31$ 20 24 20!"  is a standard cell of piece 0x31 on ice,
// an empty cell, and an ice and a destination square (an empty cell with a floor character is
// that floor code in the map). A floor under a cell that is not empty is lost when a history
// operation decodes the level again.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/level_state.h"

using Rows = std::vector<std::string>;

struct TestLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> map;
    std::vector<uint8_t> pieces;
    std::vector<uint8_t> floorsAfter;  // 0: leave the decoded floor
    int version = 6;
    int legacyStart = 0;
};

// Parses rows of cells; every row must have the same number of cells (a test failure otherwise).
TestLevel BuildLevel(const Rows& rows, int version = 6);

// A level without master pieces and destinations counts as solved after every step; these add a
// destination square walled off to the right of the first row (" 60 21"; " 60 60" to the other
// rows), so that steps inside the given rows never solve the level. The second gives the board
// rows that BoardRows shows for such a level.
Rows KeepUnsolved(Rows rows);
Rows KeptUnsolvedBoard(Rows rows);

// Sizes the board, decodes the level with a full reset, puts the floors under the cells, and
// starts with nothing to redo (moveEnd 0), as entering a level does. The level stays the one
// that history operations decode again.
void LoadLevel(const TestLevel& level);
void LoadLevel(const Rows& rows, int version = 6);

// Selects `piece` and steps it in `mode`; after a successful Interactive step moveEnd follows
// movePosition, as after a drag. The step's result.
int StepPiece(uint8_t piece, int direction, int mode = Interactive);
// Steps the selected piece again.
int StepAgain(int direction, int mode = Interactive);
// A barrier click at column x, row y in `mode`; moveEnd follows after an Interactive click.
int ClickBarrier(int x, int y, int mode = Interactive);

// The board as rows in the cell syntax: element code, ".II" for a cell with an id, and the
// floor character for a floor other than plain ("20$" is an empty ice square).
Rows BoardRows();
// The recorded bytes before movePosition.
std::vector<uint8_t> RecordedMoves();

uint8_t CodeAt(int x, int y);
uint8_t IdAt(int x, int y);
uint8_t FloorAt(int x, int y);

// The texts shown through message boxes since the last LoadLevel or ClearMessages (boxes are
// answered OK or Yes).
const std::vector<std::string>& ShownMessages();
void ClearMessages();

// Records every call through the upward table as text ("redraw 1", "sound zovaz09.wav", ...)
// while it lives; the table is emptied again afterwards. Settings it answers: sound on, the
// replay delay given, number display as given.
struct UpcallRecorder {
    explicit UpcallRecorder(int replayDelay = 0, int numberDisplay = 0, int screen = 0);
    ~UpcallRecorder();
    std::vector<std::string> calls;
    int replayDelay;
    int numberDisplay;
    int screen;
    int dragging = 1;
    // Answers of waitWithMessages, in turn; 0 once they run out.
    std::vector<int> waitAnswers;
    // Counts the calls whose text starts with `prefix`.
    int Count(const std::string& prefix) const;
};
