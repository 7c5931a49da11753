#pragma once
// Settings files of the private-profile kind: lines "[section]" and "key=value" in a file of the
// working folder. Sections and keys are found ignoring ASCII letter case, the first of a name
// counts; keys before the first section belong to no section. Lines end in CRLF or LF; new lines
// are written with CRLF. Values are read with surrounding blanks removed and one pair of
// enclosing quotes taken off. Every function here is for the program's one thread and reads the
// file afresh; `fileName` is a plain name in the working folder (see files.h).

#include <cstddef>
#include <cstdint>

// Copies the value of `key` in `section` of `fileName`, or `defaultValue` (null: empty) when the
// file, the section or the key is missing, into `buffer`: at most `bufferSize` − 1 bytes, always
// terminated when `bufferSize` > 0. Returns the count of bytes copied.
size_t IniReadString(const char* fileName, const char* section, const char* key,
                     const char* defaultValue, char* buffer, size_t bufferSize);

// The value of `key` read as an integer: blanks, an optional sign and the leading decimal digits
// (wrapping at 32 bits); `defaultValue` when the key is missing or its value has no digit there.
uint32_t IniReadInt(const char* fileName, const char* section, const char* key,
                    uint32_t defaultValue);

// Sets `key` in `section` to `value`, or removes the key when `value` is null. The file is created
// on first write; a key's line is rewritten in place (keeping its spelling), a new key goes after
// the last line of its section, a new section at the end; every other line stays byte for byte.
// The file is replaced whole through a temporary file. False when nothing was written: the file
// cannot be read or replaced, or the section holds ']', the key '=' or starts with '[' or ';',
// any of the three holds a line break, or section or key is empty.
bool IniWriteString(const char* fileName, const char* section, const char* key, const char* value);
