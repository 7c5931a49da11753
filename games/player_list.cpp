/*
 * Scans the current game's folder for player files and keeps one entry per player in playerList.
 * The array grows with each new name and is freed at the next rebuild. A file yields a player when
 * the part between the game prefix and the last dot has at most 16 characters and does not begin
 * with '_'. Names that differ only in A..Z case are kept once. Each entry's summary is read from
 * the player's score file, in the header form or one of two earlier big-endian forms; the list is
 * then sorted, and FillPlayerList shows it with the placeholder line last.
 */
#include "games/player_list.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/error_box.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/score_file.h"
#include "platform/files/files.h"
#include "platform/window/dialog.h"
#include "texts/texts.h"

PlayerEntry* playerList;
int32_t playerListCount;

namespace {

// Size of the search pattern and of file names built from the prefix. A result that would not fit
// is refused, not cut.
constexpr size_t kPatternSize = 256;
// A search yields each name once; this bounds the list of a folder that changes meanwhile.
constexpr int32_t kMaxPlayers = 100000;

uint8_t FoldCase(uint8_t c)
{
    return c >= 'A' && c <= 'Z' ? uint8_t(c - 'A' + 'a') : c;
}

// Returns the difference of the first folded bytes that differ, or 0 at a common end. "Ab" and
// "aB" give 0, and "a" against "ab" is negative.
int CompareFolded(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        int difference = int(FoldCase(uint8_t(*a))) - int(FoldCase(uint8_t(*b)));
        if (difference != 0 || *a == '\0')
            return difference;
    }
}

// The name part of a player file: after the prefix, up to the last dot. False for a name the
// list skips (too long, or beginning with '_').
bool ExtractPlayerName(const char* fileName, size_t prefixLength, char* name)
{
    const char* rest = fileName + prefixLength;
    const char* dot = std::strrchr(rest, '.');
    // Without a dot the whole rest is the name. A rest of "Ann.tlm" gives "Ann", and 16 characters
    // plus the NUL fit the 18-byte buffer.
    size_t length = dot ? size_t(dot - rest) : std::strlen(rest);
    if (length > 16 || rest[0] == '_')
        return false;
    std::memcpy(name, rest, length);
    name[length] = '\0';
    return true;
}

bool IsListed(const char* name)
{
    // Matching folds case, so "ann" found after "Ann" adds nothing and the first spelling found is
    // kept.
    for (int32_t i = 0; i < playerListCount; ++i) {
        if (CompareFolded(playerList[i].name, name) == 0)
            return true;
    }
    return false;
}

// a and b of the summary: solved levels and total score, or one level's moves and steps.
void ReadScoreSummary(const char* name, int32_t* a, int32_t* b)
{
    *a = 0;
    *b = 0;
    char fileName[kPatternSize];
    int length = std::snprintf(fileName, sizeof fileName, "%s%s.tlm", gameData->filePrefix.get(),
                               name);
    // A path too long for the buffer leaves the summary at 0 and 0.
    if (length <= 0 || size_t(length) >= sizeof fileName)
        return;
    FileHandle* file = FileOpen(fileName, FileAccessRead, FileOpenExisting, FileShareRead);
    ScoreHeader header;
    // A missing file or a short header leaves both values at 0.
    if (!file || FileRead(file, &header, sizeof header) != int64_t(sizeof header)) {
        FileClose(file);
        return;
    }
    int32_t levels = gameData->levelCount;
    int64_t size = FileSize(file);
    uint8_t counts[2 * kScoreSlots];
    // Four forms are tried in order. The header form with one level takes its moves and steps. The
    // header form with more levels counts each slot that has moves and adds its level score. The
    // earlier full-game form has its move counts at kLegacyCountsOffset. The earlier one-level
    // form has its two words right after its first block.
    if (header.magic == kScoreFileMagic && levels == 1) {
        *a = header.levelScores[0].moves;
        *b = header.levelScores[0].steps;
    } else if (header.magic == kScoreFileMagic) {
        for (int k = 0; k < levels && k < kScoreSlots; ++k) {
            if (header.levelScores[k].moves == 0)
                continue;
            ++*a;
            AddLevelScore(b, header.levelScores[k].moves);
        }
    } else if (levels == kScoreSlots && size >= kLegacyFileSize &&
               FileSeek(file, kLegacyCountsOffset, FileSeekSet) == kLegacyCountsOffset &&
               FileRead(file, counts, sizeof counts) == int64_t(sizeof counts)) {
        // Each slot is a big-endian 16-bit move count, two bytes per level. This form is read only
        // when the game has exactly kScoreSlots levels and the file is long enough.
        for (int k = 0; k < kScoreSlots; ++k) {
            uint16_t moves = ReadBigEndian16(&counts[2 * k]);
            if (moves == 0)
                continue;
            ++*a;
            AddLevelScore(b, moves);
        }
    } else if (levels == 1 && size >= kLegacyOneFileSize &&
               FileSeek(file, kLegacyOneBlockSize, FileSeekSet) == kLegacyOneBlockSize &&
               FileRead(file, counts, 4) == 4) {
        *a = ReadBigEndian16(&counts[0]);
        *b = ReadBigEndian16(&counts[2]);
    }
    FileClose(file);
}

void FormatSummary(PlayerEntry& entry)
{
    const PlayerTexts& texts = edition->player;
    // Holds the list form of a number, or the name itself, cut to 31 characters.
    char shown[32];
    if (entry.number != 0)
        std::snprintf(shown, sizeof shown, texts.listFormat, int(entry.number));
    else
        std::snprintf(shown, sizeof shown, "%s", entry.name);
    int32_t a = 0;
    int32_t b = 0;
    ReadScoreSummary(entry.name, &a, &b);
    char line[sizeof entry.summary];
    // Several levels show the solved count and the total. One level shows its two values once b is
    // nonzero, and otherwise the unsolved text.
    if (gameData->levelCount > 1)
        std::snprintf(line, sizeof line, texts.summaryLevels, int(a), int(b));
    else if (b != 0)
        std::snprintf(line, sizeof line, texts.summaryOneLevel, int(a), int(b));
    else
        std::snprintf(line, sizeof line, "%s", texts.summaryUnsolved);
    // The name part is written first, and the score line is appended only if the name part fit. A
    // long name therefore cuts the line instead of writing past summary.
    int length = std::snprintf(entry.summary, sizeof entry.summary, texts.summaryName, shown);
    if (length >= 0 && size_t(length) < sizeof entry.summary)
        std::snprintf(entry.summary + length, sizeof entry.summary - size_t(length), "%s", line);
}

void AddPlayer(const char* name)
{
    // The array grows by one entry per new player, so a pointer into it may move with each
    // addition.
    playerList = static_cast<PlayerEntry*>(
        ReallocOrQuit(playerList, sizeof(PlayerEntry) * size_t(playerListCount + 1)));
    PlayerEntry& entry = playerList[playerListCount++];
    // Zeroed first so every byte of the entry is set before its fields are filled.
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.number = ParsePlayerNumber(entry.name);
    FormatSummary(entry);
}

int ComparePlayerEntriesForSort(const void* a, const void* b)
{
    return ComparePlayerEntries(static_cast<const PlayerEntry*>(a),
                                static_cast<const PlayerEntry*>(b));
}

}  // namespace

int ComparePlayerEntries(const PlayerEntry* a, const PlayerEntry* b)
{
    // Two numbered players compare by value, so 2 sorts before 10. When only one of the two is
    // numbered, it sorts first.
    if (a->number != 0 && b->number != 0)
        return a->number < b->number ? -1 : a->number > b->number ? 1 : 0;
    if (a->number != 0 || b->number != 0)
        return a->number != 0 ? -1 : 1;
    return CompareFolded(a->name, b->name);
}

void FreePlayerList()
{
    std::free(playerList);
    playerList = nullptr;
    playerListCount = 0;
}

void BuildPlayerList()
{
    // Freeing first means a pattern that cannot be built leaves an empty list rather than the
    // previous one.
    FreePlayerList();
    const char* prefix = gameData->filePrefix.get();
    char pattern[kPatternSize];
    int length = std::snprintf(pattern, sizeof pattern, "%s*.t??", prefix);
    if (length <= 0 || size_t(length) >= sizeof pattern)
        return;
    size_t prefixLength = std::strlen(prefix);
    char fileName[kPatternSize];
    FileSearch* search = FileFindFirst(pattern, fileName, sizeof fileName);
    for (bool found = search != nullptr; found && playerListCount < kMaxPlayers;
         found = FileFindNext(search, fileName, sizeof fileName)) {
        char name[18];
        // A name shorter than the prefix is skipped, since the name part would then start past its
        // end.
        if (std::strlen(fileName) < prefixLength || !ExtractPlayerName(fileName, prefixLength, name))
            continue;
        if (!IsListed(name))
            AddPlayer(name);
    }
    FileFindClose(search);
    // Lists of 0 or 1 entries are already in order.
    if (playerListCount > 1)
        std::qsort(playerList, size_t(playerListCount), sizeof(PlayerEntry),
                   ComparePlayerEntriesForSort);
}

int32_t FindCurrentPlayerIndex()
{
    // The default, playerListCount, selects the placeholder line that FillPlayerList adds after
    // the entries.
    int32_t selected = playerListCount;
    for (int32_t i = 0; i < playerListCount; ++i) {
        // A numbered player matches by number, any other by folded name. A later match replaces an
        // earlier one.
        bool same = playerNumber != 0 ? playerList[i].number == playerNumber
                                      : CompareFolded(playerList[i].name, playerName) == 0;
        if (same)
            selected = i;
    }
    return selected;
}

void FillPlayerList(Dialog* dialog, int listId)
{
    BuildPlayerList();
    for (int32_t i = 0; i < playerListCount; ++i)
        DlgAddListItem(dialog, listId, playerList[i].summary);
    // The placeholder goes after the entries, at index playerListCount, which is where
    // FindCurrentPlayerIndex points when no entry matches.
    DlgAddListItem(dialog, listId, edition->player.placeholder);
    DlgSelectListItem(dialog, listId, FindCurrentPlayerIndex());
}
