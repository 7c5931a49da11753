#include "platform/loader/emulator.h"

#include <unicorn/unicorn.h>

#include <cstring>

#include "platform/loader/library.h"
#include "platform/loader/low_memory.h"

namespace {

// The stack lies in host memory below 4 GiB like the images, so the two never overlap in the
// emulator. Its top page is never written by the caller: its first address is the sentinel return
// address at which every call stops.
constexpr uint32_t kStackSize = 0x10000;
constexpr uint32_t kSentinelOffset = kStackSize - 0x1000;
constexpr int kMaxArgs = 4;

uc_engine* emulator = nullptr;
uc_context* cleanContext = nullptr;
uint32_t stackBase = 0;
uint64_t budget = kLibDefaultCallBudget;

void CloseEmulator()
{
    if (cleanContext != nullptr) uc_context_free(cleanContext);
    if (emulator != nullptr) uc_close(emulator);
    UnmapLowMemory(stackBase, kStackSize);
    cleanContext = nullptr;
    emulator = nullptr;
    stackBase = 0;
}

bool OpenEmulator()
{
    if (emulator != nullptr) return true;
    if (uc_open(UC_ARCH_X86, UC_MODE_32, &emulator) != UC_ERR_OK) {
        emulator = nullptr;
        return false;
    }
    stackBase = MapLowMemory(0, kStackSize);
    bool ok = stackBase != 0 &&
              uc_mem_map_ptr(emulator, stackBase, kStackSize, UC_PROT_READ | UC_PROT_WRITE,
                             LowMemoryPointer(stackBase)) == UC_ERR_OK &&
              uc_context_alloc(emulator, &cleanContext) == UC_ERR_OK &&
              uc_context_save(emulator, cleanContext) == UC_ERR_OK;
    if (!ok) CloseEmulator();
    return ok;
}

}  // namespace

bool EmuMapMemory(uint32_t address, uint32_t size)
{
    return OpenEmulator() && uc_mem_map_ptr(emulator, address, size, UC_PROT_ALL,
                                            LowMemoryPointer(address)) == UC_ERR_OK;
}

void EmuUnmapMemory(uint32_t address, uint32_t size)
{
    if (emulator == nullptr) return;
    uc_ctl_remove_cache(emulator, uint64_t{address}, uint64_t{address} + size);
    uc_mem_unmap(emulator, address, size);
}

bool EmuCall(uint32_t address, const uint32_t* args, int argCount, uint32_t* result)
{
    if (argCount < 0 || argCount > kMaxArgs || (argCount > 0 && args == nullptr)) return false;
    if (!OpenEmulator()) return false;
    if (uc_context_restore(emulator, cleanContext) != UC_ERR_OK) return false;
    uint32_t sentinel = stackBase + kSentinelOffset;
    uint32_t frame[1 + kMaxArgs] = {sentinel};
    for (int i = 0; i < argCount; ++i) frame[1 + i] = args[i];
    uint32_t esp = sentinel - sizeof frame;
    std::memcpy(LowMemoryPointer(esp), frame, sizeof frame);
    if (uc_reg_write(emulator, UC_X86_REG_ESP, &esp) != UC_ERR_OK) return false;
    if (uc_emu_start(emulator, address, sentinel, 0, budget) != UC_ERR_OK) return false;
    uint32_t eip = 0, eax = 0;
    if (uc_reg_read(emulator, UC_X86_REG_EIP, &eip) != UC_ERR_OK || eip != sentinel) return false;
    if (uc_reg_read(emulator, UC_X86_REG_EAX, &eax) != UC_ERR_OK) return false;
    *result = eax;
    return true;
}

void EmuSetBudget(uint64_t instructions)
{
    budget = instructions == 0 ? 1 : instructions;  // 0 would mean no budget at all
}
