// The one reader of stored and pasted moves: every entry is performed on the current board in
// the silent load mode, so it is recorded and snapshots are taken as in play.

#include <cstdio>

#include "engine/board.h"
#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/move_list_layouts.h"
#include "texts/texts.h"

namespace {

constexpr uint8_t stepCodes[3][4] = {
    {3, 2, 4, 1},          // Legacy
    {0, 1, 2, 3},          // Internal
    {'L', 'R', 'U', 'D'},  // Text
};

constexpr int32_t TeleporterActive = 0x1FFF;

enum EntryResult { EntryDone, EntryFailed, EntryEndOfText, EntrySolved };

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at;
    int layout;
    int escape;  // 1 until the earlier form's escape byte, then 0

    size_t Left() const { return size - at; }
    // The byte `ahead` places on, a NUL past the end of the data.
    uint8_t Peek(size_t ahead) const { return ahead < Left() ? data[at + ahead] : 0; }
};

int StepDirection(int layout, uint8_t b)
{
    for (int d = 0; d < 4; ++d) {
        if (stepCodes[layout][d] == b)
            return d;
    }
    return -1;
}

bool IsDigit(uint8_t b)
{
    return b >= '0' && b <= '9';
}

bool ClickBarrier(int x, int y)
{
    if (x < 0 || y < 0 || x >= boardWidth || y >= boardHeight)
        return false;
    if (!RemoveBarrierAt(x, y, SilentLoad))
        return false;
    selectedPiece = 0;
    return true;
}

// A byte of the byte layouts that is not a step.
EntryResult ReadByteEntry(Reader& r)
{
    uint8_t b = r.data[r.at++];
    if (b == MoveBarrierClick) {
        if (r.Left() < 2)
            return EntryFailed;
        int adjust = r.layout == Legacy ? 1 : 0;
        int x = r.data[r.at] - adjust;
        int y = r.data[r.at + 1] - adjust;
        r.at += 2;
        return ClickBarrier(x, y) ? EntryDone : EntryFailed;
    }
    if (b == MoveSolved)
        return levelSolved ? EntrySolved : EntryFailed;
    if (b == LegacyEscape) {
        --r.escape;
        return EntryDone;
    }
    if (b == 0 && r.layout == Legacy)
        return EntryDone;
    // A piece byte counts only in front of a step code of either byte layout.
    if (r.Left() >= 1 && r.data[r.at] <= 4) {
        lastMovedPiece = selectedPiece;
        selectedPiece = r.layout == Legacy ? uint8_t(b - LegacyPieceOffset * r.escape) : b;
    }
    return EntryDone;
}

// One or two digits; `second` is whether a digit followed the first.
int ReadNumber(uint8_t first, uint8_t next, bool* second)
{
    int value = first - '0';
    *second = IsDigit(next);
    return *second ? value * 10 + (next - '0') : value;
}

// A text entry: "column row" and what follows the row.
EntryResult ReadTextEntry(Reader& r)
{
    uint8_t first = r.data[r.at];
    if (first == '\n' || first == '\r') {
        ++r.at;
        return EntryDone;
    }
    if (first == 0)
        return EntryEndOfText;
    if (r.Left() < 4)
        return EntryFailed;
    bool twoDigits = false;
    int column = ReadNumber(first, r.data[r.at + 1], &twoDigits);
    size_t blank = twoDigits ? 2 : 1;
    if (twoDigits && r.Left() < blank + 3)
        return EntryFailed;
    if (r.data[r.at + blank] != ' ' || column < 0 || column >= boardWidth)
        return EntryFailed;
    int row = ReadNumber(r.data[r.at + blank + 1], r.Peek(blank + 2), &twoDigits);
    if (row < 0 || row >= boardHeight)
        return EntryFailed;
    size_t after = blank + (twoDigits ? 3 : 2);
    uint8_t end = r.Peek(after);
    r.at = after < r.Left() ? r.at + after + 1 : r.size;
    if (end == 0 || end == '\n' || end == '\r') {
        if (!ClickBarrier(column, row))
            return EntryFailed;
        return end == 0 ? EntryEndOfText : EntryDone;
    }
    uint8_t id = pieceLayer[column + row * boardWidth];
    if (id == NoPiece)
        return EntryFailed;
    selectedPiece = id;
    return EntryDone;
}

int Fail(const char* source, int quiet, bool stepped)
{
    if (quiet || !stepped)
        return 0;
    char text[1024];
    if (teleporterState != 0 && (teleporterState & TeleporterActive) != TeleporterActive)
        std::snprintf(text, sizeof text, "%s", edition->messages.teleporterInactive);
    else
        std::snprintf(text, sizeof text, edition->messages.invalidMove, source);
    ShowError(text);
    return 0;
}

}  // namespace

int ApplyMoveList(const uint8_t* data, size_t size, const char* source, int layout, int quiet)
{
    if (layout < Legacy || layout > Text)
        return 0;
    if (layout == Text && (size == 0 || !IsDigit(data[0])))
        return 0;
    Reader r{data, size, 0, layout, 1};
    bool stepped = false;
    while (r.at < r.size) {
        int direction = StepDirection(layout, r.data[r.at]);
        if (direction >= 0) {
            ++r.at;
            if (levelSolved)
                return 0;
            if (!StepSelectedPiece(direction, SilentLoad))
                return Fail(source, quiet, stepped);
            stepped = true;
            continue;
        }
        EntryResult result = layout == Text ? ReadTextEntry(r) : ReadByteEntry(r);
        if (result == EntrySolved)
            return 1;
        if (result == EntryEndOfText)
            return 0;
        if (result == EntryFailed)
            return Fail(source, quiet, stepped);
    }
    return 0;
}
