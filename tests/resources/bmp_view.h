// A checked, read-only view of the uncompressed BMPs the program embeds, for tests that look at
// their pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resources/resources.h"

struct BmpView {
    bool sound = false;  // false when any header field disagrees with the file's size or the others
    int width = 0, height = 0, bits = 0;
    const uint8_t* palette = nullptr;
    const uint8_t* pixels = nullptr;
    size_t stride = 0;

    int Index(int x, int y) const;
    uint32_t Rgb(int x, int y) const;
};

BmpView OpenBmp(ResourceBytes res);
