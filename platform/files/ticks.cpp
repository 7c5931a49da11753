// The millisecond tick count and sleeping, with a hook for a fake clock in tests.
#include "platform/files/ticks.h"

#include <chrono>
#include <thread>

namespace {

uint32_t (*tickHook)() = nullptr;
void (*sleepHook)(uint32_t) = nullptr;

}  // namespace

uint32_t TickCount() {
  if (tickHook != nullptr) return tickHook();
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void TickSleep(uint32_t ms) {
  if (sleepHook != nullptr) return sleepHook(ms);
  if (ms == 0) std::this_thread::yield();
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void TickSetHooks(uint32_t (*tickCount)(), void (*sleep)(uint32_t ms)) {
  tickHook = tickCount;
  sleepHook = sleep;
}
