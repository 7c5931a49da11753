#pragma once
// The one main window that the window tests of a program share, and a window procedure that
// records what it is given.

#include <vector>

#include "platform/window/messages.h"

constexpr int kTestClientWidth = 320;
constexpr int kTestClientHeight = 240;

// Creates and shows the main window once (offscreen unless the program started otherwise),
// installs the recording window procedure and empties the queue and the record.
void OpenTestWindow();

// Messages the recording window procedure was given, oldest first.
extern std::vector<WinMessage> dispatched;

// Takes every waiting message (letting events arrive for `milliseconds` first) without
// dispatching it.
std::vector<WinMessage> DrainQueue(int milliseconds = 0);
