/*
 * Keeps the program's settings in one section of the INI file. Twelve integer settings are driven
 * by one table that ReadIntegerSettings and WriteIntegerSettings walk in the same order. Each
 * table entry points at either an 8-bit or a 32-bit global. The window position, the last game,
 * and each game's player and scoreboard view are stored as strings, the per-game ones under keys
 * made from the game title. Read-back text is parsed leniently: strtoll for the window position,
 * ParseDecimal for the scoreboard view. ReadGameSettings picks a default player when none is
 * stored.
 */
#include "games/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "games/game_list.h"
#include "games/player.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/window/window.h"
#include "texts/texts.h"

// Each initial value equals its table default, so the values hold before the file is read.
uint8_t expertMode;
uint8_t numberDisplay;
uint8_t viewHidden = 1;
uint8_t blackBackground;
uint8_t soundOn;
uint8_t drawControls = 1;
uint8_t quitConfirm = 1;
uint8_t masterColor = 4;
uint32_t normalColor = 0x0050A0;
uint8_t mouseSens = 5;
uint32_t replayDelay = 100;
uint32_t fastForward = 5;
// Not in the table: it is read and written per game under a title-based key.
int32_t scoreboardView;

namespace {

// One integer setting: exactly one of the two places is set.
struct IntegerSetting {
    const char* key;
    // Used when the key is missing.
    uint32_t defaultValue;
    // An 8-bit target keeps only the low 8 bits of the read value.
    uint8_t* byte;
    uint32_t* word;
};

// In the order start-up reads them and the exit writes them.
const IntegerSetting integerSettings[] = {
    {.key = "expert mode", .defaultValue = 0, .byte = &expertMode, .word = nullptr},
    {.key = "number display", .defaultValue = 0, .byte = &numberDisplay, .word = nullptr},
    {.key = "view hidden", .defaultValue = 1, .byte = &viewHidden, .word = nullptr},
    {.key = "zarn mode", .defaultValue = 0, .byte = &blackBackground, .word = nullptr},
    {.key = "sound", .defaultValue = 0, .byte = &soundOn, .word = nullptr},
    {.key = "draw controls", .defaultValue = 1, .byte = &drawControls, .word = nullptr},
    {.key = "quit confirm", .defaultValue = 1, .byte = &quitConfirm, .word = nullptr},
    {.key = "master color", .defaultValue = 4, .byte = &masterColor, .word = nullptr},
    {.key = "normal color", .defaultValue = 0x0050A0, .byte = nullptr, .word = &normalColor},
    {.key = "mouse sens", .defaultValue = 5, .byte = &mouseSens, .word = nullptr},
    {.key = "replay delay", .defaultValue = 100, .byte = nullptr, .word = &replayDelay},
    {.key = "fast forward", .defaultValue = 5, .byte = nullptr, .word = &fastForward},
};

constexpr size_t kPerGameKeySize = 64;
constexpr int kLongestKeyTitle = 52;  // 64 bytes less " scoreboard" and the terminator

void WriteIniString(const char* key, const char* value)
{
    IniWriteString(settingsFileName, settingsSection, key, value);
}

void ReadIniString(const char* key, char* buffer, size_t size)
{
    // A missing key reads as an empty string, so ParseIntegerList fails, ParseDecimal gives 0 and
    // ReadLastGame gives ".dll".
    IniReadString(settingsFileName, settingsSection, key, "", buffer, size);
}

// A decimal number with an optional sign at the start of `text`; 0 without digits.
int32_t ParseDecimal(const char* text)
{
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int64_t value = 0;
    // Stops at the first non-digit or after ten digits, which fit in int64_t. Examples: "-12x"
    // gives −12, "+42" gives 42, "abc" gives 0.
    for (int digits = 0; *text >= '0' && *text <= '9' && digits < 10; ++text, ++digits)
        value = value * 10 + (*text - '0');
    return int32_t(negative ? -value : value);
}

// Reads `count` integers separated by commas, each as "%i" reads it (sign, 0x for hex, a leading 0
// for octal); a value beyond 32 bits is held at the nearest end. False when fewer are there.
bool ParseIntegerList(const char* text, int* values, int count)
{
    for (int i = 0; i < count; ++i) {
        // strtoll skips spaces before a number but nothing skips them before a comma, so "1, 2"
        // parses and "1 ,2" fails.
        if (i > 0 && *text++ != ',') return false;
        char* end = nullptr;
        // Base 0 lets strtoll choose decimal, hex or octal from the prefix.
        long long value = std::strtoll(text, &end, 0);
        // No digits consumed means the value is missing.
        if (end == text) return false;
        // Example: "0x1FFFFFFFF" is held at INT32_MAX.
        values[i] = int(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
        text = end;
    }
    return true;
}

}  // namespace

uint32_t ReadIniInt(const char* key, uint32_t defaultValue)
{
    return IniReadInt(settingsFileName, settingsSection, key, defaultValue);
}

void WriteIniInt(const char* key, int32_t value)
{
    char text[12];  // "-2147483648" and the terminator
    std::snprintf(text, sizeof text, "%i", int(value));
    WriteIniString(key, text);
}

void ReadIntegerSettings()
{
    for (const IntegerSetting& setting : integerSettings) {
        uint32_t value = ReadIniInt(setting.key, setting.defaultValue);
        // A stored 300 becomes 44 in a byte setting.
        if (setting.byte) *setting.byte = uint8_t(value);
        if (setting.word) *setting.word = value;
    }
    // Only these two are brought into range: a delay of 5 becomes 10 and one of 1000 becomes 500.
    // A fast-forward of 0 or 1 becomes 2, and it has no upper bound.
    if (replayDelay < kMinReplayDelay) replayDelay = kMinReplayDelay;
    if (replayDelay > kMaxReplayDelay) replayDelay = kMaxReplayDelay;
    if (fastForward < kMinFastForward) fastForward = kMinFastForward;
}

void WriteIntegerSettings()
{
    for (const IntegerSetting& setting : integerSettings)
        WriteIniInt(setting.key, setting.byte ? int32_t(*setting.byte) : int32_t(*setting.word));
}

bool ReadWindowPosition(WindowPosition* position)
{
    char text[40];
    ReadIniString("window pos", text, sizeof text);
    int values[5];
    // All five numbers are needed. Text after the fifth is ignored.
    if (!ParseIntegerList(text, values, 5)) return false;
    *position = {values[0], values[1], values[2], values[3], values[4]};
    return true;
}

void WriteWindowPosition()
{
    WinPlacement placement = WinGetPlacement();
    char text[64];
    // The order matches ReadWindowPosition: maximized flag, left, top, client width, client
    // height.
    std::snprintf(text, sizeof text, "%i,%i,%i,%i,%i", placement.maximized ? 1 : 0, placement.left,
                  placement.top, placement.clientWidth, placement.clientHeight);
    WriteIniString("window pos", text);
}

void ReadLastGame(char* buffer, size_t size)
{
    char name[36];
    ReadIniString("last game", name, sizeof name);
    // A stored "chess" yields "chess.dll".
    std::snprintf(buffer, size, "%s.dll", name);
}

void WriteLastGame()
{
    // Without a current game, the stored value is left unchanged.
    if (currentGame == nullptr) return;
    char name[260];
    std::snprintf(name, sizeof name, "%s", currentGame->fileName);
    char* dot = std::strrchr(name, '.');
    // Only the last dot is cut, so "a.b.dll" is stored as "a.b".
    if (dot) *dot = '\0';
    WriteIniString("last game", name);
}

void FormatPlayerKey(const char* title, char* key, size_t size)
{
    // With the title held at 52 characters, the player key needs at most 60 bytes and the
    // scoreboard key exactly 64.
    std::snprintf(key, size, "%.*s player", kLongestKeyTitle, title);
}

void FormatScoreboardKey(const char* title, char* key, size_t size)
{
    std::snprintf(key, size, "%.*s scoreboard", kLongestKeyTitle, title);
}

void SavePlayerSetting()
{
    // The placeholder is never stored, so the next read chooses a default again.
    if (currentGame == nullptr || std::strcmp(playerName, edition->player.placeholder) == 0) return;
    char key[kPerGameKeySize];
    FormatPlayerKey(currentGame->title, key, sizeof key);
    WriteIniString(key, playerName);
}

void SaveScoreboardSetting()
{
    if (currentGame == nullptr) return;
    char key[kPerGameKeySize];
    FormatScoreboardKey(currentGame->title, key, sizeof key);
    WriteIniInt(key, scoreboardView);
}

void ReadGameSettings(const char* title, const char* filePrefix)
{
    char key[kPerGameKeySize];
    FormatPlayerKey(title, key, sizeof key);
    ReadIniString(key, playerName, sizeof playerName);
    // An empty or missing entry leads to a default.
    if (playerName[0] == '\0') {
        char scoreFile[260];
        std::snprintf(scoreFile, sizeof scoreFile, "%s1.tlm", filePrefix);
        // With a prefix "xy", this tests "xy1.tlm".
        const char* name = FileExists(scoreFile) ? "1" : edition->player.placeholder;
        std::snprintf(playerName, sizeof playerName, "%s", name);
    }
    playerNumber = ParsePlayerNumber(playerName);

    char view[8];
    FormatScoreboardKey(title, key, sizeof key);
    ReadIniString(key, view, sizeof view);
    // A missing or non-numeric value gives view 0.
    scoreboardView = ParseDecimal(view);
}
