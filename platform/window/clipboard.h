#pragma once
// Clipboard text, exchanged with other programs in Unicode and with the program in the edition's
// code page (characters the code page lacks become '?').

#include <cstddef>

// Replaces the clipboard's content with `size` bytes of text (no terminator needed; the text
// ends at the first zero byte if any). False when the clipboard cannot be had.
bool ClipboardSetText(const char* text, size_t size);

// The clipboard's text in a new zero-terminated block of `*size` bytes, terminator included,
// which the caller releases with free(). Null when the clipboard holds no text, or more than
// 16 MiB of it.
char* ClipboardGetText(size_t* size);
