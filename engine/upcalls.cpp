/*
 * Forwards engine requests to the host through the upcalls table, skipping each unset callback or
 * returning a fixed default in its place. It also defines the timing, replay and teleporter
 * globals that the rules share. Waits are counted in waitDepth, so IsEngineWaiting reports true
 * while the host's wait callback runs, and StepSelectedPiece refuses steps then.
 */
#include "engine/upcalls.h"

EngineUpcalls upcalls;
uint32_t repeatInterval;
uint32_t deadlineTick;
int32_t replayCounter;
int32_t teleporterState;

// Counts UpWaitWithMessages calls in progress; a nested wait from inside the callback raises it
// further.
static int waitDepth;

bool IsEngineWaiting()
{
    return waitDepth > 0;
}

void UpRedrawBoardArea(int partial)
{
    if (upcalls.redrawBoardArea)
        upcalls.redrawBoardArea(partial);
}

void UpDrawMoveStatus()
{
    if (upcalls.drawMoveStatus)
        upcalls.drawMoveStatus();
}

void UpSetButtonState(int button, int state)
{
    if (upcalls.setButtonState)
        upcalls.setButtonState(button, state);
}

void UpInvalidateWindow()
{
    if (upcalls.invalidateWindow)
        upcalls.invalidateWindow();
}

void UpInvalidateRect(int left, int top, int right, int bottom)
{
    if (upcalls.invalidateRect)
        upcalls.invalidateRect(left, top, right, bottom);
}

void UpInvalidateBoardArea()
{
    if (upcalls.invalidateBoardArea)
        upcalls.invalidateBoardArea();
}

void UpUpdateWindow()
{
    if (upcalls.updateWindow)
        upcalls.updateWindow();
}

// Without a callback the wait counts as not interrupted, so PaceSlideRound keeps its interval.
int UpWaitWithMessages(uint32_t flags)
{
    if (!upcalls.waitWithMessages)
        return 0;
    ++waitDepth;
    int interrupted = upcalls.waitWithMessages(flags);
    --waitDepth;
    return interrupted;
}

int UpIsButtonHeld()
{
    return upcalls.isButtonHeld ? upcalls.isButtonHeld() : 0;
}

int UpHeldButtonPointerOutside()
{
    return upcalls.heldButtonPointerOutside ? upcalls.heldButtonPointerOutside() : 0;
}

uint32_t UpTickCount()
{
    return upcalls.tickCount ? upcalls.tickCount() : 0;
}

int UpIsDragging()
{
    return upcalls.isDragging ? upcalls.isDragging() : 0;
}

void UpEndDrag()
{
    if (upcalls.endDrag)
        upcalls.endDrag();
}

void UpFollowDraggedPiece(int direction)
{
    if (upcalls.followDraggedPiece)
        upcalls.followDraggedPiece(direction);
}

void UpMoveDragBox(int dx, int dy)
{
    if (upcalls.moveDragBox)
        upcalls.moveDragBox(dx, dy);
}

void UpBeginAutoReplayHold()
{
    if (upcalls.beginAutoReplayHold)
        upcalls.beginAutoReplayHold();
}

void UpEndAutoReplayHold()
{
    if (upcalls.endAutoReplayHold)
        upcalls.endAutoReplayHold();
}

void UpPlayWave(const char* fileName)
{
    if (upcalls.playWave)
        upcalls.playWave(fileName);
}

void UpDrawReplayCounter()
{
    if (upcalls.drawReplayCounter)
        upcalls.drawReplayCounter();
}

// Zeroes both outputs first, so an unset callback, or one that writes nothing, leaves 0 moves and
// 0 steps.
void UpReadStoredBest(int level, int32_t* moves, int32_t* steps)
{
    *moves = 0;
    *steps = 0;
    if (upcalls.readStoredBest)
        upcalls.readStoredBest(level, moves, steps);
}

int UpSoundOn()
{
    return upcalls.soundOn ? upcalls.soundOn() : 0;
}

// 100 without a callback; PaceSlideRound adds it to the tick count as the slide-round interval.
int UpReplayDelay()
{
    return upcalls.replayDelay ? upcalls.replayDelay() : 100;
}

int UpNumberDisplay()
{
    return upcalls.numberDisplay ? upcalls.numberDisplay() : 0;
}

int UpScreen()
{
    return upcalls.screen ? upcalls.screen() : ScreenMain;
}

int UpDisplayScale()
{
    return upcalls.displayScale ? upcalls.displayScale() : 1;
}

// 16 without a callback; FollowTeleportWithDragBox moves the drag box by 7 cells, which is 112 at
// this default.
int UpCellSize()
{
    return upcalls.cellSize ? upcalls.cellSize() : 16;
}
