#pragma once
// Texts of the game data: the rule that turns a TextRef into a text, and the positioned text items
// of the title and info screens, with the numbered texts that carry placeholders filled in.

#include <cstdint>

#include "plugin/game_data.h"

// The text `ref` names: below 2048 the edition's numbered text (numbers 91..2047 name none and
// give ""), otherwise the plug-in string at that address, which the record check has placed
// inside the plug-in's image. Never null.
const char* ResolveTextRef(TextRef ref);

// The text an item shows, as DrawTextItems would draw it: a plug-in string that is not readable
// for 8 bytes gives null (the item is skipped); the numbered texts 44, 49, 52, 53, 55, 56, 59, 60
// and 76 are filled from the current game and player into textBuffer, cut to fit.
const char* FormatTextItem(TextRef ref);

// Draws `count` items in array order at their design positions times s: a negative x centres
// every line on -x, otherwise lines start at x and lie 10s apart. Items whose text is skipped, or
// whose colour is outside the palette, draw nothing. Invalidates nothing.
void DrawTextItems(const ScreenText* items, int32_t count);
