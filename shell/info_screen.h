#pragma once
// The info screen: the INFO heading, the banner, the game's information texts and, where they ask
// the player to send in the score file, the sending advice. A click or Escape leaves it.

// Decodes the banner picture (resource 105) of the current edition. At start-up; later calls do
// nothing until the edition changed. Without it the info screen shows no banner.
void LoadInfoBanner();

// INFO, and the info screen's redraw after the screen was cleared: screen Info, drawn over the
// board area and cut at its edge.
void ShowInfoScreen();

// The board area filled with the board background and invalidated: how the info, help and
// all-solved screens begin.
void FillBoardAreaBackground();

