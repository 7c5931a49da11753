#pragma once
// The current level's best solution in the current player's score file: storing a better one,
// clearing it, and performing it again.

// Stores the current move list as the level's best solution (naming the player first when
// needed) and announces it: the part-found box, the all-solved button, the milestone message or
// a sound; enables REPLAY BEST. 1 when stored; 0 when not, and then the caller says so. Called
// after an interactive solve that beat the stored record.
int SaveBestSolution();

// Asks whether to delete the level's best solution, when it has one. Also the prompt's re-show.
void AskClearBestSolution();

// The prompt's YES: removes the level's solution from the file (repairing a damaged record) and
// deletes the file once no record holds a solution.
void ClearBestSolution();

// Performs the level's stored best solution from movePosition 0 on the board the caller has
// reset. 1 when it ended on its solved mark with the level solved. `quiet` suppresses every
// message.
int LoadBestSolution(int quiet);
