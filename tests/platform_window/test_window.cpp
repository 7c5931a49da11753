/*
 * Opens the shared test window once, records every dispatched message in `dispatched`, and takes
 * queued messages without dispatching them.
 */
#include "tests/platform_window/test_window.h"

#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"

std::vector<WinMessage> dispatched;

static void RecordMessage(const WinMessage* message)
{
    dispatched.push_back(*message);
}

void OpenTestWindow()
{
    static bool open;
    if (!open) {
        WinCreateWindow(40, 30, kTestClientWidth, kTestClientHeight, false);
        WinShowWindow(false);
        open = true;
    }
    WinSetWindowProc(RecordMessage);
    DrainQueue(30);
    dispatched.clear();
}

std::vector<WinMessage> DrainQueue(int milliseconds)
{
    if (milliseconds > 0)
        TestProcessEvents(milliseconds);
    std::vector<WinMessage> taken;
    WinMessage message;
    // The 10000 cap keeps a queue that keeps refilling from looping forever.
    while (taken.size() < 10000 && WinPeekMessage(&message))
        taken.push_back(message);
    return taken;
}
