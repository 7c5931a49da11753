#include "platform/loader/emulator.h"

#include <unicorn/unicorn.h>

#include <cstring>
#include <utility>

#include "platform/loader/library.h"
#include "platform/loader/low_memory.h"

namespace {

// The stack lies in host memory below 4 GiB like the images, so the two never overlap in the
// emulator. Its top page is never written by the caller: its first address is the sentinel return
// address at which every call stops.
constexpr uint32_t kStackSize = 0x10000;
constexpr uint32_t kSentinelOffset = kStackSize - 0x1000;
constexpr int kMaxArgs = 4;

// Plug-in code runs in ring 3, as it would in a 32-bit user-mode process, so that privileged and
// I/O instructions (cli, in, out, wrmsr, mov to control registers, lgdt, sysenter, ...) fault
// instead of running. Every call starts in ring 0 at an iret that enters the code in ring 3. The
// descriptor table and that iret live on a page of their own that plug-in code can read but not
// write; the accessed bits are set beforehand so that the processor never writes it either.
constexpr uint32_t kSystemPageSize = 0x1000;
constexpr uint32_t kIretOffset = 0x100;
constexpr uint16_t kKernelCode = 0x08;
constexpr uint16_t kKernelData = 0x10;
constexpr uint16_t kUserCode = 0x18 | 3;
constexpr uint16_t kUserData = 0x20 | 3;
// Flat 4 GiB descriptors: base 0, limit 0xFFFFF in pages, 32-bit, present, accessed.
constexpr uint64_t kDescriptorTable[] = {
    0,
    0x00CF9B000000FFFF,  // ring 0 code
    0x00CF93000000FFFF,  // ring 0 data
    0x00CFFB000000FFFF,  // ring 3 code
    0x00CFF3000000FFFF,  // ring 3 data
};
constexpr uint32_t kUserFlags = 0x2;  // interrupts off, I/O privilege level 0

uc_engine* emulator = nullptr;
uc_context* cleanContext = nullptr;
uint32_t stackBase = 0;
uint32_t systemPage = 0;
uint64_t budget = kLibDefaultCallBudget;
// Set by the hooks of the instructions that the emulator would otherwise carry out in ring 3.
bool forbiddenInstruction = false;

// Port I/O and system calls do not fault in the emulator whatever the privilege level: they are
// stopped here and fail the call as the fault would.
void StopOnForbidden(uc_engine* uc)
{
    forbiddenInstruction = true;
    uc_emu_stop(uc);
}

uint32_t OnPortIn(uc_engine* uc, uint32_t, int, void*)
{
    StopOnForbidden(uc);
    return 0;
}

void OnPortOut(uc_engine* uc, uint32_t, int, uint32_t, void*) { StopOnForbidden(uc); }

void OnSystemCall(uc_engine* uc, void*) { StopOnForbidden(uc); }

bool HookForbiddenInstructions()
{
    uc_hook hook;
    const std::pair<int, void*> hooks[] = {
        {UC_X86_INS_IN, reinterpret_cast<void*>(OnPortIn)},
        {UC_X86_INS_OUT, reinterpret_cast<void*>(OnPortOut)},
        {UC_X86_INS_SYSCALL, reinterpret_cast<void*>(OnSystemCall)},
        {UC_X86_INS_SYSENTER, reinterpret_cast<void*>(OnSystemCall)},
    };
    for (const auto& [instruction, callback] : hooks)
        if (uc_hook_add(emulator, &hook, UC_HOOK_INSN, callback, nullptr, 1, 0, instruction) != UC_ERR_OK)
            return false;
    return true;
}

void CloseEmulator()
{
    if (cleanContext != nullptr) uc_context_free(cleanContext);
    if (emulator != nullptr) uc_close(emulator);
    UnmapLowMemory(stackBase, kStackSize);
    UnmapLowMemory(systemPage, kSystemPageSize);
    cleanContext = nullptr;
    emulator = nullptr;
    stackBase = 0;
    systemPage = 0;
}

// Fills the system page, maps it read-only and loads the descriptor table and the segment
// registers of the clean state: ring 0 stack and code, ring 3 data.
bool SetUpPrivilegeLevels()
{
    systemPage = MapLowMemory(0, kSystemPageSize);
    if (systemPage == 0) return false;
    std::memcpy(LowMemoryPointer(systemPage), kDescriptorTable, sizeof kDescriptorTable);
    LowMemoryPointer(systemPage)[kIretOffset] = 0xCF;  // iret
    if (uc_mem_map_ptr(emulator, systemPage, kSystemPageSize, UC_PROT_READ | UC_PROT_EXEC,
                       LowMemoryPointer(systemPage)) != UC_ERR_OK)
        return false;
    uc_x86_mmr table{.selector = 0, .base = systemPage, .limit = sizeof kDescriptorTable - 1, .flags = 0};
    if (uc_reg_write(emulator, UC_X86_REG_GDTR, &table) != UC_ERR_OK) return false;
    const std::pair<int, uint32_t> segments[] = {
        {UC_X86_REG_SS, kKernelData}, {UC_X86_REG_CS, kKernelCode}, {UC_X86_REG_DS, kUserData},
        {UC_X86_REG_ES, kUserData},   {UC_X86_REG_FS, kUserData},   {UC_X86_REG_GS, kUserData},
    };
    for (const auto& [reg, selector] : segments)
        if (uc_reg_write(emulator, reg, &selector) != UC_ERR_OK) return false;
    return true;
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
              SetUpPrivilegeLevels() && HookForbiddenInstructions() && uc_context_alloc(emulator, &cleanContext) == UC_ERR_OK &&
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

bool EmuProtectMemory(uint32_t address, uint32_t size)
{
    return emulator != nullptr &&
           uc_mem_protect(emulator, address, size, UC_PROT_READ | UC_PROT_EXEC) == UC_ERR_OK;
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
    const uint32_t enter[5] = {address, kUserCode, kUserFlags, esp, kUserData};  // popped by iret
    uint32_t kernelEsp = esp - sizeof enter;
    std::memcpy(LowMemoryPointer(kernelEsp), enter, sizeof enter);
    if (uc_reg_write(emulator, UC_X86_REG_ESP, &kernelEsp) != UC_ERR_OK) return false;
    // The iret counts against the budget like any instruction: one more keeps the caller's count.
    forbiddenInstruction = false;
    if (uc_emu_start(emulator, systemPage + kIretOffset, sentinel, 0, budget + 1) != UC_ERR_OK ||
        forbiddenInstruction)
        return false;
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
