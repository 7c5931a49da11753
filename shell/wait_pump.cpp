/*
 * Runs a wait loop until the shared deadline tick, watching whether the window still holds the
 * capture or the foreground, and handling one queued message per pass. Pointer moves update the
 * held button's pointer-outside flag, and a left press or release ends the wait. Other messages go
 * to the window procedure, so painting and other input go on during waits.
 */
#include "shell/wait_pump.h"

#include "engine/upcalls.h"
#include "platform/files/ticks.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "render/buttons.h"

ButtonRecord* pressedButton;

namespace {

// Short waits are polled so that repeats keep to the millisecond; longer ones sleep in slices.
constexpr int32_t kPollBelowMs = 12;
constexpr uint32_t kSleepSliceMs = 10;

int32_t RemainingMs()
{
    // Converted to int32_t, so a deadline already passed reads as negative.
    return int32_t(deadlineTick - TickCount());
}

bool IsWindowStillHolding(uint32_t flags)
{
    return (flags & WaitTestCapture) ? WinHasCapture() : WinIsForeground();
}

void MarkPointerOutside(ButtonRecord* button, int x, int y)
{
    bool inside = x >= button->x && x < button->x + button->width && y >= button->y &&
                  y < button->y + button->height;
    if (inside)
        button->flags &= uint8_t(~ButtonPointerOutside);
    else
        button->flags |= ButtonPointerOutside;
}

}  // namespace

int WaitWithMessages(ButtonRecord* button, uint32_t flags)
{
    do {
        // Checked at the top of every pass, so losing the capture or the foreground ends the wait
        // before the next message is read.
        if (!IsWindowStillHolding(flags)) return 1;
        WinMessage message{};
        // At most one message is handled per pass.
        if (WinPeekMessage(&message)) {
            if (message.kind == WinMsgMouseMove) {
                if (button) MarkPointerOutside(button, message.x, message.y);
                // In a do-while loop, continue goes straight to the deadline test, so a pointer
                // move skips the sleep.
                continue;
            }
            if (message.kind == WinMsgLeftDown) return 1;
            if (message.kind == WinMsgLeftUp) {
                if (flags & WaitKeepOnRelease) continue;
                WinReleaseCapture();
                return 1;
            }
            WinDispatchMessage(&message);
        }
        // With 15 ms left the loop sleeps 10 ms; with 5 ms left it polls without sleeping until
        // the deadline.
        if (RemainingMs() > kPollBelowMs) TickSleep(kSleepSliceMs);
    } while (RemainingMs() > 0);
    return 0;
}
