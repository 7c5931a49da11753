/*
 * Connects the shell's input state to the engine and the drawing. It fills empty slots of the
 * engine's upcall table, the render hooks and the level buttons' click actions with small adapters
 * over pressedButton, magicDisplayMode and the drag functions. A slot that already holds a value
 * keeps it, so calling this again changes nothing.
 */
#include "shell/input_upcalls.h"

#include "engine/upcalls.h"
#include "render/buttons.h"
#include "render/render_hooks.h"
#include "shell/input_drag.h"
#include "shell/input_keys.h"
#include "shell/level_overview.h"
#include "shell/level_select.h"
#include "shell/wait_pump.h"

namespace {

// The engine waits with the button being held, if any.
int WaitForEngine(uint32_t flags)
{
    // pressedButton is null when no button is held.
    return WaitWithMessages(pressedButton, flags);
}

int IsButtonHeld()
{
    return pressedButton != nullptr;
}

int IsHeldButtonPointerOutside()
{
    // Nonzero only when a button is held and its ButtonPointerOutside flag is set.
    return pressedButton && (pressedButton->flags & ButtonPointerOutside);
}

int ReadMagicDisplayMode()
{
    return magicDisplayMode;
}

using ButtonAction = void (*)();
struct ButtonBinding {
    int button;
    ButtonAction action;
};
// The click actions for the four level-step buttons, LEVEL and RESET BOARD, installed only into
// empty onClick slots.
constexpr ButtonBinding levelButtonActions[] = {
    {BtnLevelBack10, StepLevelBack10},       {BtnLevelBack1, StepLevelBack1},
    {BtnLevel, ShowLevelGrid},               {BtnLevelForward1, StepLevelForward1},
    {BtnLevelForward10, StepLevelForward10}, {BtnResetBoard, ResetBoard},
};

// Start-up may have filled a slot already; what it put there stays.
template <typename Slot>
void FillEmpty(Slot* slot, Slot value)
{
    if (!*slot) *slot = value;
}

}  // namespace

void InstallInputHandlers()
{
    FillEmpty(&upcalls.waitWithMessages, WaitForEngine);
    FillEmpty(&upcalls.isButtonHeld, IsButtonHeld);
    FillEmpty(&upcalls.heldButtonPointerOutside, IsHeldButtonPointerOutside);
    FillEmpty(&upcalls.followDraggedPiece, FollowDraggedPiece);
    FillEmpty(&upcalls.moveDragBox, MoveDragBox);
    FillEmpty(&renderHooks.magicDisplayMode, ReadMagicDisplayMode);
    for (const ButtonBinding& binding : levelButtonActions)
        FillEmpty(&buttons[binding.button].onClick, binding.action);
}
