/*
 * Puts a controllable clock in place of the real tick source through TickSetHooks. Each Read posts
 * every scheduled message whose tick has come, calls the watcher, then returns the time and steps
 * it by one; Sleep adds the time slept. Start clears the schedule and watcher, so PostAt and
 * OnRead belong after it, and Stop drops whatever is still due or queued.
 */
#include "fake_clock.h"

#include <vector>

#include "platform/files/ticks.h"

namespace fakeclock {
namespace {

struct Scheduled {
    uint32_t at;
    WinMessage message;
};

uint32_t now;
std::vector<Scheduled> scheduled;
void (*watcher)(uint32_t);

void PostDue()
{
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        // The signed difference keeps the test right across the 32-bit wrap: at now 0xFFFFFFF0 a
        // message for tick 5 is 21 ahead and still waits.
        if (int32_t(it->at - now) > 0) {
            ++it;
            continue;
        }
        WinPostMessage(&it->message);
        it = scheduled.erase(it);
    }
}

uint32_t Read()
{
    PostDue();
    if (watcher) watcher(now);
    return now++;
}

void Sleep(uint32_t ms)
{
    now += ms;
}

}  // namespace

// Messages left from before (the window's activation at start-up) or after a test would reach
// the waits of the next one.
void DropWaitingMessages()
{
    WinMessage left{};
    while (WinPeekMessage(&left)) {
    }
}

void Start(uint32_t start)
{
    DropWaitingMessages();
    now = start;
    scheduled.clear();
    watcher = nullptr;
    TickSetHooks(Read, Sleep);
}

void Stop()
{
    TickSetHooks(nullptr, nullptr);
    scheduled.clear();
    watcher = nullptr;
    DropWaitingMessages();
}

uint32_t Now()
{
    return now;
}

void PostAt(uint32_t at, const WinMessage& message)
{
    scheduled.push_back({at, message});
}

WinMessage Pointer(WinMessageKind kind, int x, int y)
{
    WinMessage message{};
    message.kind = kind;
    message.x = x;
    message.y = y;
    return message;
}

WinMessage KeyDown(int key)
{
    WinMessage message{};
    message.kind = WinMsgKeyDown;
    message.key = key;
    return message;
}

void OnRead(void (*watch)(uint32_t))
{
    watcher = watch;
}

}  // namespace fakeclock
