/*
 * Turns key-down events into actions. Escape leaves the current screen by its type. The four arrow
 * keys run a move-list action on the main and replay screens, then update the window at once. Any
 * other key acts only on the main screen with no prompt, milestone or part-found box up, and is
 * looked up in one of three binding tables chosen by Shift and Ctrl. The Shift toggles flip
 * one-byte settings, then redraw the whole board area or only the key strip, depending on what the
 * setting shows.
 */
#include "shell/input_keys.h"

#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "games/clipboard_moves.h"
#include "games/game_load.h"
#include "games/settings.h"
#include "platform/window/keys.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/key_strip.h"
#include "render/view_areas.h"
#include "shell/help_screen.h"
#include "shell/input_press.h"
#include "shell/replay_panel.h"
#include "shell/saved_board_prompts.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"

// Starts at 0 as a global; each Shift+M adds one, modulo kMagicDisplayModes.
uint8_t magicDisplayMode;

namespace {

// The values magicDisplayMode cycles through: 0, 1 and 2.
constexpr int kMagicDisplayModes = 3;

using KeyAction = void (*)();
// A key code and its action. A null action still consumes the key, because RunBoundAction stops at
// the first match either way.
struct KeyBinding {
    int key;
    KeyAction action;
};

// Has the board area redrawn through the engine's upcall, then invalidates boardArea so the window
// repaints it.
void RedrawWholeBoard()
{
    UpRedrawBoardArea(0);
    InvalidateClientRect(boardArea);
}

// Any nonzero value counts as on and becomes 0, and 0 becomes 1, so after one toggle the setting
// is always 0 or 1.
void Toggle(uint8_t* setting)
{
    *setting = *setting ? 0 : 1;
}

void ToggleExpertMode()
{
    Toggle(&expertMode);
    UpDrawMoveStatus();
    RefreshKeyStrip();
}

void ToggleBlackBackground()
{
    Toggle(&blackBackground);
    RedrawWholeBoard();
}

void CycleMagicDisplayMode()
{
    // Example: mode 2 becomes (2 + 1) % 3 = 0, the first mode again.
    magicDisplayMode = uint8_t((magicDisplayMode + 1) % kMagicDisplayModes);
    RedrawWholeBoard();
}

// The numbers show on the pieces only once a move was made; before, only the strip changes.
void ToggleNumberDisplay()
{
    Toggle(&numberDisplay);
    if (moveCount != 0)
        RedrawWholeBoard();
    else
        RefreshKeyStrip();
}

void ToggleSound()
{
    Toggle(&soundOn);
    RefreshKeyStrip();
}

void ToggleViewHidden()
{
    Toggle(&viewHidden);
    RedrawWholeBoard();
}

void ToggleDrawControls()
{
    Toggle(&drawControls);
    RefreshKeyStrip();
}

void CopyMovesUnlessSolved()
{
    // Shift+O and Shift+P do nothing on a solved level; Ctrl+C and Ctrl+V get the same rule from
    // RunLetterKey.
    if (!levelSolved) CopyMovesToClipboard();
}

void PasteMovesUnlessSolved()
{
    if (!levelSolved) PasteMovesFromClipboard();
}

// A game of one level has no other boards to delete: its single board gets the plain prompt.
void AskDeleteSavedBoardsOfGame()
{
    if (gameData && gameData->levelCount > 1)
        AskDeleteAllSavedBoards();
    else
        AskDeleteSavedBoard();
}

// With Shift.
constexpr KeyBinding shiftKeyActions[] = {
    {KeyC, AskClearBestSolution},
    {KeyD, AskDeleteSavedBoard},
    {KeyE, ToggleExpertMode},
    {KeyF, AskDeleteSavedBoardsOfGame},
    {KeyJ, ToggleBlackBackground},
    {KeyM, CycleMagicDisplayMode},
    {KeyN, ToggleNumberDisplay},
    {KeyO, CopyMovesUnlessSolved},
    {KeyP, PasteMovesUnlessSolved},
    {KeyS, ToggleSound},
    {KeyV, ToggleViewHidden},
};

// With Ctrl while the level is not solved.
constexpr KeyBinding ctrlKeyActions[] = {
    {KeyC, CopyMovesToClipboard},
    {KeyV, PasteMovesFromClipboard},
};

// Without Shift, otherwise.
constexpr KeyBinding plainKeyActions[] = {
    {KeyU, UndoLastMove},
    {KeySpace, ToggleDrawControls},
};

// Left, Up, Right, Down on the board screens, whatever box is showing.
constexpr KeyAction arrowKeyActions[4] = {
    UndoLastMove,
    ReplayStepForwardShown,
    ReplayMoveForward,
    ReplayStepBack,
};

// Runs the action of the first binding whose key matches. A later binding with the same key is
// never reached, and a key missing from the table does nothing.
template <int N>
void RunBoundAction(const KeyBinding (&table)[N], int key)
{
    for (const KeyBinding& binding : table) {
        if (binding.key != key) continue;
        if (binding.action) binding.action();
        return;
    }
}

void EscapeFromScreen()
{
    // The main screen ignores Escape. Negative screen values close the help screen, and any other
    // unlisted value does nothing.
    switch (screen) {
    case ScreenMain: break;
    case ScreenReplay: QuitReplay(); break;
    case ScreenTitle: LeaveTitleScreen(); break;
    case ScreenInfo:
    case ScreenAllSolved:
    case ScreenTeleporter:
    case ScreenLevelGrid:
    case ScreenLevelGridSecond: ReturnToBoard(); break;
    case ScreenFirstScoreboard:
    case ScreenFirstScoreboard + 1:
    case ScreenFirstScoreboard + 2:
    case ScreenFirstScoreboard + 3:
    case ScreenLastScoreboard: QuitScoreboard(); break;
    default:
        if (screen < 0) CloseHelpScreen();
        break;
    }
}

bool IsBoxShowing()
{
    // A prompt (its Yes button), the milestone OK button or the part-found button being enabled
    // counts as a box. Letter keys are ignored while one is up.
    return buttons[BtnYes].state == Enabled || buttons[BtnMilestoneOk].state == Enabled ||
           buttons[BtnPartFound].state == Enabled;
}

void RunLetterKey(int key, int shift, int ctrl)
{
    // Shift takes precedence: Shift+Ctrl+C runs AskClearBestSolution. Ctrl on a solved level falls
    // through to the plain table, so Ctrl+U still undoes.
    if (shift)
        RunBoundAction(shiftKeyActions, key);
    else if (ctrl && !levelSolved)
        RunBoundAction(ctrlKeyActions, key);
    else
        RunBoundAction(plainKeyActions, key);
}

}  // namespace

void HandleKeyDown(int virtualKey, int shift, int ctrl)
{
    // Escape is handled on every screen, even while a box is showing.
    if (virtualKey == KeyEscape) {
        EscapeFromScreen();
        return;
    }
    const bool boardScreen = screen == ScreenMain || screen == ScreenReplay;
    // KeyLeft..KeyDown must be consecutive in the order Left, Up, Right, Down to index
    // arrowKeyActions. For example, Up gives index 1, ReplayStepForwardShown.
    if (virtualKey >= KeyLeft && virtualKey <= KeyDown) {
        if (!boardScreen) return;
        arrowKeyActions[virtualKey - KeyLeft]();
        WinUpdateNow();
        return;
    }
    // Letter keys work only on the main screen; on the replay screen and every other screen they
    // do nothing.
    if (screen == ScreenMain && !IsBoxShowing()) RunLetterKey(virtualKey, shift, ctrl);
}
