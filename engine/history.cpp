#include "engine/history.h"

#include <algorithm>

#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/move_list.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"

static bool IsStepByte(uint8_t byte)
{
    return byte <= DirDown;
}

// What reading one entry of the list did.
enum EntryResult { EntryFailed, EntryStep, EntryClick, EntryPiece };

// Performs the entry at *pos, which must end before `end`: a step, a barrier click, or a piece
// byte, which only selects the piece (and, with `notePrevious`, first makes the selected piece
// the last moved one). Performed entries write their own bytes again at movePosition, so *pos
// follows movePosition after them.
static EntryResult PerformEntry(int32_t* pos, int32_t end, int mode, bool notePrevious)
{
    uint8_t byte = moveList[*pos];
    if (IsStepByte(byte)) {
        if (!StepSelectedPiece(byte, mode))
            return EntryFailed;
        *pos = movePosition;
        return EntryStep;
    }
    if (byte == MoveBarrierClick) {
        if (end - *pos < 3 || !RemoveBarrierAt(moveList[*pos + 1], moveList[*pos + 2], mode))
            return EntryFailed;
        *pos = movePosition;
        return EntryClick;
    }
    if (notePrevious)
        lastMovedPiece = selectedPiece;
    selectedPiece = byte;
    ++*pos;
    return EntryPiece;
}

// After a piece byte: performs the step that follows it; false when none follows before `end`.
static bool PerformStepAfterPiece(int32_t* pos, int32_t end, int mode)
{
    if (*pos >= end || !IsStepByte(moveList[*pos]))
        return false;
    return PerformEntry(pos, end, mode, false) == EntryStep;
}

static void DisableMoveButtons()
{
    static const int buttons[] = {ButtonResetBoard, ButtonSaveBoard, ButtonUndoStep, ButtonUndoMove,
                                  ButtonReplayCurrent};
    for (int button : buttons)
        UpSetButtonState(button, 1);
}

// The level start, or snapshot k - 1, without drawing.
static void RestoreStart(int32_t k)
{
    if (k == 0)
        RedecodeLevel();
    else
        RestoreSnapshot(k - 1);
}

void SeekMoveList(int32_t target)
{
    if (IsEngineWaiting())
        return;
    target = std::clamp(target, 0, std::max(moveEnd, movePosition));
    if (UpScreen() == ScreenMain)
        LowerSnapshotCount(target);
    int32_t k = CountSnapshotsUpTo(target);
    RestoreStart(k);
    if (k > 0)
        UpInvalidateWindow();
    if (target == 0) {
        if (UpScreen() != ScreenReplay)
            DisableMoveButtons();
        moveCount = 0;
    } else {
        int32_t pos = movePosition;
        while (pos < target) {
            EntryResult done = PerformEntry(&pos, target, SilentReplay, true);
            if (done == EntryFailed)
                break;
            if (done == EntryClick)
                selectedPiece = 0;
        }
    }
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
}

// The position of the last entry's last byte, the solved mark passed over.
static int32_t LastEntryByte()
{
    int32_t p = movePosition - 1;
    if (p > 0 && moveList[p] == MoveSolved)
        --p;
    return p;
}

static bool IsClickAt(int32_t p)
{
    return p >= 0 && moveList[p] == MoveBarrierClick;
}

void UndoLastStep()
{
    if (IsEngineWaiting() || movePosition <= 0)
        return;
    moveEnd = std::max(moveEnd, movePosition);
    int32_t p = LastEntryByte();
    int32_t target = p;
    if (IsClickAt(p - 2))
        target = p - 2;
    else if (p > 0 && moveList[p - 1] > 4)
        target = p - 1;  // the step was the first of its move: its piece byte goes too
    SeekMoveList(target);
}

void UndoLastMove()
{
    if (IsEngineWaiting() || moveCount <= 0 || movePosition <= 0)
        return;
    moveEnd = std::max(moveEnd, movePosition);
    int32_t p = LastEntryByte();
    while (IsClickAt(p - 2))
        p -= 3;
    while (p > 0 && IsStepByte(moveList[p - 1]))
        --p;
    SeekMoveList(std::max(p - 1, 0));
}

void ReplayStepBack()
{
    if (stepCount != 0)
        UndoLastStep();
}

void ReplayStepForward(int shown)
{
    if (IsEngineWaiting() || movePosition >= moveEnd)
        return;
    int mode = shown ? ShownReplay : SilentReplay;
    int32_t pos = movePosition;
    // A piece byte is performed together with its step.
    if (PerformEntry(&pos, moveEnd, mode, false) == EntryPiece)
        PerformStepAfterPiece(&pos, moveEnd, mode);
}

void ReplayStepForwardShown()
{
    ReplayStepForward(1);
}

void ReplayStepForwardSilent()
{
    ReplayStepForward(0);
}

// Selects the piece of the move that the position lies inside; false when the run of steps before
// the position follows a barrier click or a solved mark.
static bool SelectPieceOfCurrentMove()
{
    if (!IsStepByte(moveList[movePosition]))
        return true;
    int32_t q = movePosition - 1;
    while (q >= 0 && IsStepByte(moveList[q]))
        --q;
    if (q < 0)
        return true;
    if (moveList[q] >= MoveBarrierClick)
        return false;
    selectedPiece = moveList[q];
    return true;
}

void ReplayMoveForward()
{
    if (IsEngineWaiting() || movePosition >= moveEnd || !SelectPieceOfCurrentMove())
        return;
    int32_t pos = movePosition;
    int performed = 0;
    while (pos < moveEnd) {
        if (performed > 0 && !IsStepByte(moveList[pos]) && moveList[pos] != MoveBarrierClick)
            break;  // the next move begins
        EntryResult done = PerformEntry(&pos, moveEnd, SilentReplay, false);
        if (done == EntryFailed)
            break;
        if (done == EntryPiece && !PerformStepAfterPiece(&pos, moveEnd, SilentReplay))
            break;
        ++performed;
    }
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
    UpInvalidateBoardArea();
}

void RewindReplay()
{
    if (IsEngineWaiting())
        return;
    RedecodeLevel();
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
}

void RunAutoReplay()
{
    if (IsEngineWaiting())
        return;
    UpBeginAutoReplayHold();
    uint32_t delay = static_cast<uint32_t>(UpReplayDelay());
    repeatInterval = delay;
    deadlineTick = UpTickCount();
    while (movePosition < moveEnd) {
        int32_t before = movePosition;
        deadlineTick += delay;
        ReplayStepForwardShown();
        UpUpdateWindow();
        if (movePosition == before || repeatInterval == 0)
            break;
        if (UpWaitWithMessages(3))
            break;
    }
    UpEndAutoReplayHold();
}

void GoToSelectedMove()
{
    if (IsEngineWaiting())
        return;
    RestoreStart(CountSnapshotsBeforeMove(replayCounter));
    if (replayCounter != 0) {
        int32_t pos = movePosition;
        while (pos < moveEnd && !levelSolved) {
            EntryResult done = PerformEntry(&pos, moveEnd, SilentReplay, false);
            if (done == EntryFailed || (done == EntryPiece && moveCount == replayCounter))
                break;
        }
    }
    if (UpScreen() == ScreenMain)
        return;
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
    UpInvalidateBoardArea();
    if (moveCount < replayCounter) {
        replayCounter = moveCount;
        UpDrawReplayCounter();
    }
}
