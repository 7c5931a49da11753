// The step resolver: every element rule after a shift, in its fixed order.
#include <cstring>

#include "engine/board.h"
#include "engine/pieces.h"
#include "engine/resolver.h"
#include "engine/rules.h"
#include "engine/rules_state.h"
#include "engine/sound.h"
#include "engine/upcalls.h"

static bool IsEliminatorCode(uint8_t code) { return GetCellKind(code) == KindEliminator; }
static bool IsKeystoneCode(uint8_t code) { return code == CellKeystone; }
static bool IsSunBlockCode(uint8_t code) { return code == CellSunBlock; }
static bool IsIceBlockCode(uint8_t code) { return code == CellIceBlock; }
static bool IsPolarityCode(uint8_t code)
{
    return code == CellMagnet || code == CellAntiMagnet || code == CellPolaritySwitch;
}
static void ApplyPolarityRule(int cell, ResolveCall* call)
{
    ApplyPolarityRules(cell, call->mode, call->removalMarks);
}

// The rules of a cell entered in this shift, by its code; the first that matches applies.
struct EnteredCellRule {
    bool (*matches)(uint8_t code);
    void (*apply)(int cell, ResolveCall* call);
};
static const EnteredCellRule enteredCellRules[] = {
    {.matches = IsEliminatorCode, .apply = ApplyEliminatorRule},
    {.matches = IsKeystoneCode, .apply = ApplyKeystoneRule},
    {.matches = IsSunBlockCode, .apply = ApplySunBlockRule},
    {.matches = IsIceBlockCode, .apply = ApplyIceBlockRule},
    {.matches = IsPolarityCode, .apply = ApplyPolarityRule},
};

static void ApplyEnteredCellRule(int cell, ResolveCall* call)
{
    uint8_t code = elementLayer[cell];
    for (const EnteredCellRule& rule : enteredCellRules) {
        if (rule.matches(code)) {
            rule.apply(cell, call);
            return;
        }
    }
}

// One pass in index order, never restarted: what a rule changes is seen by later cells only.
// Cells outside the mark range are unmarked; rules widen it as they mark, so its end is read
// again on every round.
static void RunCellPass(ResolveCall* call)
{
    for (int cell = markRange.first; cell <= markRange.last; ++cell) {
        uint8_t mark = markLayer[cell];
        if (mark == MarkUntouched)
            continue;
        if (mark > MarkRedraw) {
            ApplyVacatedCellRules(cell, mark, call);
            continue;
        }
        ColourBarriersBeside(cell, call);
        if (mark == MarkEntered)
            ApplyEnteredCellRule(cell, call);
    }
}

static void RemoveMarkedPieces(ResolveCall* call)
{
    // The two marks that remove a piece, 1 and 3, are the odd ones.
    static_assert((RemovalFalls & 1) && (RemovalDestroyed & 1) && !(RemovalStays & 1) && !(RemovalUnseen & 1));
    ForEachFlaggedId(call->removalMarks, 1, [call](int id) {
        uint8_t mark = call->removalMarks[id];
        if (id == NoPiece || (mark != RemovalFalls && mark != RemovalDestroyed))
            return;
        if (RemovePiece(static_cast<uint8_t>(id), call->mode, mark == RemovalFalls))
            call->toggle = true;
        call->changed = true;
    });
}

void ResolveStep(int mode, MovingSet movingSet)
{
    ResolveCall call;
    call.mode = mode;
    call.movingSet = movingSet;
    std::memset(call.removalMarks, RemovalUnseen, sizeof call.removalMarks);
    call.changed = false;
    call.toggle = false;

    if (teleporterState == TeleporterActive && TeleportPiece(mode)) {
        call.changed = true;
        if (IsVisibleMode(mode))
            RequestSound(SoundTeleport);
    }
    RunCellPass(&call);
    RunHoleTest(call.removalMarks);
    RemoveMarkedPieces(&call);
    if (call.toggle) {
        call.changed = true;
        ToggleBlockades(mode);
        if (IsVisibleMode(mode))
            RequestSound(SoundSwitch);
    }
    if (IsBoardSolved()) {
        call.changed = true;
        FinishSolvedLevel(mode);
    }
    if (call.changed && IsVisibleMode(mode)) {
        UpRedrawBoardArea(1);
        UpUpdateWindow();
    }
}
