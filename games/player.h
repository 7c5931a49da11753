#pragma once
// The current player: the name its files carry and, for a numbered player, its number.

#include <cstdint>

constexpr int kPlayerNameSize = 18;  // 16 typed characters, room for 17 read from the settings

// Edition code page, always terminated. The placeholder is the edition's "New Player" exactly.
extern char playerName[kPlayerNameSize];
// The number of a numbered player, 0 for a free name and the placeholder.
extern int32_t playerNumber;

// The number `text` names: its value when it is nothing but the digits 0-9, does not begin with 0
// and has at most the edition's digit limit of digits (and fits 32 bits); otherwise 0.
int32_t ParsePlayerNumber(const char* text);
