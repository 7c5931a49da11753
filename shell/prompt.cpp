/*
 * Keeps one yes/no prompt in the shared button table. ShowPrompt copies the caption into a private
 * buffer and points the box at it. It records the YES and re-show routines and enables the box,
 * YES and NO. ClosePrompt hides all three and redraws the screen.
 */
#include "shell/prompt.h"

#include <cstring>
#include <initializer_list>

#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "shell/screens.h"

void (*promptYes)();

namespace {

void (*promptReshow)();

// Callers format their text into the shared text buffer, which the very drawing of YES and NO
// overwrites; the box's caption must outlive that.
char promptText[textBufferSize];

void CopyPromptText(const char* text)
{
    if (!text) text = "";
    // A re-show may pass the caption already in place, so copying it onto itself is skipped.
    if (text == promptText) return;
    // At most size minus one bytes are taken, so a longer text is cut and the terminator always
    // fits; memmove allows the source to overlap the buffer.
    size_t length = strnlen(text, sizeof promptText - 1);
    std::memmove(promptText, text, length);
    promptText[length] = '\0';
}

void HidePromptButtons()
{
    for (int i : {BtnPromptBox, BtnYes, BtnNo})
        buttons[i].state = Hidden;
}

}  // namespace

bool IsPromptShowing()
{
    return buttons[BtnPromptBox].state == Enabled;
}

void ShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)())
{
    if (IsPromptShowing()) ClosePrompt();
    CopyPromptText(text);
    ButtonRecord& box = buttons[BtnPromptBox];
    box.text = promptText;
    box.textSize = uint8_t(textSize);
    box.textDy = int8_t(textTop);
    promptYes = yes;
    promptReshow = reshow;
    for (int i : {BtnPromptBox, BtnYes, BtnNo})
        SetButtonState(i, Enabled);
}

void ClosePrompt()
{
    HidePromptButtons();
    RedrawCurrentScreen();
}

void AcceptPrompt()
{
    // Read before closing, so the action that runs is the one of the prompt the player answered.
    void (*yes)() = promptYes;
    ClosePrompt();
    if (yes) yes();
}

void ReshowPrompt()
{
    if (promptReshow) promptReshow();
    if (!IsPromptShowing()) HidePromptButtons();
}
