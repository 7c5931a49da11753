#include "golden.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/canvas/canvas.h"

namespace {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data)
{
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

uint32_t GetBig32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body)
{
    PutBig32(out, uint32_t(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::vector<uint8_t> StoreDeflate(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    do {
        size_t n = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    PutBig32(z, Adler32(raw));
    return z;
}

bool InflateStored(const std::vector<uint8_t>& z, std::vector<uint8_t>* raw)
{
    if (z.size() < 6 || (z[0] & 0x0F) != 8)
        return false;
    size_t at = 2;
    for (;;) {
        if (at + 5 > z.size() || (z[at] & 0x06) != 0)  // only stored blocks
            return false;
        bool last = z[at] & 1;
        size_t n = z[at + 1] | z[at + 2] << 8;
        if ((n ^ (z[at + 3] | z[at + 4] << 8)) != 0xFFFF || at + 5 + n > z.size())
            return false;
        raw->insert(raw->end(), z.begin() + at + 5, z.begin() + at + 5 + n);
        at += 5 + n;
        if (last)
            return true;
    }
}

std::filesystem::path GoldenPath(const std::string& name)
{
    return std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".png");
}

}  // namespace

bool WritePng(const std::string& path, const PngPicture& picture)
{
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(picture.width));
    PutBig32(header, uint32_t(picture.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<uint8_t> raw;
    raw.reserve(size_t(picture.height) * (1 + 3 * size_t(picture.width)));
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = picture.pixels[size_t(y) * picture.width + x];
            raw.insert(raw.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
        }
    }
    std::vector<uint8_t> file(pngSignature, pngSignature + 8);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoreDeflate(raw));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

bool ReadPng(const std::string& path, PngPicture* picture)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 8 || memcmp(file.data(), pngSignature, 8) != 0)
        return false;
    std::vector<uint8_t> z;
    int width = 0, height = 0;
    size_t at = 8;
    while (at + 12 <= file.size()) {
        size_t length = GetBig32(&file[at]);
        if (length > file.size() - at - 12)
            return false;
        const uint8_t* type = &file[at + 4];
        const uint8_t* body = &file[at + 8];
        if (GetBig32(body + length) != Crc32(type, length + 4))
            return false;
        if (memcmp(type, "IHDR", 4) == 0) {
            if (length != 13 || body[8] != 8 || body[9] != 2 || body[12] != 0)
                return false;
            width = int(GetBig32(body));
            height = int(GetBig32(body + 4));
        } else if (memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), body, body + length);
        } else if (memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    std::vector<uint8_t> raw;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !InflateStored(z, &raw))
        return false;
    size_t rowBytes = 1 + 3 * size_t(width);
    if (raw.size() != rowBytes * height)
        return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.assign(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &raw[rowBytes * y];
        if (row[0] != 0)
            return false;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + 1 + 3 * x;
            picture->pixels[size_t(y) * width + x] = uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
        }
    }
    return true;
}

PngPicture TakePicture(const CvSurface* surface)
{
    PngPicture picture;
    picture.width = CvWidth(surface);
    picture.height = CvHeight(surface);
    const uint32_t* pixels = CvPixels(surface);
    int stride = CvStride(surface);
    picture.pixels.resize(size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[size_t(y) * picture.width + x] = pixels[size_t(y) * stride + x] & 0xFFFFFF;
    return picture;
}

::testing::AssertionResult MatchesGolden(const CvSurface* surface, const std::string& name)
{
    PngPicture actual = TakePicture(surface);
    std::filesystem::path path = GoldenPath(name);
    const char* update = getenv("ZOVAZ_UPDATE_GOLDEN");
    PngPicture expected;
    if ((update && strcmp(update, "1") == 0) || !ReadPng(path.string(), &expected)) {
        std::filesystem::create_directories(path.parent_path());
        WritePng(path.string(), actual);
        return ::testing::AssertionFailure()
               << "wrote " << path.string() << ": look at it, then run again";
    }
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure()
               << name << ": " << actual.width << " x " << actual.height << ", golden "
               << expected.width << " x " << expected.height;
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < actual.pixels.size(); ++i)
        if (actual.pixels[i] != expected.pixels[i] && differing++ == 0)
            first = i;
    if (differing == 0)
        return ::testing::AssertionSuccess();
    std::string actualPath = ::testing::TempDir() + name + ".actual.png";
    WritePng(actualPath, actual);
    char where[160];
    snprintf(where, sizeof where, "first at %zu,%zu: 0x%06X, golden 0x%06X",
             first % actual.width, first / actual.width, actual.pixels[first],
             expected.pixels[first]);
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, "
                                         << where << "; the picture is in " << actualPath;
}
