#pragma once
// The settings file "zovaz.ini" of the working folder, section "wintlm": twelve integer settings
// read at start-up and written at quit, the window position, the last game, and per game its last
// player and scoreboard view.

#include <cstddef>
#include <cstdint>

constexpr const char* settingsFileName = "zovaz.ini";
constexpr const char* settingsSection = "wintlm";

// The integer settings, as start-up reads them (8-bit ones keep the low 8 bits of the value).
extern uint8_t expertMode;       // "expert mode": steps shown, fewer steps break a tie
extern uint8_t numberDisplay;    // "number display": pieces show their move counts
extern uint8_t viewHidden;       // "view hidden": floor squares under pieces indicated
extern uint8_t blackBackground;  // "zarn mode"
extern uint8_t soundOn;          // "sound"
extern uint8_t drawControls;     // "draw controls": the key strip
extern uint8_t quitConfirm;      // "quit confirm": 0 never, 2 sometimes, any other always asks
extern uint8_t masterColor;      // "master color": palette index
extern uint32_t normalColor;     // "normal color": 0x00BBGGRR
extern uint8_t mouseSens;        // "mouse sens": half size of the drag box in pixels
extern uint32_t replayDelay;     // "replay delay": ms, 10..500 once read
extern uint32_t fastForward;     // "fast forward": divisor of the replay delay, at least 2

// The scoreboard view last shown (screen type 8..12), kept per game.
extern int32_t scoreboardView;

constexpr uint32_t kMinReplayDelay = 10;
constexpr uint32_t kMaxReplayDelay = 500;
constexpr uint32_t kMinFastForward = 2;

// The value of `key` in the section, or `defaultValue` when the file or key is missing.
uint32_t ReadIniInt(const char* key, uint32_t defaultValue);

// Writes `value` with "%i" under `key` in the section. Failures are not reported.
void WriteIniInt(const char* key, int32_t value);

// Reads the twelve integer settings with their defaults, then brings the replay delay into
// 10..500 and the fast-forward divisor to at least 2.
void ReadIntegerSettings();

// Writes the twelve integer settings in their order (8-bit ones as unsigned values).
void WriteIntegerSettings();

// The stored window: maximized flag, left and top of the restored frame, its client size.
struct WindowPosition {
    int maximized;
    int left, top;
    int clientWidth, clientHeight;
};

// Reads "window pos"; false when it does not hold five numbers.
bool ReadWindowPosition(WindowPosition* position);

// Writes the main window's restored placement as "window pos".
void WriteWindowPosition();

// Reads "last game" (at most 35 characters) with ".dll" appended into `buffer` (at least 40 bytes).
void ReadLastGame(char* buffer, size_t size);

// Writes the current game's file name, cut at its last dot, as "last game".
void WriteLastGame();

// The per-game keys "%s player" and "%s scoreboard" of `title`, formed in 64 bytes: a title of more
// than 52 characters is cut there, so the two keys of one game always differ.
void FormatPlayerKey(const char* title, char* key, size_t size);
void FormatScoreboardKey(const char* title, char* key, size_t size);

// Writes playerName as the current game's player, unless it is the placeholder "New Player".
void SavePlayerSetting();

// Writes scoreboardView as the current game's scoreboard view.
void SaveScoreboardSetting();

// The player and scoreboard view stored for the game titled `title` into playerName,
// playerNumber and scoreboardView; with no stored player, "1" when the score file of numbered
// player 1 (`filePrefix` + "1.tlm") exists, else "New Player".
void ReadGameSettings(const char* title, const char* filePrefix);
