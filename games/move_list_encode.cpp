/*
 * Turns moveList bytes 0..movePosition - 1 into the earlier edition's byte form and predicts that
 * form's length. Steps map through the earlier step codes, and barrier clicks keep their marker
 * with both coordinates raised by one. Piece ids up to the last plain one are shifted by the piece
 * offset. The first larger id writes the escape byte once, and from then on every piece byte is
 * written unchanged.
 */
#include <cstring>

#include "engine/level_state.h"
#include "games/move_list_layouts.h"

namespace {

constexpr uint8_t legacyDirectionCodes[4] = {3, 2, 4, 1};

bool IsPieceByte(uint8_t b)
{
    // Any byte above the step codes that is neither a click nor the solved mark is a piece id.
    return b > DirDown && b != MoveBarrierClick && b != MoveSolved;
}

}  // namespace

int EncodeMoveListLegacy(uint8_t* buffer, size_t capacity)
{
    size_t out = 0;
    bool escaped = false;
    int32_t end = movePosition;
    for (int32_t i = 0; i < end && out < capacity; ++i) {
        uint8_t b = moveList[i];
        if (b <= DirDown) {
            // A step byte indexes the earlier codes directly. Internal step 0 becomes 3, and step
            // 3 becomes 1.
            buffer[out++] = legacyDirectionCodes[b];
        } else if (b == MoveBarrierClick) {
            buffer[out++] = b;
            for (int j = 1; j <= 2 && i + 1 < end && out < capacity; ++j)
                buffer[out++] = uint8_t(moveList[++i] + 1);
        } else if (b == MoveSolved) {
            buffer[out++] = b;
        } else if (!escaped && b <= LegacyLastPlainPiece) {
            buffer[out++] = uint8_t(b + LegacyPieceOffset);
        } else {
            if (!escaped) {
                escaped = true;
                buffer[out++] = LegacyEscape;
                if (out == capacity)
                    break;
            }
            buffer[out++] = b;
        }
    }
    bool full = out == capacity;
    std::memset(buffer + out, 0, capacity - out);
    return escaped && full ? 1 : 0;
}

int32_t GetLegacyEncodedLength()
{
    for (int32_t i = 0; i < movePosition; ++i) {
        uint8_t b = moveList[i];
        // A click's two coordinate bytes are skipped so they are not taken for piece ids.
        if (b == MoveBarrierClick)
            i += 2;
        else if (IsPieceByte(b) && b > LegacyLastPlainPiece)
            return movePosition + 1;
    }
    return movePosition;
}
