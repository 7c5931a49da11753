#pragma once
// The export table of a mapped image, read once at load time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/loader/pe_format.h"

struct PeExport {
    std::string name;
    uint32_t rva;
};

// Reads the exports by name of the image at `image` (`imageSize` bytes) through the export
// directory `dir` (already known to lie inside the image). False for tables or names that leave
// the image, names longer than the loader accepts, or a forwarded export (an address inside the
// export directory names another library's function, which nothing here could supply).
bool PeReadExports(const uint8_t* image, uint32_t imageSize, PeDirectory dir,
                   std::vector<PeExport>* exports);
