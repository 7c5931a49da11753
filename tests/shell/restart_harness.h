#pragma once
// Test support: the program started again and again in one play folder, on an X server of the
// test's own. Every session is a child process that starts the program afresh, leaves the title
// with a click, is played through the X server as a user would (xdotool), reports what it saw as
// "name value" lines and quits through the close box. Only the folder's files carry over from
// one session to the next, as they do between two runs of the program.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "play_folder.h"

namespace restart {

// What a session reported, by name; "exit" holds its exit status, "timeout" is set when it had to
// be killed.
using Report = std::map<std::string, std::string>;

class RestartTest : public PlayFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shell test game with the player "Tester", who quits without being asked; `settings`
    // are more lines of the program's settings section.
    static void PrepareShellGame(const std::string& settings = "");

    // Runs one session of the program in the folder with `play` as the user's part. A message box
    // is answered at once (OK, or No) and fails the test with its text.
    static Report RunSession(void (*play)());

    // A file of the working folder, whole; empty when it is missing.
    static std::vector<uint8_t> ReadBytes(const std::string& name);
};

// Inside a session only.

// Lets the X events arrive and handles them as the main loop would, for about `ms`.
void Pump(int ms);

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

// The X server's pixel at a client point, 0x00RRGGBB; and palette entry `index` in that form.
uint32_t ScreenPixel(int clientX, int clientY);
uint32_t PaletteOnScreen(int index);

// A point of a button's face beside its caption, where the face colour shows.
void ButtonFacePoint(int index, int* x, int* y);

// Adds a line "name value" to the session's report.
void Tell(const char* name, long long value);

}  // namespace restart
