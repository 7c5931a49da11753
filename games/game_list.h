#pragma once
// The game list: every valid game plug-in of the working folder, sorted by title ignoring letter
// case, and the "Change Game" entries of the window menu that choose them.

struct GameItem {
    char* fileName;  // the library's file name as found, extension included
    char* title;     // a copy of the record's title
};

// Heap array of gameCount entries, replaced whole by every EnumerateGames. Window-menu command
// p + 1 chooses entry p.
extern GameItem* gameList;
extern int gameCount;

// The current game's entry: in gameList, or, after a rebuild that no longer lists its file, a copy
// kept until the game is left. Null until the first game is loaded.
extern GameItem* currentGame;

// Menu ids besides the games' 1..255.
constexpr int kMaxGameMenuItems = 255;
constexpr int CommandEditRecords = 256;
constexpr int CommandAbout = 257;

// Builds the game list: loads every "*.dll" of the working folder, keeps those whose GetGameData
// gives a valid record, sorts them and fills the "Change Game" submenu. `firstTime` 1 creates the
// window-menu entries (start-up), 0 refills them and re-arms the folder watch. Shows "No game Dlls
// found!" and ends the process with -1 when no plug-in is valid.
void EnumerateGames(int firstTime);

// For the window menu about to open: EnumerateGames(0) when the folder watch has seen a file-name
// change in the working folder since the list was last built.
void RebuildGameListIfFolderChanged();

// The order of two entries by title: bytes compared unsigned after folding A..Z to a..z; a title
// that is the start of the other comes first.
int CompareGameTitles(const GameItem* a, const GameItem* b);

// The same comparison for two texts.
int CompareTextsIgnoringCase(const char* a, const char* b);

// The index of the first entry whose file name equals `fileName` ignoring letter case, or 0 when
// none does (the first game in title order). The game list must not be empty.
int FindGameByFileName(const char* fileName);

// Frees the list and the kept copy of a game that left it; for the end of tests.
void FreeGameList();
