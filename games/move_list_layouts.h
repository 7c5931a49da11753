#pragma once
// The three outside forms of the move list: the earlier edition's bytes (saved boards and its
// score files), the internal bytes as they are (indexed score files) and text (the clipboard);
// the encoder of the earlier form and the one reader of all three.

#include <cstddef>
#include <cstdint>

enum MoveListLayout : int {
    Legacy = 0,    // steps 3 2 4 1, pieces p + 53 until the escape 0xFF, clicks at x + 1, y + 1
    Internal = 1,  // the moveList bytes
    Text = 2,      // "column row LLRU" piece entries and "column row" clicks joined by LF
};

constexpr uint8_t LegacyEscape = 0xFF;
constexpr uint8_t LegacyPieceOffset = 53;
constexpr uint8_t LegacyLastPlainPiece = 199;  // a larger id needs the escape

// Writes the earlier form of moveList bytes 0..movePosition - 1 into `buffer` (`capacity`
// bytes), stopping when either runs out, and fills the rest with zero bytes. 1 when the escape
// was written and the encoding filled the whole capacity (one byte longer than the list).
int EncodeMoveListLegacy(uint8_t* buffer, size_t capacity);

// The length of that encoding: movePosition, plus one when a piece byte needs the escape.
int32_t GetLegacyEncodedLength();

// Performs the moves of `data` (`size` bytes in `layout`) on the current board from
// movePosition on, in the silent load mode, recording them. 1 when the data met its solved mark
// on a solved board, else 0. What was done before a stop stays done. A failing entry after a
// step shows "Invalid move detected in %s" with `source` (or the teleporter message) unless
// `quiet`; one before any step is dropped silently.
int ApplyMoveList(const uint8_t* data, size_t size, const char* source, int layout, int quiet);
