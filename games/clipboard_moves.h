#pragma once
// Moves on the clipboard as text: "column row" of a piece and its step letters, or of a clicked
// barrier, one entry per line.

#include <cstddef>

// Puts the recorded moves from the current position to the recorded end on the clipboard and
// leaves the board exactly at the current position. Nothing when there is nothing to redo or the
// engine waits.
void CopyMovesToClipboard();

// The text that CopyMovesToClipboard puts on the clipboard, NUL-terminated, in a new block of
// `*size` bytes (terminator included) that the caller frees with free(); the board is left
// exactly at the current position. Null when there is nothing to redo or the engine waits.
char* BuildMovesText(size_t* size);

// Performs the clipboard's moves from the current position; what was performed becomes the end
// of the list. Nothing happens when the text does not begin with a readable entry.
void PasteMovesFromClipboard();
