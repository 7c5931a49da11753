#pragma once
// The actions of the on-screen buttons, which belong to the screens above the drawing.

// Puts every button's action into the button table, and the repeats of the undo and replay buttons
// from the settings as they stand. Once at start-up, before the first press.
void InstallButtonActions();
