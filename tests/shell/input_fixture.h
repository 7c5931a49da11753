#pragma once
// Test support for the input and level tests: the program started once per test program, in a
// play folder of its own holding the shell test game (48 levels, file prefix "ST") with the
// player "Tester", on the offscreen window system. Message boxes are answered at once and kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Starts the program the first time; later calls do nothing. The title screen is showing.
void StartShellGame();

// The same for a play folder holding copies of the test plug-ins `plugins` and the settings
// section's lines `settings`; the program starts with the game the settings name (else the first).
void StartProgramInFolder(const std::vector<std::string>& plugins, const std::string& settings);

// Makes 0-based level `index` current on the main screen with a clean slate: no prompt, box or
// drag, no stored solutions, the fake clock off, the messages shown so far forgotten.
void EnterLevel(int index);

// Client point of the middle of board cell (col, row) of the current level.
int CellCentreX(int col);
int CellCentreY(int row);

// Texts of the message boxes shown since the last EnterLevel.
const std::vector<std::string>& ShownMessages();
void ForgetShownMessages();

// A fixture whose suite starts the program.
class ShellGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartShellGame(); }
};
