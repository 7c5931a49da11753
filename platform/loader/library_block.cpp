/*
 * Passes a caller's buffer to plug-in code as a pointer to a private copy: fresh low pages with no
 * preferred address are filled and shown to the emulator for one call, then removed from the
 * emulator and then the host, whatever the call returned.
 */
#include <cstring>

#include "platform/loader/emulator.h"
#include "platform/loader/library.h"
#include "platform/loader/low_memory.h"
#include "platform/loader/pe_format.h"

bool LibCallWithBlock(const LibModule* module, uint32_t address, const void* block, uint32_t size,
                      uint32_t* result)
{
    if (module == nullptr || result == nullptr || block == nullptr || size == 0 ||
        size > kLibMaxCallBlock || !LibContains(module, address, 1))
        return false;
    // The block gets pages of its own: host memory outside them is invisible to plug-in code.
    const uint32_t mapped = (size + kPePageSize - 1) / kPePageSize * kPePageSize;
    // Size 5000 maps 8192 bytes; the tail past the copy keeps MapLowMemory's zeroes.
    const uint32_t copy = MapLowMemory(0, mapped);
    if (copy == 0) return false;
    std::memcpy(LowMemoryPointer(copy), block, size);
    bool ok = false;
    if (EmuMapMemory(copy, mapped)) {
        ok = EmuCall(address, &copy, 1, result);
        EmuUnmapMemory(copy, mapped);
    }
    UnmapLowMemory(copy, mapped);
    return ok;
}
