#pragma once
// The replay screen's right-hand panel: entering and leaving the replay screen, preloading the
// stored best solution as the redo part, the "REPLAY" title and the move counter with its buttons.
// The replay steps behind the other panel buttons belong to the move history.

// REPLAY CURRENT: the replay panel in place of the main panel, the board back at the level's start
// with the whole list as redo part, the counter at the move count the player stood at (four digits
// from 1000 moves). Nothing happens while the engine waits.
void EnterReplay();

// QUIT and Escape on the replay screen: the main panel back, its buttons set for the position the
// replay reached; the board, the list and its recorded end stay. Also used to put the main panel
// in order after level or player selection and the clipboard copy used the replay machinery.
// Nothing happens while the engine waits, so a running automatic replay keeps its panel.
void QuitReplay();

// REPLAY BEST: the level afresh, the stored best solution performed into the list and made its
// recorded end, then the replay entered at the start with the counter at the move count before.
// Followed at once by QuitReplay, it preloads the solution as the redo part of the main screen.
void ReplayBestSolution();

// The title box over the panel and the counter; the replay screen's redraw calls it after the
// main screen's.
void DrawReplayTitle();

// Clamps replayCounter to 0..999 (0..9999 with four digits) and draws the counter box.
void DrawReplayCounter();

// The automatic replay's hold on the pointer, filled into the engine's upward table. Begin: AUTO
// captioned "STOP" and drawn enabled, no button held, the pointer confined to it, the dragging
// flag set and the mouse captured. End: all of that given back and the caption "AUTO" again;
// with the capture gone the button scan's wait ends at once, so the held press cannot start the
// replay a second time.
void BeginAutoReplayHold();
void EndAutoReplayHold();

// After a new layout: while the automatic replay holds the pointer, the confinement moves to
// where AUTO is now.
void FollowAutoReplayHold();

// The counter buttons: add or subtract, then DrawReplayCounter.
void AddReplayCounter1000();
void AddReplayCounter100();
void AddReplayCounter10();
void AddReplayCounter1();
void SubReplayCounter1000();
void SubReplayCounter100();
void SubReplayCounter10();
void SubReplayCounter1();
