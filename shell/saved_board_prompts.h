#pragma once
// The prompts that delete the current player's saved boards, and their YES actions. The keys
// Shift+D and Shift+F ask; each asking routine is also its prompt's re-show.

// Asks to delete the current level's saved board, when it has one.
void AskDeleteSavedBoard();

// YES: deletes that board (silently when it is already gone) and disables LOAD BOARD.
void DeleteSavedBoard();

// Asks to delete the saved boards of every level, when any exists, with a note of how many.
void AskDeleteAllSavedBoards();

// YES: deletes the saved board of every level of the game and disables LOAD BOARD. Score files
// are not touched.
void DeleteAllSavedBoards();
