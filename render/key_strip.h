#pragma once
// The key strip: a column of icons with the letters of the keys that switch or perform what they
// show, at the left edge of the board area (design x 3 to 24, y 134 to 372).

// Decodes the STEPS label picture. At start-up; until then the label is left out.
void LoadKeyStripLabel();

// Draws the icons and letters over what is there, showing the current settings. Invalidates
// nothing.
void DrawKeyStrip();

// Clears the strip to the board background and invalidates it, then draws it again if "draw
// controls" is on.
void RefreshKeyStrip();

// The sign of an option that is off, a ring with a bar s + 1 pixels thick, over the icon whose
// box starts at design row y.
void DrawCrossedCircle(int y);
