/*
 * Reads a mapped image's export directory into pairs of name and address. ReadExportTables checks
 * the counts and that the three arrays lie in the image, so the later unchecked reads from those
 * arrays cannot fail. Every function address is then checked, and each named entry is resolved
 * through its ordinal.
 */
#include "platform/loader/pe_exports.h"

#include <cstring>

namespace {

constexpr uint32_t kExportDirectorySize = 40;
constexpr uint32_t kMaxExports = 65536;
constexpr uint32_t kMaxNameLength = 1024;

struct ExportTables {
    uint32_t functionCount, nameCount;
    uint32_t functions, names, ordinals;  // image offsets of the three arrays
};

bool ReadExportTables(const uint8_t* image, uint32_t imageSize, PeDirectory dir, ExportTables* t)
{
    if (dir.size < kExportDirectorySize) return false;
    if (!PeRead32(image, imageSize, uint64_t{dir.rva} + 20, &t->functionCount) ||
        !PeRead32(image, imageSize, uint64_t{dir.rva} + 24, &t->nameCount) ||
        !PeRead32(image, imageSize, uint64_t{dir.rva} + 28, &t->functions) ||
        !PeRead32(image, imageSize, uint64_t{dir.rva} + 32, &t->names) ||
        !PeRead32(image, imageSize, uint64_t{dir.rva} + 36, &t->ordinals))
        return false;
    // Caps each count at 65536 before the array sizes are computed from it.
    if (t->functionCount > kMaxExports || t->nameCount > kMaxExports) return false;
    return PeRangeFits(t->functions, 4 * uint64_t{t->functionCount}, imageSize) &&
           PeRangeFits(t->names, 4 * uint64_t{t->nameCount}, imageSize) &&
           PeRangeFits(t->ordinals, 2 * uint64_t{t->nameCount}, imageSize);
}

bool ReadExportName(const uint8_t* image, uint32_t imageSize, uint32_t rva, std::string* name)
{
    if (rva >= imageSize) return false;
    // A name must end with a zero byte within 1024 bytes and within the image, so it holds at most
    // 1023 characters.
    size_t limit = imageSize - rva < kMaxNameLength ? imageSize - rva : kMaxNameLength;
    const void* end = std::memchr(image + rva, 0, limit);
    if (end == nullptr) return false;
    name->assign(reinterpret_cast<const char*>(image + rva),
                 static_cast<const uint8_t*>(end) - (image + rva));
    return true;
}

}  // namespace

bool PeReadExports(const uint8_t* image, uint32_t imageSize, PeDirectory dir,
                   std::vector<PeExport>* exports)
{
    exports->clear();
    // An empty directory entry means no exports and is no error.
    if (dir.rva == 0 && dir.size == 0) return true;
    ExportTables t{};
    if (!ReadExportTables(image, imageSize, dir, &t)) return false;
    for (uint32_t i = 0; i < t.functionCount; ++i) {
        uint32_t rva = 0;
        PeRead32(image, imageSize, t.functions + 4 * uint64_t{i}, &rva);
        // An rva of 0 passes here and stays in the list; LibGetExport treats it as absent.
        if (rva >= imageSize) return false;
        // An address inside the export directory points at a forwarder string instead of code.
        if (rva >= dir.rva && rva - dir.rva < dir.size) return false;
    }
    for (uint32_t i = 0; i < t.nameCount; ++i) {
        uint32_t nameRva = 0, rva = 0;
        uint16_t ordinal = 0;
        PeRead32(image, imageSize, t.names + 4 * uint64_t{i}, &nameRva);
        PeRead16(image, imageSize, t.ordinals + 2 * uint64_t{i}, &ordinal);
        // The ordinal indexes the functions array; keeping it below functionCount keeps the next
        // read inside the checked array.
        if (ordinal >= t.functionCount) return false;
        PeRead32(image, imageSize, t.functions + 4 * uint64_t{ordinal}, &rva);
        PeExport e{};
        if (!ReadExportName(image, imageSize, nameRva, &e.name)) return false;
        e.rva = rva;
        exports->push_back(std::move(e));
    }
    return true;
}
