#pragma once
// The error box, the reallocation that never fails and the centring of dialogs: services that
// every subsystem uses.

#include <cstddef>

// Shows `text` (edition code page) in a modal message box over the main window, titled "Error",
// with the error icon and an OK button. The caller abandons what failed and goes on.
void ShowError(const char* text);

// Reallocates `block` (null: allocates) to `size` bytes, keeping the contents up to the smaller
// size. On failure asks the user to retry or quit; quitting ends the process with exit code -1.
// Never returns null. Blocks are released with free().
void* ReallocOrQuit(void* block, size_t size);
