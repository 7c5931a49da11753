#pragma once
// Test support: a fake millisecond clock for the waits of held buttons and the automatic replay.
// It moves by the time slept and by one millisecond each time it is read, so that the polling end
// of a wait goes on; messages scheduled for a tick are posted to the window's queue once the clock
// reaches it.

#include <cstdint>

#include "platform/window/messages.h"

namespace fakeclock {

// Puts the fake clock in place of the real one at tick `start`, with nothing scheduled and no
// message waiting in the queue.
void Start(uint32_t start);

// Gives the real clock back; what was scheduled and not yet posted is dropped, and so is every
// message still waiting in the queue.
void Stop();

// The fake time, without moving it.
uint32_t Now();

// Posts `message` once the clock reaches tick `at`.
void PostAt(uint32_t at, const WinMessage& message);

// A pointer message at a client point, and a key going down.
WinMessage Pointer(WinMessageKind kind, int x, int y);
WinMessage KeyDown(int key);

// Called with the time each time the clock is read, until Stop (null: nothing); lets a test look
// at the program while it waits.
void OnRead(void (*watch)(uint32_t now));

}  // namespace fakeclock
