/*
 * Keeps the current player's name and number, and turns a typed numeral into a player number,
 * where 0 means no valid number.
 */
#include <cstdint>

#include "games/player.h"
#include "texts/texts.h"

char playerName[kPlayerNameSize];
int32_t playerNumber;

int32_t ParsePlayerNumber(const char* text)
{
    // A leading '0' is refused, so "012" gives 0, not 12; an empty string also gives 0 because the
    // loop never runs.
    if (text[0] == '0') return 0;
    int64_t value = 0;
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        // Too many digits or any non-digit refuses the whole text; with a limit of 3, "1234" gives
        // 0 at its fourth digit.
        if (*c < '0' || *c > '9' || ++digits > edition->playerDigitLimit) return 0;
        value = value * 10 + (*c - '0');
        if (value > INT32_MAX) return 0;
    }
    return int32_t(value);
}
