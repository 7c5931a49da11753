#pragma once
// Test support: the program on an X server of the test's own, played through the server as a
// user would (xdotool). A test either runs the program in a death test of its own or in sessions:
// child processes that start the program afresh, leave the title with a click, play, report what
// they saw as "name value" lines and quit through the close box. Only the folder's files carry
// over from one session to the next, as they do between two runs of the program.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play_folder.h"

namespace xsession {

// What a session reported, by name; "exit" holds its exit status, "timeout" is set when it had to
// be killed.
using Report = std::map<std::string, std::string>;

// Skipped when xdotool or Xvfb is missing.
class XSessionTest : public PlayFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shell test game with the player "Tester", who quits without being asked; `settings`
    // are more lines of the program's settings section.
    static void PrepareShellGame(const std::string& settings = "");

    // Runs one session of the program in the folder with `play` as the user's part. A message box
    // is answered at once (OK, or No) and fails the test with its text.
    static Report RunSession(void (*play)());

    // As RunSession, with `onTitle` run first on the title screen, before the session leaves it.
    static Report RunSessionFromTitle(void (*onTitle)(), void (*play)());

    // A file of the working folder, whole; empty when it is missing.
    static std::vector<uint8_t> ReadBytes(const std::string& name);
};

// In the test's child process only (a session or a death test).

// Connects the window system to the test's X server; false when it cannot.
bool StartWindowSystem();

// Lets the X events arrive and handles them as the main loop would, for about `ms`.
void Pump(int ms);

// Handles events until `done` holds, or for as long as a driven change may take to show.
void PumpUntil(const std::function<bool()>& done);

// Runs "xdotool `arguments`", then handles events for a moment.
void Xdo(const std::string& arguments);

// A client point in screen coordinates.
void ClientToScreen(int clientX, int clientY, int* x, int* y);

// A left click at a client point, and one in the middle of a button of the button table.
void ClickClient(int x, int y);
void ClickButton(int index);

// Presses on board cell (col, row) and drags the piece one cell per letter of `path` ("LRUD"),
// each push waiting for its step, then releases it.
void Drag(int col, int row, const char* path);

// A key pressed and released, by its X key name ("Right", "Up"); waits a while for the move list
// to change.
void PressKey(const char* name);

// The X server's picture of the board area, reduced to a hash, taken with the pointer parked
// outside it; 0 when it cannot be read.
uint64_t BoardAreaHash();

// The X server's picture of a client rectangle (right and bottom excluded), and of a button of
// the button table, reduced to a hash as they stand; 0 when it cannot be read.
uint64_t ClientRectHash(int left, int top, int right, int bottom);
uint64_t ButtonImageHash(int index);

// What the X server shows on the face of button `index`, beside its caption: 1 for palette
// entry `enabledColour`, 0 for black (disabled), -1 for anything else.
int ButtonFaceOnScreen(int index, int enabledColour);

// 1 when the X server shows palette entry `index` at a client point, else 0.
int ShowsPaletteColour(int clientX, int clientY, int index);

// How many pixels of the whole client area the X server shows otherwise than the back buffer
// holds (a size mismatch counts every pixel), and the first of them, row by row; waits first
// until the program is idle. -1 when the screen cannot be read.
int ClientDifferences(int* firstX, int* firstY);

// Adds a line "name value" to the session's report.
void Tell(const char* name, long long value);

}  // namespace xsession
