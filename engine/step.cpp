#include "engine/step.h"

#include <algorithm>
#include <cstring>

#include "engine/error_box.h"
#include "engine/move_list.h"
#include "engine/resolver.h"
#include "engine/sound.h"
#include "engine/upcalls.h"
#include "texts/texts.h"

static bool IsPushable(uint8_t code)
{
    return IsHoverCell(code) || code == CellIceBlock;
}

static bool InSet(const MovingSet set, uint8_t id)
{
    return id != NoPiece && set[id];
}

// The first test of a cell of the set that forbids the step; `target` is its neighbour in the
// direction, or -1. 1 when the cell may step, 0 when it refuses, -1 when the target holds a block
// that the set pushes (its id is added, and the scan must start again).
static int CheckCell(int cell, int direction, MovingSet set)
{
    uint8_t code = elementLayer[cell];
    bool vertical = direction == DirUp || direction == DirDown;
    if (GetCellKind(code) == KindHorizontalSlider && vertical)
        return 0;
    if (GetCellKind(code) == KindVerticalSlider && !vertical)
        return 0;
    if (IsBlockadeCell(code))
        return 0;
    int target = GetNeighborCell(cell, direction);
    if (target < 0)
        return 0;
    uint8_t targetId = pieceLayer[target];
    if (!InSet(set, targetId)) {
        uint8_t targetCode = elementLayer[target];
        if (IsPushable(targetCode)) {
            // A block that belongs to no piece never moves, so it stops the push.
            if (targetId == NoPiece)
                return 0;
            set[targetId] = 1;
            return -1;
        }
        if (targetCode != CellEmpty)
            return 0;
    }
    uint8_t floor = floorLayer[cell];
    if (floorLayer[target] == FloorWater && !IsPushable(code))
        return 0;
    if (floor == FloorGlue && !IsPushable(code))
        return 0;
    if (floor == FloorIce && code == CellIceBlock)
        return 0;
    if ((floor == FloorMagnet && code == CellMagnet) || (floor == FloorAntiMagnet && code == CellAntiMagnet))
        return 0;
    if (code == CellMagnet && IsPolarityConflict(target, CellAntiMagnet))
        return 0;
    if (code == CellAntiMagnet && IsPolarityConflict(target, CellMagnet))
        return 0;
    return 1;
}

int CheckAndCollectMove(int direction, MovingSet movingSet)
{
    // Every push adds an id that was not in the set, so the scan restarts at most once per id.
    for (int restarts = 0; restarts <= PieceIdValues; ++restarts) {
        int count = 0;
        bool pushed = false;
        CellRange cells = CellsOfSet(movingSet);
        for (int i = cells.first; i <= cells.last && !pushed; ++i) {
            if (!InSet(movingSet, pieceLayer[i]))
                continue;
            int verdict = CheckCell(i, direction, movingSet);
            if (verdict == 0)
                return 0;
            pushed = verdict < 0;
            count += verdict > 0;
        }
        if (!pushed)
            return count;
    }
    return 0;
}

static int StepOffset(int direction)
{
    switch (direction) {
    case DirLeft:
        return -1;
    case DirRight:
        return 1;
    case DirUp:
        return -boardWidth;
    default:
        return boardWidth;
    }
}

// The sounds of a cell of the set entering `target`.
static void RequestEntrySound(uint8_t code, int target)
{
    uint8_t floor = floorLayer[target];
    if (floor == FloorGlue && !IsPushable(code))
        RequestSound(SoundHeld);
    else if (floor == FloorIce && code == CellIceBlock)
        RequestSound(SoundHeld);
    else if (floor == FloorMagnet && code == CellMagnet)
        RequestSound(SoundStick);
    else if (floor == FloorAntiMagnet && code == CellAntiMagnet)
        RequestSound(SoundStick);
}

static void MoveCell(int cell, int direction, int delta, int mode, MovingSet set)
{
    int target = GetNeighborCell(cell, direction);
    if (target < 0) {
        WidenCellRange(&pieceRanges[pieceLayer[cell]], cell);  // it stays where it is
        return;
    }
    uint8_t code = elementLayer[cell];
    if (IsVisibleMode(mode)) {
        InvalidateCell(target);
        RequestEntrySound(code, target);
    }
    elementLayer[target] = code;
    if (legacyMode && code == CellHoverSingle)
        ShiftHoverChainIds(cell, delta, set);
    else
        SetPieceAt(target, pieceLayer[cell]);
    SetMark(cell, code);
    SetMark(target, MarkEntered);
}

void ShiftMovingSet(int direction, int mode, MovingSet movingSet)
{
    ClearMarkLayer();
    int delta = StepOffset(direction);
    // Front cells first, so that no cell is overwritten before it has moved. A target always
    // lies behind in this order, so the cells of the set before the shift are all there is to
    // visit.
    CellRange cells = CellsOfSet(movingSet);
    // Every cell of the set moves, so the ranges of its ids start again from the cells entered.
    ForEachFlaggedId(movingSet, 0xFF, [](int id) {
        if (id != NoPiece)
            pieceRanges[id] = EmptyCellRange;
    });
    if (delta < 0) {
        for (int i = cells.first; i <= cells.last; ++i)
            if (InSet(movingSet, pieceLayer[i]))
                MoveCell(i, direction, delta, mode, movingSet);
    } else {
        for (int i = cells.last; i >= cells.first; --i)
            if (InSet(movingSet, pieceLayer[i]))
                MoveCell(i, direction, delta, mode, movingSet);
    }
    for (int i = markRange.first; i <= markRange.last; ++i) {
        if (markLayer[i] <= MarkRedraw)
            continue;
        if (IsVisibleMode(mode))
            InvalidateCell(i);
        elementLayer[i] = CellEmpty;
        pieceLayer[i] = NoPiece;
    }
    // Merges mark cells as they go; the range is read again on every round.
    for (int i = markRange.first; i <= markRange.last; ++i) {
        uint8_t code = elementLayer[i];
        if (markLayer[i] == MarkEntered &&
            (code == CellMagnet || code == CellAntiMagnet || code == CellIceBlock))
            MergeWithLikeNeighbors(i, mode, movingSet);
    }
}

// Whether a cell lets its piece slide on: hover blocks never slide, an ice block slides on every
// floor but water and ice, anything else only over ice and holes.
static bool KeepsSliding(uint8_t code, uint8_t floor)
{
    if (IsHoverCell(code))
        return false;
    if (code == CellIceBlock)
        return floor != FloorWater && floor != FloorIce;
    return floor == FloorIce || floor == FloorHole;
}

int ContinueSliding(int direction, MovingSet movingSet)
{
    uint8_t present[PieceIdValues] = {};
    CellRange cells = CellsOfSet(movingSet);
    for (int i = cells.first; i <= cells.last; ++i) {
        uint8_t id = pieceLayer[i];
        if (!InSet(movingSet, id))
            continue;
        present[id] = 1;
        if (!KeepsSliding(elementLayer[i], floorLayer[i]))
            movingSet[id] = 0;
    }
    bool any = false;
    ForEachFlaggedId(movingSet, 0xFF, [&](int id) {
        if (!present[id] || id == NoPiece) {
            movingSet[id] = 0;
            return;
        }
        MovingSet alone = {};
        alone[id] = 1;
        if (!CheckAndCollectMove(direction, alone))
            movingSet[id] = 0;
        else
            any = true;
    });
    // The pieces that slide on pushed their blocks alone; together they must still be free.
    return any && CheckAndCollectMove(direction, movingSet) ? 1 : 0;
}

static bool HasCellOf(uint8_t id)
{
    return FindFirstCellOf(id) >= 0;
}

static void EnableMoveButtons()
{
    static const int buttons[] = {ButtonResetBoard, ButtonSaveBoard, ButtonUndoStep, ButtonUndoMove,
                                  ButtonReplayCurrent};
    for (int button : buttons)
        UpSetButtonState(button, 0);
}

// A fragment that melting split off the piece just moved continues its move: the move passes
// from the last moved piece to the fragment.
static void HandOverMove(int mode)
{
    if (IsPieceId(lastMovedPiece) && pieceMoveCount[lastMovedPiece] > 0)
        --pieceMoveCount[lastMovedPiece];
    if (!IsVisibleMode(mode) || !UpNumberDisplay())
        return;
    ClearMarkLayer();
    int first = FindFirstCellOf(lastMovedPiece);
    if (first >= 0)
        InvalidateCell(first);
    UpRedrawBoardArea(1);
}

// Records the step in the move list and the counters; the list has room for it.
static void RecordStep(int direction, int mode)
{
    if (selectedPiece != lastMovedPiece) {
        if (carriedFlags[selectedPiece])
            HandOverMove(mode);
        else
            ++moveCount;
        ++pieceMoveCount[selectedPiece];
        if (stepCount == 1) {
            moveCount = 1;
            if (UpScreen() != ScreenReplay)
                EnableMoveButtons();
        }
        moveList[movePosition++] = selectedPiece;
    }
    moveList[movePosition++] = static_cast<uint8_t>(direction);
    lastMovedPiece = selectedPiece;
    std::memset(carriedFlags, 0, sizeof carriedFlags);
    pendingSound = SoundStep;
}

enum SlideState { SlideNotStarted, SlideWaiting, SlideInterrupted };

// Paces one slide round in the visible modes: waits until the deadline unless an earlier round
// was interrupted.
static void PaceSlideRound(int mode, SlideState* state)
{
    if (mode == Interactive && *state == SlideNotStarted) {
        *state = SlideWaiting;
        repeatInterval = static_cast<uint32_t>(UpReplayDelay());
        deadlineTick = UpTickCount() + repeatInterval;
    }
    if (!IsVisibleMode(mode) || repeatInterval == 0)
        return;
    bool held = UpIsButtonHeld();
    uint32_t flags = mode == ShownReplay && !held ? 2 : 0;
    if (UpWaitWithMessages(flags) || (held && UpHeldButtonPointerOutside())) {
        if (*state == SlideWaiting)
            *state = SlideInterrupted;
        repeatInterval = 0;
    }
    deadlineTick += repeatInterval;
}

// Slides cannot cycle without the teleporter: every round moves the set on, and a piece can only
// be held back by the removal of another. Past this many rounds a slide is a teleport loop.
static int SlideRoundLimit()
{
    return std::max<int>(boardWidth, boardHeight) * PieceIdValues;
}

static SlideState RunSlides(int direction, int mode, MovingSet set)
{
    SlideState state = SlideNotStarted;
    int limit = SlideRoundLimit();
    for (int round = 0; round < limit && !levelSolved && ContinueSliding(direction, set); ++round) {
        pendingSound = SoundSlide;
        PaceSlideRound(mode, &state);
        ShiftMovingSet(direction, mode, set);
        ResolveStep(mode, set);
        if (!IsVisibleMode(mode))
            continue;
        if (mode == Interactive && InSet(set, selectedPiece))
            UpFollowDraggedPiece(direction);
        UpRedrawBoardArea(1);
        UpUpdateWindow();
        PlaySoundNumber(pendingSound);
    }
    return state;
}

int StepSelectedPiece(int direction, int mode)
{
    if (IsEngineWaiting() || direction < DirLeft || direction > DirDown || !IsPieceId(selectedPiece))
        return 0;
    MovingSet set = {};
    set[selectedPiece] = 1;
    if (!CheckAndCollectMove(direction, set))
        return 0;
    if (stepCount >= StepLimit) {
        if (mode == Interactive) {
            UpEndDrag();
            ShowError(edition->messages.tooManySteps);
        }
        return 0;
    }
    ++stepCount;
    if (mode == Interactive || mode == SilentLoad) {
        DropSnapshotsBeyond(movePosition);
        if (stepCount % SnapshotInterval == 0)
            TakeSnapshot();
    } else {
        RecountSnapshot();
    }
    EnsureMoveListRoom();
    RecordStep(direction, mode);

    ShiftMovingSet(direction, mode, set);
    if (IsVisibleMode(mode)) {
        UpRedrawBoardArea(1);
        UpDrawMoveStatus();
        UpUpdateWindow();
    }
    ResolveStep(mode, set);
    if (IsVisibleMode(mode)) {
        PlaySoundNumber(pendingSound);
        if (mode == Interactive && UpIsDragging())
            UpFollowDraggedPiece(direction);
    }
    SlideState slide = RunSlides(direction, mode, set);
    if (mode == Interactive && (!HasCellOf(selectedPiece) || slide == SlideInterrupted))
        UpEndDrag();
    return 1;
}
