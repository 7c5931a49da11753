#pragma once
// The milestone message: the "Congrats!" box with the game's threshold text, shown when a new best
// solution lifts the total score across the game's threshold.

#include <cstddef>

// The size of the formatted threshold text, terminator included.
constexpr size_t kMilestoneTextSize = 350;

// The game's threshold text with the file prefix and the player name put in: a text number
// takes both (in that order), a plug-in string the player name only. Only "%s" takes an argument
// and "%%" gives "%"; any other conversion stays as written, so a plug-in string can never make
// the formatting read what is not there. Cut to fit `size` bytes.
void FormatMilestoneText(char* text, size_t size);

// Shows the box and its OK button, plays the record sound and draws the text. The board redraw
// calls it again while the box is up.
void ShowMilestoneMessage();

// The OK button's action: hides the box and redraws the board area.
void CloseMilestoneMessage();
