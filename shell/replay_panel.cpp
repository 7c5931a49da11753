/*
 * Switches the right-hand panel between the main and replay button sets, and draws the replay
 * counter. EnterReplay hides the main buttons, sets the counter to the move count and rewinds.
 * From 1000 moves it widens the counter to four digits by shifting the three digit buttons and
 * showing the thousands' buttons. QuitReplay reverses this and sets the main buttons from the move
 * count, the saved board and the stored best. The automatic replay hold captures the mouse and
 * confines the pointer to AUTO; autoReplayHeld lets FollowAutoReplayHold move that confinement
 * after a new layout.
 */
#include "shell/replay_panel.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/history.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/best_solution.h"
#include "games/saved_board.h"
#include "games/score_header.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/view_areas.h"
#include "shell/drag.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "shell/wait_pump.h"
#include "texts/texts.h"

namespace {

// Move count from which the counter shows four digits and the thousands' buttons.
constexpr int kFourDigitMoves = 1000;
constexpr int kCounterShift = 8;  // design units the three-digit buttons move with four digits

// While the automatic replay holds the pointer on AUTO; a new layout moves the hold with it.
bool autoReplayHeld = false;

void ConfineToAutoButton()
{
    const ButtonRecord& b = buttons[BtnReplayAuto];
    WinRect hold{b.x, b.y, b.x + b.width, b.y + b.height};
    // The button's rectangle is in client coordinates; each corner is turned into screen
    // coordinates for the confinement.
    WinClientToScreen(&hold.left, &hold.top);
    WinClientToScreen(&hold.right, &hold.bottom);
    WinConfinePointer(&hold);
}

bool IsFourDigitMode()
{
    // Four-digit mode is not stored on its own: it is read from whether the thousands' plus button
    // is shown.
    return buttons[BtnCounterPlus1000].state != Hidden;
}

// Moves the hundreds', tens' and units' buttons in design and screen units together, so that a
// later layout keeps the move.
void ShiftCounterButtons(int designUnits)
{
    for (int button = BtnCounterPlus100; button <= BtnCounterMinus1; ++button) {
        buttons[button].designX = int16_t(buttons[button].designX + designUnits);
        // The pixel position moves by the same amount times the window scale, so 8 units at scale
        // 2 is 16 pixels.
        buttons[button].x = int16_t(buttons[button].x + designUnits * windowScale);
    }
}

// Entering twice in a row must not shift the buttons twice, and entering with fewer moves after
// more must go back to three digits.
void SetFourDigitMode(bool on)
{
    if (on == IsFourDigitMode()) return;
    ShiftCounterButtons(on ? kCounterShift : -kCounterShift);
    // Only the states change here; EnterReplay then passes the thousands' buttons through
    // SetButtonState itself.
    buttons[BtnCounterPlus1000].state = on ? Enabled : Hidden;
    buttons[BtnCounterMinus1000].state = on ? Enabled : Hidden;
}

void ClearPanel()
{
    CvFillRect(backBuffer, panelArea, GetPaletteBrush(PalBlack));
    InvalidateClientRect(panelArea);
}

bool HasStoredBest()
{
    // Only levels within the score header's slots can have a stored result, and a moves value of 0
    // means none is stored.
    return levelIndex < kScoreSlots && scoreHeader.levelScores[levelIndex].moves != 0;
}

uint8_t EnabledWhen(bool condition)
{
    return condition ? Enabled : Disabled;
}

void AddToCounter(int amount)
{
    // No clamping happens here: DrawReplayCounter clamps replayCounter, so 950 plus 100 in
    // three-digit mode becomes 999.
    replayCounter += amount;
    DrawReplayCounter();
}

}  // namespace

void EnterReplay()
{
    if (IsEngineWaiting()) return;
    // States are set directly, without drawing; ClearPanel then blacks out the whole panel area.
    for (int button = BtnResetBoard; button <= BtnExit; ++button) buttons[button].state = Hidden;
    ClearPanel();
    replayCounter = moveCount;
    // For example, 1234 moves gives four digits, while 999 keeps three.
    const bool fourDigits = moveCount >= kFourDigitMoves;
    // Done before the enable loop, so the three digit buttons are enabled at their final
    // positions.
    SetFourDigitMode(fourDigits);
    for (int button = BtnReplayPanel; button <= BtnCounterMinus1; ++button)
        SetButtonState(button, Enabled);
    // The loop above stops at BtnCounterMinus1, so the thousands' buttons are enabled on their
    // own.
    if (fourDigits) {
        SetButtonState(BtnCounterPlus1000, Enabled);
        SetButtonState(BtnCounterMinus1000, Enabled);
    }
    screen = ScreenReplay;
    if (moveEnd < movePosition) moveEnd = movePosition;
    RewindReplay();
    DrawReplayTitle();
}

void QuitReplay()
{
    if (IsEngineWaiting()) return;
    ClearPanel();
    for (int button = BtnReplayPanel; button <= BtnCounterMinus1; ++button)
        buttons[button].state = Hidden;
    SetFourDigitMode(false);
    // Every button from RESET BOARD to REPLAY CURRENT follows moveCount; LOAD BOARD and REPLAY
    // BEST then get their own conditions, which override any value set in that range.
    for (int button = BtnResetBoard; button <= BtnReplayCurrent; ++button)
        buttons[button].state = EnabledWhen(moveCount > 0);
    buttons[BtnLoadBoard].state =
        EnabledWhen(OpenSavedBoardFile(levelIndex, SavedBoardExists) != 0);
    buttons[BtnReplayBest].state = EnabledWhen(HasStoredBest());
    for (int button = BtnScoreboard; button <= BtnExit; ++button) buttons[button].state = Enabled;
    // The states were set without drawing, so every main panel button is drawn here.
    for (int button = BtnResetBoard; button <= BtnExit; ++button) DrawButton(button);
    screen = ScreenMain;
}

void ReplayBestSolution()
{
    if (IsEngineWaiting()) return;
    // Kept because EnterReplay sets the counter to the loaded solution's move count; it is put
    // back just after.
    const int32_t movesBefore = moveCount;
    ResetBoard();
    LoadBestSolution(0);
    moveEnd = movePosition;
    EnterReplay();
    replayCounter = movesBefore;
    DrawReplayCounter();
}

void DrawReplayTitle()
{
    const int s = windowScale;
    const CvRect box{boardArea.right + 5 * s, 96 * s, boardArea.right + 135 * s, 122 * s};
    // The label box sets its text a unit right of the middle. A title that needs all but a unit of
    // ground on either side (eight letters of 16 units in the 130) goes on the middle itself.
    constexpr int kBoxUnits = 130, kGlyphUnits = 16;
    const int titleUnits = kGlyphUnits * int(std::strlen(edition->status.replayTitle));
    // At 16 units a glyph, seven letters need 112 plus 4, which is 116 and fits the 130, so the
    // offset is 0. Eight letters need 128 plus 4, which is 132, so the offset is -1.
    const int textDx = titleUnits + 4 > kBoxUnits ? -1 : 0;
    DrawLabelBox(box.left, box.top, box.right - box.left, box.bottom - box.top, textDx, 6,
                 PalDarkBlue, edition->status.replayTitle, 2, PalWhite);
    InvalidateClientRect(box);
    DrawReplayCounter();
}

void DrawReplayCounter()
{
    // t is 1 in four-digit mode: it widens the box by 4 units on each side and picks the
    // four-digit format.
    const int t = IsFourDigitMode() ? 1 : 0;
    // The clamp writes back to replayCounter, so the counter buttons can never carry it out of
    // range; for example, 5 minus 10 becomes 0.
    if (replayCounter < 0)
        replayCounter = 0;
    else if (t == 0 && replayCounter > 999)
        replayCounter = 999;
    else if (replayCounter > 9999)
        replayCounter = 9999;
    const int s = windowScale;
    const CvRect box{boardArea.right + (20 - 4 * t) * s, 335 * s,
                     boardArea.right + (76 + 4 * t) * s, 356 * s};
    CvFillRect(backBuffer, box, GetPaletteBrush(PalLightBlue));
    InvalidateClientRect(box);
    // Room for four digits and the terminator, which the clamp above guarantees is enough.
    char digits[6];
    std::snprintf(digits, sizeof digits, t ? "%04i" : "%03i", int(replayCounter));
    // Three digits start 5 units into the box and four digits start 1 unit in, since the
    // four-digit box is 4 units wider on the left.
    DrawBitmapText(digits, box.left + (t ? 1 : 5) * s, 339 * s, GetPaletteColor(PalWhite), 2 * s,
                   0);
}

void BeginAutoReplayHold()
{
    buttons[BtnReplayAuto].text = edition->status.autoReplayStop;
    pressedButton = nullptr;
    SetButtonState(BtnReplayAuto, Enabled);
    autoReplayHeld = true;
    ConfineToAutoButton();
    dragging = 1;
    WinSetCapture();
}

void EndAutoReplayHold()
{
    autoReplayHeld = false;
    // Gives back the hold in the same parts that BeginAutoReplayHold took: flag, drag, capture,
    // then caption.
    EndDrag();
    WinReleaseCapture();
    buttons[BtnReplayAuto].text = edition->buttonCaptions[BtnReplayAuto];
    SetButtonState(BtnReplayAuto, Enabled);
}

void FollowAutoReplayHold()
{
    if (autoReplayHeld) ConfineToAutoButton();
}

void AddReplayCounter1000() { AddToCounter(1000); }
void AddReplayCounter100() { AddToCounter(100); }
void AddReplayCounter10() { AddToCounter(10); }
void AddReplayCounter1() { AddToCounter(1); }
void SubReplayCounter1000() { AddToCounter(-1000); }
void SubReplayCounter100() { AddToCounter(-100); }
void SubReplayCounter10() { AddToCounter(-10); }
void SubReplayCounter1() { AddToCounter(-1); }
