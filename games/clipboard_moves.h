#pragma once
// Moves on the clipboard as text: "column row" of a piece and its step letters, or of a clicked
// barrier, one entry per line.

// Puts the recorded moves from the current position to the recorded end on the clipboard and
// leaves the board exactly at the current position. Nothing when there is nothing to redo or the
// engine waits.
void CopyMovesToClipboard();

// Performs the clipboard's moves from the current position; what was performed becomes the end
// of the list. Nothing happens when the text does not begin with a readable entry.
void PasteMovesFromClipboard();
