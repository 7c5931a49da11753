#include "engine/error_box.h"

#include <cstdlib>

#include "platform/window/message_box.h"

void ShowError(const char* text)
{
    MsgBoxShow(text, "Error", MsgBoxErrorOk);
}

void* ReallocOrQuit(void* block, size_t size)
{
    for (;;) {
        void* grown = std::realloc(block, size == 0 ? 1 : size);
        if (grown)
            return grown;
        int answer = MsgBoxShow("Memory allocation failed\nPress yes to retry or no to quit and lose data.",
                                "Error", MsgBoxWarningYesNo);
        if (answer != MsgBoxYes)
            std::_Exit(-1);
    }
}
