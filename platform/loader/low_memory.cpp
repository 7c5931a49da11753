#include "platform/loader/low_memory.h"

#include <sys/mman.h>

namespace {

constexpr uint64_t kFourGiB = uint64_t{1} << 32;
constexpr uint64_t kPageSize = 4096;
// The scan steps by the platform's allocation granularity, starting above the lowest 16 MiB,
// which the kernel keeps from mapping or other code tends to hold.
constexpr uint64_t kScanStart = 0x01000000;
constexpr uint64_t kScanStep = 0x10000;

bool FitsBelowFourGiB(uint64_t address, uint64_t size)
{
    return address != 0 && address <= kFourGiB && size <= kFourGiB - address;
}

// Maps exactly at `address` or not at all, never over an existing mapping.
uint32_t MapExactly(uint64_t address, uint64_t size)
{
    void* want = reinterpret_cast<void*>(address);
    void* got = mmap(want, size, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (got == MAP_FAILED) return 0;
    if (got != want) {  // a kernel that does not know the flag took the address as a hint
        munmap(got, size);
        return 0;
    }
    return uint32_t(address);
}

uint32_t MapAnywhereLow(uint64_t size)
{
    void* got =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (got == MAP_FAILED) return 0;
    uint64_t address = reinterpret_cast<uintptr_t>(got);
    if (!FitsBelowFourGiB(address, size)) {
        munmap(got, size);
        return 0;
    }
    return uint32_t(address);
}

}  // namespace

uint32_t ScanLowMemory(uint32_t size)
{
    if (size == 0 || size % kPageSize != 0) return 0;
    // At most 65536 rounds: the step is 64 KiB and the range ends at 4 GiB.
    for (uint64_t address = kScanStart; FitsBelowFourGiB(address, size); address += kScanStep) {
        if (uint32_t mapped = MapExactly(address, size)) return mapped;
    }
    return 0;
}

uint32_t MapLowMemory(uint32_t preferred, uint32_t size)
{
    if (size == 0 || size % kPageSize != 0) return 0;
    if (preferred % kPageSize == 0 && FitsBelowFourGiB(preferred, size)) {
        if (uint32_t mapped = MapExactly(preferred, size)) return mapped;
    }
    if (uint32_t mapped = MapAnywhereLow(size)) return mapped;
    return ScanLowMemory(size);
}

void UnmapLowMemory(uint32_t address, uint32_t size)
{
    if (address != 0) munmap(LowMemoryPointer(address), size);
}
