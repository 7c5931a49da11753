#pragma once
// Notice of file names appearing, vanishing or changing in the working folder.

// Starts watching the working folder as it is now. Later calls do nothing.
void FolderWatchStart();

// True when a change has been seen since the start or the last re-arm. Does not wait: changes
// are noticed while messages are fetched.
bool FolderWatchSignalled();

// Clears the signal so that the next change sets it again.
void FolderWatchRearm();
