#pragma once
// Conversions between the editions' Windows code pages (1250, 1251, 1252) and UTF-8, for the
// boundary to the window system and the clipboard only; inside the program texts stay 8-bit.

#include <cstddef>

// True for a code page these conversions know.
bool IsKnownCodePage(int codePage);

// Converts `size` bytes of `text` in `codePage` to UTF-8 in `out`. A byte the code page leaves
// undefined becomes the control character of the same number, so it comes back unchanged. Writes
// only whole characters, at most `outSize` − 1 bytes, and terminates `out` when `outSize` > 0.
// Returns the count of bytes written, without the terminator; 0 for an unknown code page.
size_t CodePageToUtf8(int codePage, const char* text, size_t size, char* out, size_t outSize);

// Converts `size` bytes of UTF-8 `text` to `codePage` in `out`: a character the code page lacks,
// and every byte of a malformed sequence, becomes '?'. At most `outSize` − 1 bytes, terminated
// when `outSize` > 0. Returns the count of bytes written, without the terminator.
size_t Utf8ToCodePage(int codePage, const char* text, size_t size, char* out, size_t outSize);
