#pragma once
// Pictures from BMP files: the program's embedded resources, decoded into canvas bitmaps. The
// bytes are treated as untrusted: every read is bounded and a malformed file is refused.

#include <cstddef>
#include <cstdint>

#include "platform/canvas/canvas.h"

// Decodes an uncompressed BMP file of 1, 4, 8 or 24 bits per pixel (bottom-up or top-down, with
// a 12-byte or a 40- to 124-byte information header) into a new colour surface that the caller
// destroys with CvDestroySurface. Null when the file is malformed, truncated, compressed, of
// another depth or larger than CvCreateSurface allows. Indices beyond the palette read as black.
CvSurface* CvDecodeBmp(const uint8_t* data, size_t size);

// The same file as a monochrome bitmap (for fonts and masks): a pixel is white (1) when its colour
// is light (luminance of 128 or more on the 0..255 scale), else black (0). The caller destroys it
// with CvDestroyMono.
CvMono* CvDecodeBmpMono(const uint8_t* data, size_t size);
