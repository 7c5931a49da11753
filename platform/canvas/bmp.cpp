// BMP files into canvas bitmaps. Every field is read through bounded helpers; sizes are checked
// in 64-bit arithmetic against the bytes at hand before anything is allocated.
#include "platform/canvas/bmp.h"

#include "platform/canvas/canvas_internal.h"

namespace {

// Filled by ReadLayout; the decoder reads palette and pixel bytes only through these offsets,
// after ReadLayout has checked that they lie within the buffer.
struct BmpLayout {
    int64_t width, height;
    bool topDown;
    int bitCount;
    size_t paletteAt;    // file offset of the first palette entry
    size_t paletteStep;  // 3 (12-byte header) or 4 bytes per entry
    int64_t paletteCount;
    size_t pixelsAt;
    int64_t stride;      // bytes per row, padded to 4
};

}  // namespace

static bool ReadU16(const uint8_t* data, size_t size, size_t at, uint32_t* value)
{
    // Testing size - at, after at > size, cannot wrap round as at + 2 could for an offset near the
    // top of size_t.
    if (at > size || size - at < 2)
        return false;
    *value = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8;
    return true;
}

static bool ReadU32(const uint8_t* data, size_t size, size_t at, uint32_t* value)
{
    if (at > size || size - at < 4)
        return false;
    *value = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
             uint32_t(data[at + 3]) << 24;
    return true;
}

static bool ReadInfoHeader(const uint8_t* data, size_t size, BmpLayout* out)
{
    uint32_t headerSize, width, height, planes, bitCount, compression = 0, colorsUsed = 0;
    if (!ReadU32(data, size, 14, &headerSize))
        return false;
    if (headerSize == 12) {
        if (!ReadU16(data, size, 18, &width) || !ReadU16(data, size, 20, &height) ||
            !ReadU16(data, size, 22, &planes) || !ReadU16(data, size, 24, &bitCount))
            return false;
        out->height = height;
        out->paletteStep = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (!ReadU32(data, size, 18, &width) || !ReadU32(data, size, 22, &height) ||
            !ReadU16(data, size, 26, &planes) || !ReadU16(data, size, 28, &bitCount) ||
            !ReadU32(data, size, 30, &compression) || !ReadU32(data, size, 46, &colorsUsed))
            return false;
        // The cast makes the height signed: 0xFFFFFF9C becomes -100, a top-down image 100 rows
        // high. The 12-byte header's unsigned 16-bit height cannot be negative.
        out->height = int32_t(height);
        out->paletteStep = 4;
    } else {
        return false;
    }
    out->width = int32_t(width);
    out->topDown = out->height < 0;
    // The negation happens in 64 bits, so INT32_MIN becomes 2^31 without overflow; ReadLayout then
    // refuses it as over 32767.
    out->height = out->height < 0 ? -out->height : out->height;
    out->bitCount = int(bitCount);
    if (planes != 1 || compression != 0 || out->width <= 0 || out->height <= 0)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return false;
    // 24-bit pixels hold their own colours and need no palette; otherwise 2^bitCount entries (256
    // for 8 bits). A colorsUsed of 0 means the full palette, and a larger value is cut to it.
    int64_t fullPalette = bitCount == 24 ? 0 : int64_t(1) << bitCount;
    out->paletteCount = colorsUsed == 0 ? fullPalette : std::min<int64_t>(colorsUsed, fullPalette);
    out->paletteAt = 14 + size_t(headerSize);
    return true;
}

static bool ReadLayout(const uint8_t* data, size_t size, BmpLayout* out)
{
    uint32_t pixelsAt;
    if (!data || size < 14 || data[0] != 'B' || data[1] != 'M' ||
        !ReadU32(data, size, 10, &pixelsAt) || !ReadInfoHeader(data, size, out))
        return false;
    // This matches CvCreateSurface's limit and keeps width * bitCount and stride * height far from
    // overflowing.
    if (out->width > 32767 || out->height > 32767)
        return false;
    int64_t paletteEnd = int64_t(out->paletteAt) + out->paletteCount * int64_t(out->paletteStep);
    if (paletteEnd > int64_t(size))
        return false;
    // An offset of 0 places the pixels right after the palette.
    out->pixelsAt = pixelsAt != 0 ? pixelsAt : size_t(paletteEnd);
    // Rows are padded to whole 32-bit words: five 4-bit pixels take 20 bits, (20 + 31) / 32 * 4 =
    // 4 bytes; three 24-bit pixels take 72 bits, giving 12.
    out->stride = (out->width * out->bitCount + 31) / 32 * 4;
    // Every row lies within the buffer, which is why ReadColor reads without bounds checks.
    return int64_t(out->pixelsAt) + out->stride * out->height <= int64_t(size);
}

static uint32_t ReadPaletteColor(const uint8_t* data, const BmpLayout& bmp, int64_t index)
{
    // An index past a palette shortened by colorsUsed reads as black.
    if (index >= bmp.paletteCount)
        return 0;
    const uint8_t* entry = data + bmp.paletteAt + size_t(index) * bmp.paletteStep;
    // Entries are stored blue, green, red and are put back into the 0x00BBGGRR layout.
    return uint32_t(entry[2]) | uint32_t(entry[1]) << 8 | uint32_t(entry[0]) << 16;
}

static uint32_t ReadColor(const uint8_t* data, const BmpLayout& bmp, const uint8_t* row, int64_t x)
{
    switch (bmp.bitCount) {
    case 24: {
        const uint8_t* p = row + x * 3;
        return uint32_t(p[2]) | uint32_t(p[1]) << 8 | uint32_t(p[0]) << 16;
    }
    case 8:
        return ReadPaletteColor(data, bmp, row[x]);
    case 4:
        // The even pixel is the high nibble: x = 3 reads the low nibble of byte 1.
        return ReadPaletteColor(data, bmp, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
    default:
        // The remaining depth is 1 bit, leftmost pixel in bit 7: x = 10 reads bit 5 of byte 1.
        return ReadPaletteColor(data, bmp, (row[x / 8] >> (7 - x % 8)) & 1);
    }
}

CvSurface* CvDecodeBmp(const uint8_t* data, size_t size)
{
    BmpLayout bmp;
    if (!ReadLayout(data, size, &bmp))
        return nullptr;
    CvSurface* surface = CvCreateSurface(int(bmp.width), int(bmp.height));
    if (!surface)
        return nullptr;
    for (int64_t y = 0; y < bmp.height; ++y) {
        // Rows are stored bottom-up unless the height was negative, so surface row 0 then takes
        // the last file row.
        int64_t fileRow = bmp.topDown ? y : bmp.height - 1 - y;
        const uint8_t* row = data + bmp.pixelsAt + size_t(fileRow * bmp.stride);
        uint32_t* out = surface->pixels.data() + size_t(y * bmp.width);
        for (int64_t x = 0; x < bmp.width; ++x)
            out[x] = ToPixel(ReadColor(data, bmp, row, x));
    }
    return surface;
}

CvMono* CvDecodeBmpMono(const uint8_t* data, size_t size)
{
    CvSurface* colour = CvDecodeBmp(data, size);
    if (!colour)
        return nullptr;
    CvMono* mono = CvCreateMono(colour->width, colour->height);
    // When CvCreateMono fails, the loop does not run; the colour surface is still freed and null
    // returned.
    for (size_t i = 0; mono && i < colour->pixels.size(); ++i) {
        uint32_t c = colour->pixels[i];
        uint32_t red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
        // Weights are scaled by 1000: pure green gives 587 * 255 = 149685, at least 128000, so
        // white; pure red gives 76245, so black.
        uint32_t luminance = 299 * red + 587 * green + 114 * blue;
        mono->bits[i] = luminance >= 128 * 1000 ? 1 : 0;
    }
    CvDestroySurface(colour);
    return mono;
}
