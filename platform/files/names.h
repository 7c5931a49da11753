#pragma once
// Names in the working folder: shared by the file functions of this folder only.

#include <cstddef>

// Longest plain name in bytes, without the terminator.
constexpr size_t kMaxPlainName = 255;

// True for a name that stays inside the working folder: not empty, not "." or "..", no '/' or
// '\\', at most kMaxPlainName bytes.
bool IsPlainName(const char* name);

// ASCII letter case folded; other bytes as they are.
char FoldAsciiCase(char c);

// Byte comparison ignoring ASCII letter case, like strcmp.
int CompareIgnoringCase(const char* a, const char* b);

// Finds the regular file that `name` (plain) refers to: the exact spelling when it exists, else
// the first case-insensitive match in byte order. Copies its spelling into `found` (at least
// kMaxPlainName + 1 bytes). False when there is none.
bool FindExistingName(const char* name, char* found);

// True for the names of our own temporary files, which searches leave out.
bool IsTemporaryName(const char* name);

// Makes a fresh temporary name in `out` (at least 64 bytes).
void MakeTemporaryName(char* out);
