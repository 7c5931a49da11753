#include "engine/error_box.h"

#include <cstdlib>

#include "platform/window/dialog.h"
#include "platform/window/message_box.h"
#include "platform/window/window.h"
#include "texts/texts.h"

static ReallocFunction reallocFunction = std::realloc;

void SetReallocFunction(ReallocFunction function)
{
    reallocFunction = function ? function : std::realloc;
}

static int ShowEditionBox(MsgBoxKind kind, const char* text)
{
    const DialogTexts& buttons = edition->dialogs;
    return MsgBoxShow({kind, edition->messages.errorTitle, text, buttons.ok, buttons.yes, buttons.no});
}

void ShowError(const char* text)
{
    ShowEditionBox(MsgBoxErrorOk, text);
}

bool AskRetryAllocation()
{
    return ShowEditionBox(MsgBoxWarningYesNo, edition->messages.allocationFailed) == MsgBoxYes;
}

void* ReallocOrQuit(void* block, size_t size)
{
    for (;;) {
        // A size of 0 would free the block and return null; one byte keeps the promise.
        void* grown = reallocFunction(block, size == 0 ? 1 : size);
        if (grown)
            return grown;
        if (!AskRetryAllocation())
            std::_Exit(-1);
    }
}

void CenterDialog(Dialog* dialog)
{
    WinRect main = WinGetFrameRect();
    WinRect own = DlgGetFrameRect(dialog);
    int width = own.right - own.left;
    int height = own.bottom - own.top;
    // Integer division truncates toward zero, also for windows left of or above the screen.
    DlgMove(dialog, (main.left + main.right - width) / 2, (main.top + main.bottom - height) / 2);
}
