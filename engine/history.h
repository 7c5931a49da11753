#pragma once
// Moving the board back and forth along the move list. Every operation acts on the current level
// and does nothing while the engine waits (IsEngineWaiting).

#include <cstdint>

// Rebuilds the board at list position `target` (0..movePosition of a list that produced it) from
// the nearest usable snapshot or a fresh decode, replaying silently.
void SeekMoveList(int32_t target);

void UndoLastStep();      // takes back the last step or barrier click
void UndoLastMove();      // takes back the last move with the barrier clicks after it
void ReplayStepBack();    // UndoLastStep unless no step is recorded

void ReplayStepForward(int shown);  // performs the next recorded entry (shown: drawn, sounded)
void ReplayStepForwardShown();
void ReplayStepForwardSilent();
void ReplayMoveForward();  // completes the current move, or performs the next one

void RewindReplay();      // the level start; the whole list stays as redo part
void RunAutoReplay();     // shown steps at the replay delay until the end or a click
void GoToSelectedMove();  // the position after move replayCounter
