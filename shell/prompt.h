#pragma once
// The in-window yes/no prompt: the box (button 17) with YES (18) and NO (19) over the current
// screen. It survives redraws by being asked again: whatever paints over it hides the box and
// calls the asking routine, which checks its condition anew and shows the prompt again or not.

// YES action of the prompt last shown (null before the first); the close handler compares it with
// the quit routine. Kept after the prompt closes.
extern void (*promptYes)();

// Shows `text` (copied: the prompt keeps showing it whatever happens to the caller's buffer) at
// text size `textSize`, its first line `textTop` design units below the box's face; YES runs
// `yes`, a redraw calls `reshow`. A prompt already up is closed first, so its YES is dropped.
void ShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)());

// NO, and every close: hides the box, YES and NO and redraws the whole current screen.
void ClosePrompt();

// YES: closes the prompt, then runs its YES action.
void AcceptPrompt();

// Called once something has painted over the box and set it Hidden: asks again through the
// re-show routine. When the asking routine finds its condition gone, YES and NO are hidden too,
// so nothing unseen can be pressed.
void ReshowPrompt();

// Whether the box is up.
bool IsPromptShowing();
