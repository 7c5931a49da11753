#pragma once
// Test support: what the back buffer holds, for comparing screens and finding a colour.

#include <cstdint>
#include <vector>

// Whole rows top..bottom - 1 of the back buffer.
std::vector<uint32_t> BackBufferRows(int top, int bottom);

// How many pixels of (left, top)-(right, bottom), right and bottom excluded, are `colour`.
int CountColour(int left, int top, int right, int bottom, uint32_t colour);
