#pragma once
// The table of embedded pictures that the build generates from resources/*.bmp; only the lookup
// reads it.

#include <cstddef>
#include <cstdint>

struct ResourceEntry {
    int id;
    const char* variant;  // "" for the picture every edition shares
    const uint8_t* data;
    size_t size;
};

extern const ResourceEntry resourceTable[];
extern const int resourceTableCount;
