/*
 * Reads and writes golden pictures as PNG files and compares surfaces with them. WritePng turns a
 * PngPicture into unfiltered RGB rows, compresses them with Deflate and wraps the stream, header
 * and end in CRC-checked chunks. ReadPng walks those chunks back, joins the IDAT bodies and
 * decodes them with Inflate, which takes stored and fixed-code blocks only. TakePicture copies a
 * surface into a PngPicture, and MatchesGolden compares it with the file, writing the golden or
 * the actual picture when they differ.
 */
#include "golden.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/canvas/canvas.h"

namespace {

// Table-driven CRC as PNG chunks carry it; the table is filled on the first call only. crc is
// inverted on entry and exit, so passing an earlier result continues it over more bytes.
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

// Both sums are reduced after every byte, so neither overflows however long the data; b forms the
// high half of the result and a the low.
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
    // The length counts only the body, while the CRC covers type and body, which is why start is
    // taken before the type goes in.
    PutBig32(out, uint32_t(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Deflate with the fixed Huffman codes; matches only repeat the previous pixel or the row above,
// which is all that flat-coloured pictures need to shrink well.
const int lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int distanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                              33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Packs bits into whole bytes of out: bits holds the partial byte and count how many of its bits
// are used, always below 8 between calls.
struct BitWriter {
    std::vector<uint8_t>& out;
    uint32_t bits = 0;
    int count = 0;

    void Put(uint32_t value, int n)  // least significant bit first
    {
        for (int i = 0; i < n; ++i) {
            bits |= ((value >> i) & 1) << count;
            if (++count == 8) {
                out.push_back(uint8_t(bits));
                bits = 0;
                count = 0;
            }
        }
    }
    void PutCode(uint32_t code, int n)  // Huffman codes go most significant bit first
    {
        for (int i = n - 1; i >= 0; --i)
            Put((code >> i) & 1, 1);
    }
    void PutSymbol(int symbol)
    {
        // A symbol's code is its offset in its range plus that range's first code, at 8, 9, 7 or 8
        // bits: literal 65 goes out as 0x71 in 8 bits, end-of-block 256 as 0 in 7.
        if (symbol < 144)
            PutCode(0x30 + symbol, 8);
        else if (symbol < 256)
            PutCode(0x190 + symbol - 144, 9);
        else if (symbol < 280)
            PutCode(symbol - 256, 7);
        else
            PutCode(0xC0 + symbol - 280, 8);
    }
    void Flush()
    {
        if (count > 0)
            out.push_back(uint8_t(bits));
        bits = 0;
        count = 0;
    }
};

void PutMatch(BitWriter& w, int length, int distance)
{
    // Each table is scanned down to the last base not above the value and the rest goes out as
    // extra bits: length 12 picks base 11, symbol 265 and one extra bit 1; distance 300 picks code
    // 16 (base 257) and 43 in 7 extra bits.
    int l = 28;
    while (lengthBase[l] > length)
        --l;
    w.PutSymbol(257 + l);
    w.Put(uint32_t(length - lengthBase[l]), lengthExtra[l]);
    int d = 29;
    while (distanceBase[d] > distance)
        --d;
    w.PutCode(uint32_t(d), 5);
    w.Put(uint32_t(distance - distanceBase[d]), distanceExtra[d]);
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw, size_t rowBytes)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    BitWriter w{z};
    w.Put(1, 1);  // the last block
    w.Put(1, 2);  // fixed codes
    // Three bytes back is the previous pixel, rowBytes back the same pixel in the row above; a row
    // longer than the largest codable distance (24577 plus 13 extra bits, 32768) falls back to the
    // previous pixel alone.
    size_t distances[2] = {3, rowBytes <= 32768 ? rowBytes : 3};
    for (size_t i = 0; i < raw.size();) {
        size_t best = 0, bestDistance = 0;
        for (size_t d : distances) {
            if (i < d)
                continue;
            size_t n = 0;
            // Comparing raw with itself lets a match run past its own start, so a run of one
            // colour becomes one long match at distance 3; the inflater's byte-by-byte copy
            // reproduces this.
            while (n < 258 && i + n < raw.size() && raw[i + n] == raw[i + n - d])
                ++n;
            if (n > best) {
                best = n;
                bestDistance = d;
            }
        }
        // Matches shorter than 3 cannot be coded and go out as a literal; on equal lengths the
        // first candidate, distance 3, is kept.
        if (best >= 3) {
            PutMatch(w, int(best), int(bestDistance));
            i += best;
        } else {
            w.PutSymbol(raw[i++]);
        }
    }
    w.PutSymbol(256);
    // The last partial byte is padded with zeros before the Adler-32 of the uncompressed bytes is
    // appended, most significant byte first.
    w.Flush();
    PutBig32(z, Adler32(raw));
    return z;
}

// Reads bit by bit from in[at], with bit the next bit within that byte; every read fails rather
// than pass the end of in.
struct BitReader {
    const std::vector<uint8_t>& in;
    size_t at;
    int bit = 0;

    bool Get(int n, uint32_t* value)  // least significant bit first
    {
        *value = 0;
        for (int i = 0; i < n; ++i) {
            if (at >= in.size())
                return false;
            *value |= uint32_t((in[at] >> bit) & 1) << i;
            if (++bit == 8) {
                bit = 0;
                ++at;
            }
        }
        return true;
    }
    bool GetSymbol(int* symbol)
    {
        // The code is built one bit at a time, most significant first, and tested at 7, 8 and 9
        // bits against the fixed ranges: 0x71 has 0x38 after 7 bits, above the 7-bit range, and at
        // 8 bits gives literal 0x71 - 0x30 = 65.
        uint32_t code = 0, b;
        for (int n = 1; n <= 9; ++n) {
            if (!Get(1, &b))
                return false;
            code = code << 1 | b;
            if (n == 7 && code <= 0x17) {
                *symbol = int(256 + code);
                return true;
            }
            if (n == 8 && code >= 0x30 && code <= 0xBF) {
                *symbol = int(code - 0x30);
                return true;
            }
            if (n == 8 && code >= 0xC0 && code <= 0xC7) {
                *symbol = int(280 + code - 0xC0);
                return true;
            }
            if (n == 9 && code >= 0x190) {
                *symbol = int(144 + code - 0x190);
                return true;
            }
        }
        return false;
    }
};

bool InflateFixed(BitReader& r, std::vector<uint8_t>* raw, size_t limit)
{
    for (;;) {
        int symbol;
        if (!r.GetSymbol(&symbol))
            return false;
        if (symbol < 256) {
            // limit is the decoded size the picture needs, so a damaged stream cannot make raw
            // grow past it.
            if (raw->size() >= limit)
                return false;
            raw->push_back(uint8_t(symbol));
            continue;
        }
        if (symbol == 256)
            return true;
        if (symbol > 285)
            return false;
        uint32_t extra, code;
        if (!r.Get(lengthExtra[symbol - 257], &extra))
            return false;
        size_t length = size_t(lengthBase[symbol - 257]) + extra;
        uint32_t d = 0;
        for (int i = 0; i < 5; ++i) {
            if (!r.Get(1, &code))
                return false;
            d = d << 1 | code;
        }
        if (d > 29 || !r.Get(distanceExtra[d], &extra))
            return false;
        size_t distance = size_t(distanceBase[d]) + extra;
        // A distance reaching before the first byte is refused; copying one byte at a time lets an
        // overlapping match repeat bytes it has just written.
        if (distance > raw->size() || raw->size() + length > limit)
            return false;
        for (size_t i = 0; i < length; ++i)
            raw->push_back((*raw)[raw->size() - distance]);
    }
}

// Stored and fixed-code blocks only: what Deflate and earlier stored-block writers produce.
bool Inflate(const std::vector<uint8_t>& z, std::vector<uint8_t>* raw, size_t limit)
{
    // The two header bytes and the four-byte trailer must at least be there; reading starts after
    // the header, at byte 2.
    if (z.size() < 6 || (z[0] & 0x0F) != 8)
        return false;
    BitReader r{z, 2};
    for (;;) {
        uint32_t last, type;
        if (!r.Get(1, &last) || !r.Get(2, &type))
            return false;
        if (type == 0) {
            // A stored block starts at a byte boundary with a little-endian length and its
            // complement, checked against each other and the space left before the bytes are
            // copied as they stand.
            if (r.bit != 0) {
                r.bit = 0;
                ++r.at;
            }
            if (r.at + 4 > z.size())
                return false;
            size_t n = z[r.at] | z[r.at + 1] << 8;
            if ((n ^ (z[r.at + 2] | z[r.at + 3] << 8)) != 0xFFFF || r.at + 4 + n > z.size() ||
                raw->size() + n > limit)
                return false;
            raw->insert(raw->end(), z.begin() + long(r.at) + 4, z.begin() + long(r.at + 4 + n));
            r.at += 4 + n;
        } else if (type != 1 || !InflateFixed(r, raw, limit)) {
            return false;
        }
        if (last)
            return true;
    }
}

std::filesystem::path GoldenPath(const std::string& name)
{
    // Not from __FILE__: a compiler cache may have made that path relative to another folder.
    return std::filesystem::path(ZOVAZ_SOURCE_DIR) / "tests" / "render" / "golden" / (name + ".png");
}

}  // namespace

bool WritePng(const std::string& path, const PngPicture& picture)
{
    std::vector<uint8_t> header;
    PutBig32(header, uint32_t(picture.width));
    PutBig32(header, uint32_t(picture.height));
    // These five bytes give the 8-bit RGB, non-interlaced form that ReadPng checks for.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    std::vector<uint8_t> raw;
    raw.reserve(size_t(picture.height) * (1 + 3 * size_t(picture.width)));
    for (int y = 0; y < picture.height; ++y) {
        // Each row starts with filter byte 0, so rows are stored unfiltered; a 10-pixel row is 1 +
        // 30 = 31 bytes, the distance Deflate uses for the row above.
        raw.push_back(0);
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = picture.pixels[size_t(y) * picture.width + x];
            raw.insert(raw.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
        }
    }
    std::vector<uint8_t> file(pngSignature, pngSignature + 8);
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", Deflate(raw, 1 + 3 * size_t(picture.width)));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

bool ReadPng(const std::string& path, PngPicture* picture)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (file.size() < 8 || memcmp(file.data(), pngSignature, 8) != 0)
        return false;
    std::vector<uint8_t> z;
    int width = 0, height = 0;
    size_t at = 8;
    // A chunk is a 4-byte length, 4-byte type, body and 4-byte CRC, hence 12 bytes besides the
    // body; the length check keeps body and CRC inside the file.
    while (at + 12 <= file.size()) {
        size_t length = GetBig32(&file[at]);
        if (length > file.size() - at - 12)
            return false;
        const uint8_t* type = &file[at + 4];
        const uint8_t* body = &file[at + 8];
        if (GetBig32(body + length) != Crc32(type, length + 4))
            return false;
        // The header must have its 13 bytes and the form WritePng writes; IDAT bodies are joined
        // in order, other types are skipped and IEND ends the walk.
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
    // A file without a header leaves both sizes 0 and fails here, as does either size above 32767.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    size_t rowBytes = 1 + 3 * size_t(width);
    std::vector<uint8_t> raw;
    if (!Inflate(z, &raw, rowBytes * height) || raw.size() != rowBytes * height)
        return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.assign(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &raw[rowBytes * y];
        // No filter is undone, so a row with any filter but 0 is refused.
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
    // Rows sit stride pixels apart in the surface rather than width, and each pixel's top byte is
    // dropped.
    int stride = CvStride(surface);
    picture.pixels.resize(size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[size_t(y) * picture.width + x] =
                pixels[size_t(y) * stride + x] & 0xFFFFFF;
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
    // Sizes are compared first because the pixel loop indexes expected with actual's indexes.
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
    // The first index splits into x and y by the width: index 250 in a 100-wide picture is 50,2.
    snprintf(where, sizeof where, "first at %zu,%zu: 0x%06X, golden 0x%06X",
             first % actual.width, first / actual.width, actual.pixels[first],
             expected.pixels[first]);
    return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, "
                                         << where << "; the picture is in " << actualPath;
}
