/*
 * Reads an uncompressed 1- or 4-bit BMP held in memory without copying it. OpenBmp checks the file
 * and info headers and points the view at the palette and the bottom-up pixel rows inside the same
 * bytes. It sets sound only when every check passes. Index and Rgb then read single pixels through
 * those pointers, so the bytes must outlive the view.
 */
#include "bmp_view.h"

#include <cstring>

namespace {

// BMP fields are little-endian. The top byte is widened before the shift, so bit 31 does not go
// through a signed int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

int BmpView::Index(int x, int y) const
{
    // Rows are stored bottom-up, so y 0 is the last row in the data.
    const uint8_t* row = pixels + size_t(height - 1 - y) * stride;
    int perByte = 8 / bits;
    // Pixels are packed from the high bits down. At 4 bits, x 3 is in byte 1 with shift 8 - 4 * 2
    // = 0, the low nibble; at 1 bit, x 0 is shifted by 7.
    return (row[x / perByte] >> (8 - bits * (x % perByte + 1))) & ((1 << bits) - 1);
}

uint32_t BmpView::Rgb(int x, int y) const
{
    const uint8_t* entry = palette + 4 * Index(x, y);
    // Palette entries are four bytes, in blue, green, red order. They are returned as 0xRRGGBB.
    return entry[2] << 16 | entry[1] << 8 | entry[0];
}

BmpView OpenBmp(ResourceBytes res)
{
    BmpView bmp;
    // 54 bytes is the 14-byte file header plus the 40-byte info header. Anything shorter, or
    // anything without the "BM" mark, gives a view with sound unset.
    if (!res.data || res.size < 54 || std::memcmp(res.data, "BM", 2) != 0)
        return bmp;
    const uint8_t* d = res.data;
    uint32_t offset = ReadU32(d + 10);
    bmp.width = int32_t(ReadU32(d + 18));
    bmp.height = int32_t(ReadU32(d + 22));
    bmp.bits = ReadU16(d + 28);
    uint32_t colors = ReadU32(d + 46);
    // The stored file size must equal the buffer size. The info header must be 40 bytes, with one
    // plane and no compression. Width and height must be positive, which rejects top-down images.
    // There must be 1 to 2^bits colours, and the pixels must start right after the palette.
    if (ReadU32(d + 2) != res.size || ReadU32(d + 14) != 40 || ReadU16(d + 26) != 1 ||
        ReadU32(d + 30) != 0 || (bmp.bits != 1 && bmp.bits != 4) || bmp.width <= 0 ||
        bmp.height <= 0 || colors == 0 || colors > (1u << bmp.bits) || offset != 54 + 4 * colors)
        return bmp;
    // Each row is padded to a multiple of 4 bytes. A width of 10 at 4 bits is 40 bits, so (40 +
    // 31) / 32 * 4 = 8 bytes.
    bmp.stride = (size_t(bmp.width) * bmp.bits + 31) / 32 * 4;
    // The product is taken in 64 bits, so a large height cannot wrap past the size check.
    if (uint64_t(offset) + uint64_t(bmp.stride) * bmp.height > res.size)
        return bmp;
    bmp.palette = d + 54;
    bmp.pixels = d + offset;
    bmp.sound = true;
    return bmp;
}
