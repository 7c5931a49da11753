#pragma once
// Host memory below 4 GiB, where a 32-bit address is also a host pointer.

#include <cstdint>

// Maps `size` bytes (a multiple of the page size, not 0) of zeroed, readable and writable memory
// that lies wholly below 4 GiB: at `preferred` when that range is free (0 or an unaligned address
// means no preference), else wherever the system finds room. Returns the address, or 0.
uint32_t MapLowMemory(uint32_t preferred, uint32_t size);

// MapLowMemory's last resort when the system will not choose a low address itself: the first
// free range found scanning upwards. Separate so that tests can reach it.
uint32_t ScanLowMemory(uint32_t size);

// Unmaps a range that MapLowMemory gave.
void UnmapLowMemory(uint32_t address, uint32_t size);

// The host pointer of a 32-bit address inside memory that MapLowMemory gave.
inline uint8_t* LowMemoryPointer(uint32_t address)
{
    return reinterpret_cast<uint8_t*>(uintptr_t{address});
}
