#pragma once
// The window procedure: the one place where the window's messages enter the game.

#include "platform/window/messages.h"

// Handles one message of the main window; set as the window procedure at start-up.
void MainWindowProc(const WinMessage* message);
