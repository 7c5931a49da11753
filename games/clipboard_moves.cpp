/*
 * Turns the recorded move list into clipboard text by replaying it silently from a freshly decoded
 * level, and performs such text back through ApplyMoveList. BuildMovesText sizes a buffer with
 * TextBound and replays the whole list with a CopyText that writes only the entries at or after
 * the remembered position. It then replays again without text to land exactly on that position,
 * and restores moveEnd and, when it was not positive, moveCount. During the replay CopyText tracks
 * each selected piece's first cell, so an entry names where the piece stands when its written
 * steps begin.
 */
#include "games/clipboard_moves.h"

#include <cstdio>
#include <cstdlib>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/move_list_layouts.h"
#include "games/player_files_hooks.h"
#include "platform/window/clipboard.h"
#include "texts/texts.h"

namespace {

// Indexed by a step's direction byte, which takes the values 0 to DirDown.
constexpr char directionLetters[] = "LRUD";

// Room for an entry's "column row " of up to three digits each and its line break.
constexpr size_t kEntryRoom = 9;

struct CopyText {
    // length excludes the terminator; capacity counts the room for it.
    char* bytes;
    size_t length;
    size_t capacity;
    bool open;       // an entry has begun that steps may extend
    int x, y;        // first cell of the selected piece as the replay last read it
    int32_t from;    // the remembered position: entries start here
};

void Append(CopyText& text, const char* bytes, int count)
{
    // Stops one byte short of capacity to keep room for the terminator; bytes beyond that are
    // dropped.
    for (int i = 0; i < count && text.length + 1 < text.capacity; ++i)
        text.bytes[text.length++] = bytes[i];
}

void BeginEntry(CopyText& text, int x, int y, bool piece)
{
    char entry[16];
    // Every entry after the first begins with a line break, and a piece entry ends in a space
    // before its letters: column 4, row 7 after earlier text gives "\n4 7 ".
    int count = std::snprintf(entry, sizeof entry, "%s%i %i%s", text.length ? "\n" : "", x, y,
                              piece ? " " : "");
    Append(text, entry, count);
    // Only a piece entry stays open for step letters; a barrier entry closes it.
    text.open = piece;
}

void ReadFirstCell(CopyText& text, uint8_t piece)
{
    // Scans the cells row by row, so the first match is the piece's topmost, then leftmost cell;
    // if no cell matches, x and y keep their old values.
    for (int i = 0; i < cellCount; ++i) {
        if (pieceLayer[i] == piece) {
            text.x = i % boardWidth;
            text.y = i / boardWidth;
            return;
        }
    }
}

size_t TextBound(int32_t end)
{
    // Starts with the terminator and one spare entry; each step adds one letter, each barrier
    // click or piece selection a whole entry, and the solved mark adds nothing. A selection, three
    // steps and one click give 1 + 9 + 9 + 3 + 9 = 31.
    size_t bound = 1 + kEntryRoom;
    for (int32_t i = 0; i < end; ++i) {
        uint8_t b = moveList[i];
        if (b <= DirDown) {
            bound += 1;
        } else if (b == MoveBarrierClick) {
            bound += kEntryRoom;
            i += 2;
        } else if (b != MoveSolved) {
            bound += kEntryRoom;
        }
    }
    return bound;
}

bool CopyStep(CopyText* text, int32_t at, uint8_t direction)
{
    // Steps before the remembered position are performed but not written. The first step that is
    // written, with no entry open, begins an entry at the piece's last read cell.
    if (text && at >= text->from) {
        if (!text->open)
            BeginEntry(*text, text->x, text->y, true);
        Append(*text, &directionLetters[direction], 1);
    }
    if (!StepSelectedPiece(direction, SilentReplay))
        return false;
    // While the replay has not passed the remembered position, the cell is read again after each
    // step, so an entry begun there names where the piece stands at that point.
    if (text && movePosition <= text->from)
        ReadFirstCell(*text, selectedPiece);
    return true;
}

// Performs the recorded entry at movePosition silently, writing its text when it lies at or
// after the remembered position. False when it could not be performed.
bool ReplayEntry(CopyText* text, int32_t end)
{
    int32_t at = movePosition;
    uint8_t b = moveList[at];
    if (b <= DirDown)
        return CopyStep(text, at, b);
    if (b == MoveBarrierClick) {
        // A click needs both of its coordinate bytes before the end; a truncated click stops the
        // replay.
        if (at + 2 >= end)
            return false;
        int x = moveList[at + 1];
        int y = moveList[at + 2];
        if (text && at >= text->from)
            BeginEntry(*text, x, y, false);
        if (!RemoveBarrierAt(x, y, SilentReplay))
            return false;
        selectedPiece = 0;
        return true;
    }
    // Any other byte selects a piece and must be followed by a step inside the list; a solved
    // mark, or a selection without its step, stops the replay.
    if (b == MoveSolved || at + 1 >= end || moveList[at + 1] > DirDown)
        return false;
    lastMovedPiece = selectedPiece;
    selectedPiece = b;
    if (text) {
        ReadFirstCell(*text, b);
        if (at >= text->from)
            BeginEntry(*text, text->x, text->y, true);
    }
    // The step byte is at + 1, and the piece entry is already open, so no second entry begins.
    return CopyStep(text, at + 1, moveList[at + 1]);
}

void ReplayFromStart(CopyText* text, int32_t target)
{
    // Decoding resets the board to the level's start; the replay stops at the target or at the
    // first entry that fails.
    DecodeLevel(&levelTable[levelIndex], 0);
    while (movePosition < target && ReplayEntry(text, target)) {
    }
}

}  // namespace

char* BuildMovesText(size_t* size)
{
    // Copying needs recorded moves ahead of the current position.
    if (movePosition >= moveEnd || IsEngineWaiting())
        return nullptr;
    // Position, move count and end are saved because the two replays change them.
    int32_t position = movePosition;
    int32_t moves = moveCount;
    int32_t end = moveEnd;
    CopyText text{};
    text.capacity = TextBound(end);
    text.bytes = static_cast<char*>(ReallocOrQuit(nullptr, text.capacity));
    text.from = position;
    // The whole list is replayed, so the steps before the remembered position rebuild the board
    // while only the later ones are written.
    ReplayFromStart(&text, end);
    text.bytes[text.length] = '\0';
    *size = text.length + 1;

    // Back to exactly the remembered list position: barrier clicks before the first move count.
    ReplayFromStart(nullptr, position);
    // The saved move count is put back only when it was not positive; otherwise the count from the
    // second replay stands.
    if (moves <= 0)
        moveCount = moves;
    moveEnd = end;
    return text.bytes;
}

void CopyMovesToClipboard()
{
    size_t size = 0;
    char* text = BuildMovesText(&size);
    if (!text)
        return;
    ClipboardSetText(text, size);
    std::free(text);
    PlayerFilesQuitReplay();
    UpDrawMoveStatus();
}

void PasteMovesFromClipboard()
{
    if (IsEngineWaiting())
        return;
    size_t size = 0;
    char* text = ClipboardGetText(&size);
    if (!text)
        return;
    int32_t before = movePosition;
    ApplyMoveList(reinterpret_cast<const uint8_t*>(text), size,
                  edition->messages.sourceClipboard, Text, 0);
    std::free(text);
    // An unchanged position means nothing was performed, so the end and the board are left alone.
    if (movePosition == before)
        return;
    // The pasted moves become the end, which drops any redo beyond them.
    moveEnd = movePosition;
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
    UpInvalidateBoardArea();
}
