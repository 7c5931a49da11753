/*
 * Checks typed player names and finds players' files by searching the working folder for the game
 * prefix plus name plus ".t*". The same search decides whether a name is taken and which number is
 * next free. The New Player dialog runs only while the placeholder is current. The player box
 * shows the number through the edition's format, or the name itself.
 */
#include "games/players.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "platform/files/files.h"
#include "texts/texts.h"

namespace {

constexpr size_t kPatternSize = 300;

// A set of 256 bits, one per byte value, where value c is bit c%8 of byte c/8.
struct NameCharSet {
    uint8_t bits[32];
};

constexpr void AddRange(NameCharSet& set, int first, int last)
{
    for (int c = first; c <= last; ++c)
        set.bits[c / 8] |= uint8_t(1 << (c % 8));
}

// With extraLetters set, ten bytes are removed again from the 127..160 range that was added above.
constexpr NameCharSet BuildNameCharSet(bool extraLetters)
{
    NameCharSet set{};
    AddRange(set, 0, 31);
    for (char c : {'"', '*', '/', ':', '<', '=', '>', '?', '\\', '|'})
        AddRange(set, uint8_t(c), uint8_t(c));
    AddRange(set, 127, 160);
    if (extraLetters) {
        for (int c : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F})
            set.bits[c / 8] &= uint8_t(~(1 << (c % 8)));
    }
    return set;
}

// Characters a typed name may not hold: control characters, '"' '*' '/' ':' '<' '=' '>' '?' '\\'
// '|', 127 and 128..160, except that an edition with the ten extra letters of its code page
// allows them.
constexpr NameCharSet invalidNameChars = BuildNameCharSet(false);
constexpr NameCharSet invalidNameCharsExtraLetters = BuildNameCharSet(true);

bool IsInvalidNameChar(uint8_t c)
{
    const uint8_t* set = edition->extraLetters ? invalidNameCharsExtraLetters.bits
                                               : invalidNameChars.bits;
    return (set[c / 8] >> (c % 8)) & 1;
}

// True when some file of the working folder matches `pattern`.
bool AnyFileMatches(const char* pattern)
{
    char found[260];
    FileSearch* search = FileFindFirst(pattern, found, sizeof found);
    FileFindClose(search);
    // Only whether FileFindFirst gave a handle counts; the handle is closed before that test.
    return search != nullptr;
}

bool PlayerFilesExist(const char* name)
{
    char pattern[kPatternSize];
    // With prefix "ab" and name "7", the pattern is "ab7.t*".
    int length = std::snprintf(pattern, sizeof pattern, "%s%s.t*", gameData->filePrefix.get(), name);
    // A failed or cut-off pattern counts as no match.
    return length > 0 && size_t(length) < sizeof pattern && AnyFileMatches(pattern);
}

// For a digit limit of 3, the loop reaches 100 and the result is 999. For limits of 10 or more it
// stops at 1000000000 and returns INT32_MAX. Limits of 1 or less give 9.
int32_t LargestPlayerNumber()
{
    int32_t largest = 1;
    for (int digits = 1; digits < edition->playerDigitLimit && largest < INT32_MAX / 10; ++digits)
        largest = largest * 10;
    return largest < INT32_MAX / 10 ? largest * 10 - 1 : INT32_MAX;
}

}  // namespace

int IsPlaceholderPlayer()
{
    return std::strcmp(playerName, edition->player.placeholder) == 0;
}

// The checks run in a fixed order and the first that fails gives the message, so a placeholder
// name never reaches the file search.
const char* CheckTypedPlayerName(const char* name)
{
    const MessageTexts& messages = edition->messages;
    if (std::strcmp(name, edition->player.placeholder) == 0)
        return messages.invalidPlayerName;
    size_t length = std::strlen(name);
    if (length > size_t(kMaxTypedNameLength))
        return messages.playerNameTooLong;
    for (size_t i = length; i-- > 0;) {
        if (IsInvalidNameChar(uint8_t(name[i])))
            return messages.playerNameInvalidChars;
    }
    if (name[0] == '_')
        return messages.playerNameInvalidChars;
    if (PlayerFilesExist(name))
        return messages.playerExists;
    return nullptr;
}

int32_t FindNextFreePlayerNumber()
{
    int32_t largest = LargestPlayerNumber();
    for (int32_t k = 1; k <= largest; ++k) {
        char digits[16];
        // "%i" writes k without leading zeros, the only form ParsePlayerNumber accepts.
        std::snprintf(digits, sizeof digits, "%i", int(k));
        if (!PlayerFilesExist(digits))
            return k;
    }
    return 0;
}

void EnsurePlayerName()
{
    if (!IsPlaceholderPlayer())
        return;
    DlgRun(NewPlayerTemplate(), NewPlayerDialogProc);
    DrawPlayerName();
}

void DrawPlayerName()
{
    char text[20];
    // The text is cut to 19 characters by the 20-byte buffer.
    if (playerNumber != 0)
        std::snprintf(text, sizeof text, edition->player.boxFormat, int(playerNumber));
    else
        std::snprintf(text, sizeof text, "%s", playerName);
    int s = UpDisplayScale();
    int w = PlayerFilesClientWidth();
    // With s=2 and w=800, the box is at 530,120 and is 260 by 42; the invalidated rectangle runs
    // from 530,120 to 800,162.
    PlayerFilesDrawLabelBox(w - 135 * s, 60 * s, 130 * s, 21 * s, -1, 6, 4, text, 1, 8);
    UpInvalidateRect(w - 135 * s, 60 * s, w, 81 * s);
}
