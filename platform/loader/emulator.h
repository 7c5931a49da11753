#pragma once
// The one x86 emulator of the process, in which all plug-in code runs. It sees exactly the host
// memory mapped into it, at the same addresses, plus a small stack of its own.

#include <cstdint>

// Makes host memory [address, address + size) (page-aligned, from MapLowMemory) visible to plug-in
// code at the same address. Creates the emulator on first use. False when that fails.
bool EmuMapMemory(uint32_t address, uint32_t size);

// Forgets code translated from the range and hides it from plug-in code. Call before the host
// memory is unmapped, or a later image at the same address could run stale code.
void EmuUnmapMemory(uint32_t address, uint32_t size);

// Lets plug-in code only read and run the mapped range [address, address + size) from now on: a
// write faults and fails the call that made it. The host's own writes are not affected.
bool EmuProtectMemory(uint32_t address, uint32_t size);

// Runs the function at `address` with `argCount` (0..4) 32-bit stack arguments from a clean CPU
// state and an instruction budget, and gives its EAX. The caller never reads the stack pointer
// back, so the C and the standard calling conventions are called alike. False when the call
// faults, exceeds the budget or does not return to its caller.
bool EmuCall(uint32_t address, const uint32_t* args, int argCount, uint32_t* result);

// The instruction budget of every later call (at least 1; the default is kLibDefaultCallBudget).
void EmuSetBudget(uint64_t instructions);
