#pragma once
// Time for waits and repeats. Every function here is for the program's one thread.

#include <cstdint>

// Milliseconds on a steady clock since an arbitrary start; wraps to 0 after 2^32 ms, so compare
// ticks by their signed 32-bit difference.
uint32_t TickCount();

// Sleeps `ms` milliseconds (0 yields).
void TickSleep(uint32_t ms);

// Test hook: while set, TickCount answers `tickCount()` and TickSleep calls `sleep(ms)` instead of
// sleeping, so a test can run waits on a fake clock. Null for both restores the real clock; one of
// them null keeps the real function for it.
void TickSetHooks(uint32_t (*tickCount)(), void (*sleep)(uint32_t ms));
