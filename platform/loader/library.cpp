/*
 * Loads plug-in DLLs into low host memory and keeps a list of them. LibLoad reads the file and
 * reuses a module already loaded from the same device and inode. Otherwise MapModule parses the
 * headers, maps the image (at its preferred base when that is free), copies the sections, checks
 * and applies relocations, reads the exports and shows the pages to the emulator, and the entry
 * point then runs with the attach reason. Each module counts its references and sits in
 * loadedModules, which both the readability test and the lookup by file identity scan. LibRelease
 * undoes a load in reverse order.
 */
#include "platform/loader/library.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/loader/emulator.h"
#include "platform/loader/low_memory.h"
#include "platform/loader/pe_exports.h"
#include "platform/loader/pe_format.h"
#include "platform/loader/pe_relocations.h"
#include "platform/loader/plugin_file.h"

// One loaded image: base and mappedSize describe the host and emulator mapping, imageSize the
// narrower range the containment tests use, references the number of LibLoad calls not yet
// released.
struct LibModule {
    uint32_t base;
    uint32_t imageSize;   // SizeOfImage: the range plug-in pointers may use
    uint32_t mappedSize;  // whole pages
    uint32_t entryRva;
    PluginFileId file;
    int references;
    std::vector<PeExport> exports;
    std::vector<uint8_t> fileBytes;  // as read, so a later look at the file can tell it apart
};

namespace {

constexpr uint32_t kReasonDetach = 0;
constexpr uint32_t kReasonAttach = 1;

// Every module whose attach call succeeded; a module still being attached is not in it yet.
std::vector<LibModule*> loadedModules;

// Matches by device and inode, so two names that lead to one file give one module.
LibModule* FindLoaded(const PluginFileId& id)
{
    for (LibModule* m : loadedModules) {
        if (m->file.device == id.device && m->file.inode == id.inode) return m;
    }
    return nullptr;
}

// Copies the headers first, then each section's raw bytes up to its memory size: rawSize 0x1200
// with virtualSize 0x1000 copies 0x1000 bytes. The rest of the image keeps the zeroes MapLowMemory
// gives, and ReadSections has already bounded every range.
void CopySections(const std::vector<uint8_t>& file, const PeLayout& layout, uint8_t* image)
{
    std::memcpy(image, file.data(), layout.headersSize);
    for (const PeSection& s : layout.sections) {
        uint32_t n = std::min(s.rawSize, s.virtualSize);
        if (n != 0) std::memcpy(image + s.virtualAddress, file.data() + s.rawOffset, n);
    }
}

// Checks every relocation and, when the image did not get its preferred base, applies them.
bool RelocateImage(const PeLayout& layout, uint32_t base, uint8_t* image)
{
    PeDirectory dir = layout.dirs[PeDirBaseReloc];
    // Fixups are collected and checked from a copy before any is applied, so a bad entry fails the
    // load before the image changes, even when the image already sits at its preferred base.
    std::vector<uint8_t> relocs(image + dir.rva, image + dir.rva + dir.size);
    std::vector<uint32_t> fixups;
    if (!PeCollectFixups(relocs.data(), relocs.size(), layout.imageSize, &fixups)) return false;
    if (base == layout.imageBase) return true;
    if (dir.size == 0 || layout.relocsStripped) return false;  // cannot move
    // The delta wraps modulo 2^32: preferred base 0x10000000 placed at 0x00400000 gives
    // 0xF0400000, and adding that to each address wraps back into the new range.
    PeApplyFixups(image, fixups, base - layout.imageBase);
    return true;
}

bool CallEntry(const LibModule* m, uint32_t reason, uint32_t* result)
{
    // The three arguments of a DLL entry point: the module handle (here the image base), the
    // reason and a zero reserved value.
    uint32_t args[3] = {m->base, reason, 0};
    return EmuCall(m->base + m->entryRva, args, 3, result);
}

// inEmulator says whether EmuMapMemory has already shown the range; the emulator side is dropped
// first so that no translated code outlives the host pages.
void UnmapModule(LibModule* m, bool inEmulator)
{
    if (inEmulator) EmuUnmapMemory(m->base, m->mappedSize);
    UnmapLowMemory(m->base, m->mappedSize);
    delete m;
}

// Runs the entry point with the attach reason; on a reported failure the library also gets the
// detach call before it goes, as it would on the original platform.
bool AttachModule(const LibModule* m)
{
    if (m->entryRva == 0) return true;
    uint32_t ok = 0;
    if (!CallEntry(m, kReasonAttach, &ok)) return false;
    // A non-zero EAX means success and zero a reported failure; a call that faults returned false
    // above without any detach call.
    if (ok != 0) return true;
    CallEntry(m, kReasonDetach, &ok);
    return false;
}

LibModule* MapModule(const std::vector<uint8_t>& file, const PluginFileId& id)
{
    PeLayout layout{};
    if (!PeParseLayout(file.data(), file.size(), &layout)) return nullptr;
    // Rounds up to whole pages: imageSize 0x2345 maps 0x3000 bytes.
    uint32_t mapped = (layout.imageSize + kPePageSize - 1) / kPePageSize * kPePageSize;
    uint32_t base = MapLowMemory(layout.imageBase, mapped);
    if (base == 0) return nullptr;
    auto* m = new LibModule{base, layout.imageSize, mapped, layout.entryRva, id, 1, {}, {}};
    uint8_t* image = LowMemoryPointer(base);
    CopySections(file, layout, image);
    if (!RelocateImage(layout, base, image) ||
        !PeReadExports(image, layout.imageSize, layout.dirs[PeDirExport], &m->exports)) {
        // The emulator has not seen the range yet, so only the host pages are released.
        UnmapModule(m, false);
        return nullptr;
    }
    if (!EmuMapMemory(base, mapped)) {
        UnmapModule(m, false);
        return nullptr;
    }
    return m;
}

}  // namespace

LibModule* LibLoad(const char* fileName)
{
    std::vector<uint8_t> file;
    PluginFileId id{};
    if (!ReadPluginFile(fileName, &file, &id)) return nullptr;
    // The existing module is returned as it was first loaded; the bytes just read are discarded.
    if (LibModule* loaded = FindLoaded(id)) {
        ++loaded->references;
        return loaded;
    }
    LibModule* m = MapModule(file, id);
    if (m == nullptr) return nullptr;
    m->fileBytes = std::move(file);
    // The emulator already sees the image, so this failure path unmaps both sides.
    if (!AttachModule(m)) {
        UnmapModule(m, true);
        return nullptr;
    }
    loadedModules.push_back(m);
    return m;
}

void LibRelease(LibModule* module)
{
    if (module == nullptr || --module->references > 0) return;
    uint32_t ignored = 0;
    // The detach result is ignored; the image is unmapped either way.
    if (module->entryRva != 0) CallEntry(module, kReasonDetach, &ignored);
    // Removed before unmapping, so FindLoaded and LibIsReadable stop seeing the module.
    loadedModules.erase(std::find(loadedModules.begin(), loadedModules.end(), module));
    UnmapModule(module, true);
}

bool LibSeal(const LibModule* module)
{
    // Protects the whole mapped pages, which reach past imageSize when the size was rounded up.
    return module != nullptr && EmuProtectMemory(module->base, module->mappedSize);
}

uint32_t LibGetExport(const LibModule* module, const char* name)
{
    if (module == nullptr || name == nullptr) return 0;
    for (const PeExport& e : module->exports) {
        // The first export with a matching name wins; an rva of 0 marks an empty slot and reads as
        // no export.
        if (e.rva != 0 && e.name == name) return module->base + e.rva;
    }
    return 0;
}

bool LibCall(const LibModule* module, uint32_t address, const uint32_t* args, int argCount,
             uint32_t* result)
{
    // Only the first byte of the target is checked against the image; args and argCount are left
    // to EmuCall.
    if (module == nullptr || result == nullptr || !LibContains(module, address, 1)) return false;
    return EmuCall(address, args, argCount, result);
}

bool LibIsReadable(uint32_t address, uint32_t size)
{
    for (const LibModule* m : loadedModules) {
        // The range must fit inside a single image; one that spans two adjacent images is refused.
        if (LibContains(m, address, size)) return true;
    }
    return false;
}

bool LibContains(const LibModule* module, uint32_t address, uint32_t size)
{
    if (module == nullptr || address < module->base) return false;
    // The subtraction is done in 64 bits against imageSize, not mappedSize: with base 0x10000000
    // and imageSize 0x3000, address 0x10002FFF passes with size 1 and fails with size 2.
    return PeRangeFits(uint64_t{address} - module->base, size, module->imageSize);
}

uint32_t LibImageBase(const LibModule* module)
{
    return module != nullptr ? module->base : 0;
}

uint32_t LibImageSize(const LibModule* module)
{
    return module != nullptr ? module->imageSize : 0;
}

void LibSetCallBudget(uint64_t instructions)
{
    EmuSetBudget(instructions);
}

const uint8_t* LibFileBytes(const LibModule* module, size_t* size)
{
    if (module == nullptr) return nullptr;
    if (size != nullptr) *size = module->fileBytes.size();
    return module->fileBytes.data();
}

bool LibFindSection(const LibModule* module, uint32_t address, int* sectionIndex,
                    uint32_t* offsetInSection)
{
    if (module == nullptr || sectionIndex == nullptr || offsetInSection == nullptr) return false;
    // The plug-in's own code can rewrite its headers, so they are read as untrusted as the file.
    const uint8_t* image = LowMemoryPointer(module->base);
    uint64_t table = 0;
    int count = 0;
    // PeLocateSectionTable checks that the whole table lies within imageSize, so the unchecked
    // reads below cannot fail.
    if (!PeLocateSectionTable(image, module->imageSize, &table, &count)) return false;
    for (int i = 0; i < count; ++i) {
        uint32_t virtualSize = 0, virtualAddress = 0;
        // Offsets 8 and 12 of each 40-byte entry hold the virtual size and the virtual address.
        // Unlike ReadSections, a virtual size of 0 is not replaced by the raw size, so such a
        // section holds no address.
        PeRead32(image, module->imageSize, table + 40 * uint64_t(i) + 8, &virtualSize);
        PeRead32(image, module->imageSize, table + 40 * uint64_t(i) + 12, &virtualAddress);
        // A 64-bit sum, so a large virtualAddress cannot wrap to a low start.
        uint64_t start = uint64_t{module->base} + virtualAddress;
        if (address >= start && address - start < virtualSize) {
            *sectionIndex = i;
            *offsetInSection = uint32_t(address - start);
            return true;
        }
    }
    return false;
}
