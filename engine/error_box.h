#pragma once
// The error box, the reallocation that never fails and the centring of dialogs: services that
// every subsystem uses. The two boxes here are the program's only message boxes: both are titled
// with the edition's error title and captioned with its words, so no caller words a box itself.

#include <cstddef>

struct Dialog;

// Shows `text` (edition code page) in a modal message box over the main window, with the error
// icon and an OK button. The caller abandons what failed and goes on.
void ShowError(const char* text);

// Asks, with the warning icon, the edition's question whether to retry an allocation that
// failed: true for Yes. A caller told No ends the process with exit code -1.
bool AskRetryAllocation();

// Reallocates `block` (null: allocates) to `size` bytes, keeping the contents up to the smaller
// size. On failure asks the user to retry or quit; quitting ends the process with exit code -1.
// Never returns null. Blocks are released with free().
void* ReallocOrQuit(void* block, size_t size);

// Moves the dialog so that its frame is centred on the main window's frame, keeping its size.
// For dialog procedures while their dialog initialises.
void CenterDialog(Dialog* dialog);

// Lets tests stand in for the C library's realloc (null restores it), to make allocation fail.
using ReallocFunction = void* (*)(void* block, size_t size);
void SetReallocFunction(ReallocFunction function);
