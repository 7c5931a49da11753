#pragma once
// Game plug-ins: 32-bit PE DLLs mapped below 4 GiB, so that every 32-bit address inside a loaded
// image is also a valid host pointer. Plug-in code never runs natively; it runs in the x86
// emulator. Every function here is for the program's one thread.

#include <cstddef>
#include <cstdint>

// One loaded library. Opaque outside the loader.
struct LibModule;

// Loads the DLL `fileName` (a plain name in the working folder, letter case ignored) and runs its
// entry point with the attach reason. A file that is already loaded gives the same module with
// one more reference. Returns null for a file that cannot be opened, is no PE32 DLL for x86 (or
// an image above 64 MiB), has an import, delay-import or bound-import table, TLS, a .NET header or
// a forwarded export, a bad relocation, cannot move from a taken base, or has an entry point that
// fails or reports failure.
LibModule* LibLoad(const char* fileName);

// Drops one reference. The last one runs the entry point with the detach reason and unmaps the
// image; pointers into it are invalid afterwards. Null is ignored.
void LibRelease(LibModule* module);

// Makes `module`'s image read-only to all plug-in code, its own included, until it is unmapped:
// a later write into it by any entry point or call faults and fails that call as any fault does.
// The program's own writes still reach it. Call once what the program reads in the image was
// checked, before any other plug-in code runs. False for null or when the emulator refuses.
bool LibSeal(const LibModule* module);

// The address of the export `name` (looked up by name, case counts), or 0 when there is none.
uint32_t LibGetExport(const LibModule* module, const char* name);

// Calls the plug-in function at `address` with the C calling convention and `argCount` 32-bit
// arguments (at most 4), from a clean CPU state and under an instruction budget; gives its EAX.
// Returns false, leaving `*result` untouched, when `address` lies outside `module`'s image,
// `argCount` is outside 0..4, or the call faults, runs past the budget or does not return.
bool LibCall(const LibModule* module, uint32_t address, const uint32_t* args, int argCount,
             uint32_t* result);

// LibCall with one argument: the address of a copy of the `size` bytes at `block` (1 to
// kLibMaxCallBlock) in memory that plug-in code can see. The copy is dropped after the call, so
// whatever the plug-in writes there never reaches the caller's memory.
bool LibCallWithBlock(const LibModule* module, uint32_t address, const void* block, uint32_t size,
                      uint32_t* result);
constexpr uint32_t kLibMaxCallBlock = 64u << 10;

// True when the whole range [address, address + size) lies inside the image of one loaded library.
// The program's readability test of plug-in pointers.
bool LibIsReadable(uint32_t address, uint32_t size);

// True when the whole range [address, address + size) lies inside `module`'s image.
bool LibContains(const LibModule* module, uint32_t address, uint32_t size);

// Where the image lies in memory: its base address and its size in bytes (the image size its
// headers give; the readability tests use this range). 0 for null.
uint32_t LibImageBase(const LibModule* module);
uint32_t LibImageSize(const LibModule* module);

// Sets the instruction budget of every later LibCall and entry-point call (at least 1). The
// default, about a tenth of a second of emulation, is far beyond what a data-only plug-in needs;
// tests and the fuzzer use small ones.
void LibSetCallBudget(uint64_t instructions);
constexpr uint64_t kLibDefaultCallBudget = 20'000'000;

// The bytes of `module`'s file exactly as they were read when it was first loaded (the image was
// made from them), and their number in `*size`; valid while the module stays loaded. Null for null.
// What tells the loaded file from one put in its place since.
const uint8_t* LibFileBytes(const LibModule* module, size_t* size);

// Finds, through the section table of `module`'s image in memory, the first section whose memory
// range (virtual address up to virtual size, end excluded) holds `address`. Gives its 0-based index
// and the offset of `address` inside it; false when no section holds it.
bool LibFindSection(const LibModule* module, uint32_t address, int* sectionIndex,
                    uint32_t* offsetInSection);

// Reads the section table of a DLL file held in `file` (`fileSize` bytes) and gives the file offset
// and the size of the raw data of section `sectionIndex`; false when the headers or the table do
// not fit in the buffer, the section does not exist or its raw data leaves the buffer.
bool PeSectionFileOffset(const uint8_t* file, size_t fileSize, int sectionIndex,
                         uint32_t* rawDataOffset, uint32_t* rawDataSize);
