/*
 * Blocks on each window message in turn and dispatches it, without ever returning.
 */
#include "shell/main_loop.h"

#include "platform/window/messages.h"

void RunMessageLoop()
{
    for (;;) {
        WinMessage message{};
        WinGetMessage(&message);
        WinDispatchMessage(&message);
    }
}
