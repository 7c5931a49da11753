#pragma once
// Saved boards: one file per player and level, "%s%s.t%2i" (file prefix, player, 1-based level),
// holding the level's moves up to the current position in the earlier edition's byte form.

#include <cstddef>

struct FileHandle;

enum SavedBoardMode {
    SavedBoardExists = 0,  // any mode not below: 1 when the file exists
    SavedBoardRead = 1,    // the open file (others may read), or null
    SavedBoardCreate = 2,  // created for writing, replacing an old one, no sharing; or null
    SavedBoardDelete = 3,  // 1 when deleted
};

// The name of the saved board of 0-based `level` for the current game and player into `name`
// (64 bytes). False when it does not fit: such a board is never touched.
bool FormatSavedBoardName(int level, char* name, size_t size);

// Opens, creates, deletes or tests the current player's saved board of 0-based `level`. The
// modes that open give the file in `*file` (the caller closes it) and return 1 when they did;
// the others return their answer. A game must be current.
int OpenSavedBoardFile(int level, int mode, FileHandle** file = nullptr);

// SAVE BOARD: names the player first when needed, then stores the moves up to the current
// position (filled up to the fixed block size on a level in legacy mode) and enables LOAD BOARD.
// The file is replaced whole, so a failed save keeps the old board.
void SaveBoard();

// LOAD BOARD: the level afresh, then the saved moves performed; what was performed is the whole
// list (nothing to redo). A board that cannot be read says so and disables LOAD BOARD. Nothing
// while the engine waits.
void LoadBoard();
