#pragma once
// The left-button press: the prompt and box rules, the board, the screens, then the buttons.

// A left press at the client point (x, y), with its rules in their order. From the window
// procedure.
void HandleLeftButtonDown(int x, int y);

// Leaves the title screen for level 1 of the game on the board: the player's score file read,
// level index 0 selected. A press or Escape on the title screen.
void LeaveTitleScreen();

// Back from the info, all-solved and teleporter screens and the overview to the board, redrawn.
void ReturnToBoard();

// 1 when the press now being handled began on the main screen. The buttons that open a screen
// over the board (47, 50) stay live under the other screens, which a press may just have closed.
bool PressBeganOnMainScreen();
