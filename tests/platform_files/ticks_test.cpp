/*
 * Tests the tick clock. Real sleeps must advance TickCount, and hooks set with TickSetHooks
 * replace both the clock and the sleep so that a deadline that wraps past zero can be traced
 * exactly.
 */
#include "platform/files/ticks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

uint32_t fakeNow = 0;
uint32_t FakeTickCount() { return fakeNow; }
void FakeSleep(uint32_t ms) { fakeNow += ms; }

TEST(TicksTest, SleepingAdvancesTheRealTickCount) {
  uint32_t before = TickCount();
  TickSleep(20);
  int32_t elapsed = static_cast<int32_t>(TickCount() - before);
  EXPECT_GE(elapsed, 20);
}

TEST(TicksTest, AFakeClockRunsWaitsAcrossTheWrap) {
  fakeNow = 0xFFFFFFF0u;
  TickSetHooks(FakeTickCount, FakeSleep);
  uint32_t deadline = TickCount() + 35;  // wraps past zero
  int sleeps = 0;
  while (static_cast<int32_t>(deadline - TickCount()) > 0 && sleeps < 100) {
    TickSleep(10);
    ++sleeps;
  }
  // From 0xFFFFFFF0 the deadline is 0x13. Sleeps reach 0xFFFFFFFA, 0x4, 0xE and 0x18, and at 0x18
  // the signed gap is -5, so the wait ends after four sleeps.
  EXPECT_EQ(sleeps, 4);
  EXPECT_EQ(TickCount(), 0x18u);
  // Null hooks are expected to restore the real clock, which no longer follows fakeNow.
  TickSetHooks(nullptr, nullptr);
  EXPECT_NE(TickCount(), fakeNow);
}

}  // namespace
