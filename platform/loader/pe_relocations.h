#pragma once
// Base relocations of a mapped image.

#include <cstddef>
#include <cstdint>
#include <vector>

// Checks every block of the relocation directory `directory` (`size` bytes, a copy taken out of
// the image so that fix-ups cannot rewrite it) for an image of `imageSize` bytes and gives the
// image offsets of its 32-bit fix-ups. False for a block that leaves the directory, a fix-up whose
// four bytes leave the image, or a type other than absolute (padding) and high-low.
bool PeCollectFixups(const uint8_t* directory, size_t size, uint32_t imageSize,
                     std::vector<uint32_t>* fixups);

// Adds `delta` (new base minus preferred base, modulo 2^32) to every 32-bit value at `fixups`,
// offsets that PeCollectFixups checked against `image`'s size.
void PeApplyFixups(uint8_t* image, const std::vector<uint32_t>& fixups, uint32_t delta);
