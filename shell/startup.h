#pragma once
// Start-up: settings, the window, the game list, the drawing, the first game and its layout.

// How the desktop asks the window to be shown first.
enum ShowCommand {
    ShowNormal,
    ShowMaximized,
};

// The client size of a window placed by the window system.
constexpr int defaultClientWidth = 640;
constexpr int defaultClientHeight = 480;

// Runs start-up up to the shown window, ready for the message loop. Once per process, in the
// working folder; ends the process with −1 when the folder holds no valid game plug-in.
void StartProgram(ShowCommand show);

// The program: start-up, then the message loop. Never returns.
[[noreturn]] void WinMain(ShowCommand show);
