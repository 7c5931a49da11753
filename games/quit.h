#pragma once
// The end of the program: the quit request with its confirmation, and saving everything before
// the process ends.

// The EXIT button and closing the window (unless on the title screen): quits at once or asks
// "Really quit?" as "quit confirm" says.
void RequestQuit();

// The quit prompt asked again after a redraw; when quitting would no longer need confirming, the
// prompt is not shown again and nothing quits.
void ReshowQuitPrompt();

// Writes the settings, the window position, the last game and the statistics file, closes the
// current game (its edited record move counts written back) and ends the process with 0.
[[noreturn]] void SaveSettingsAndExit();

// Ends the process with `exitCode` at once; nothing is saved.
[[noreturn]] void EndProcess(int exitCode);

// Lets tests see the end of the process: while set, EndProcess calls `function` first, which must
// not return (a test throws). Null restores the plain end.
void SetEndProcessFunction(void (*function)(int exitCode));
