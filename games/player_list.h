#pragma once
// The players found on disk, each with a one-line score summary, as the Setup dialog lists them,
// and the switch to another player.

#include <cstdint>

struct Dialog;

struct PlayerEntry {
    char name[18];      // the name part of its files, at most 16 characters
    char summary[100];  // the line of the Setup dialog's list
    int32_t number;     // ParsePlayerNumber of name
};

// Rebuilt by FillPlayerList (or BuildPlayerList), kept until the next rebuild. Index
// playerListCount stands for the "New Player" line after the entries.
extern PlayerEntry* playerList;
extern int32_t playerListCount;

// Finds every player of the current game (a file "<prefix>*.t??"), merging names that differ only
// in letter case, reads each one's score file for its summary and sorts the list.
void BuildPlayerList();

// BuildPlayerList, then the summaries and "New Player" into the drop-down list `listId` of the
// dialog, with the current player (or "New Player") selected. While the Setup dialog initialises.
void FillPlayerList(Dialog* dialog, int listId);

// The list index of the current player (the last entry that is it), or playerListCount.
int32_t FindCurrentPlayerIndex();

// Numbered players first by number, then free names in byte order with A..Z folded to a..z.
int ComparePlayerEntries(const PlayerEntry* a, const PlayerEntry* b);

// Makes list entry `index` the current player and loads its scores, or the placeholder for index
// playerListCount; updates the player box, LOAD BOARD and REPLAY BEST, and preloads the best
// solution of an untouched solved level. The caller redraws the status line and the board.
void SelectPlayer(int32_t index);

// Frees the list; for the end of tests.
void FreePlayerList();
