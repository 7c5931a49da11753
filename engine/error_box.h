#pragma once
// The error box, the reallocation that never fails and the centring of dialogs: services that
// every subsystem uses.

#include <cstddef>

struct Dialog;

// Shows `text` (edition code page) in a modal message box over the main window, titled "Error",
// with the error icon and an OK button. The caller abandons what failed and goes on.
void ShowError(const char* text);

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
