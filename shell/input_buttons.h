#pragma once
// The press on the on-screen buttons, with auto-repeat while a button is held.

// Presses the first enabled button with an action whose rectangle holds the client point (x, y)
// and repeats its action while it stays held; nothing when none does. From the press handler;
// returns once the button is released, the capture lost or the repetition ended.
void PressButtonAt(int x, int y);

// The shortest time in ms from the press to the first repetition.
constexpr unsigned kFirstRepeatMinMs = 200;
