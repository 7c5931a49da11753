#pragma once
// The actions of the on-screen buttons, which belong to the screens above the drawing.

// Puts every button's action into the button table. Once at start-up, before the first press.
void InstallButtonActions();
