// BMP files decoded into colour surfaces and monochrome bitmaps; malformed files refused.
#include "platform/canvas/bmp.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "picture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Stores the low 16 bits of v least significant byte first, the order of every BMP header field;
// the vector must already be long enough.
void Put16(Bytes* b, size_t at, uint32_t v)
{
    (*b)[at] = uint8_t(v), (*b)[at + 1] = uint8_t(v >> 8);
}

// Same for 32 bits: 40 at offset 14 becomes the bytes 0x28 0 0 0.
void Put32(Bytes* b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = uint8_t(v >> (8 * i));
}

// A BMP with a 40-byte header. `pixels` holds palette indices (or colour values at 24 bits), row
// by row from the top; a negative height stores the rows top-down.
Bytes MakeBmp(int width, int height, int bitCount, const std::vector<uint32_t>& palette,
              const std::vector<uint32_t>& pixels)
{
    int rows = height < 0 ? -height : height;
    // Rows are padded to a multiple of four bytes: 3 pixels at 4 bits take (12 + 31) / 32 * 4 = 4
    // bytes, and at 24 bits (72 + 31) / 32 * 4 = 12.
    size_t stride = size_t((width * bitCount + 31) / 32 * 4);
    // Pixels follow the 14-byte file header, the 40-byte info header and four bytes per palette
    // entry.
    size_t pixelsAt = 14 + 40 + palette.size() * 4;
    // Zero fill leaves unset fields such as compression (offset 30) at 0 and lets the 4- and 1-bit
    // packing below OR into bytes.
    Bytes b(pixelsAt + stride * size_t(rows), 0);
    b[0] = 'B', b[1] = 'M';
    // Fields by offset: 2 file size, 10 pixel offset, 14 header size, 18 width, 22 height, 26
    // planes, 28 bit count, 46 palette entries used.
    Put32(&b, 2, uint32_t(b.size()));
    Put32(&b, 10, uint32_t(pixelsAt));
    Put32(&b, 14, 40);
    Put32(&b, 18, uint32_t(width));
    Put32(&b, 22, uint32_t(height));
    Put16(&b, 26, 1);
    Put16(&b, 28, uint32_t(bitCount));
    Put32(&b, 46, uint32_t(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        uint32_t c = palette[i];  // colour value 0x00BBGGRR, stored blue, green, red, 0
        b[54 + 4 * i] = uint8_t(c >> 16);
        b[55 + 4 * i] = uint8_t(c >> 8);
        b[56 + 4 * i] = uint8_t(c);
    }
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom-up unless the height is negative: with height 2, the top row y =
        // 0 goes to file row 1.
        size_t fileRow = height < 0 ? size_t(y) : size_t(rows - 1 - y);
        uint8_t* row = b.data() + pixelsAt + fileRow * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t v = pixels[size_t(y) * width + size_t(x)];
            if (bitCount == 24) {
                row[3 * x] = uint8_t(v >> 16);
                row[3 * x + 1] = uint8_t(v >> 8);
                row[3 * x + 2] = uint8_t(v);
            } else if (bitCount == 8) {
                row[x] = uint8_t(v);
            } else if (bitCount == 4) {
                // Even columns take the high nibble: indices 1, 0, 2 give the bytes 0x10 and 0x20.
                row[x / 2] |= uint8_t(v << (x % 2 ? 0 : 4));
            } else {
                // The leftmost pixel is bit 7; column 8 of a 9-wide row starts the second byte, so
                // {1, 0, ..., 0, 1} gives 0x80 0x80.
                row[x / 8] |= uint8_t((v & 1) << (7 - x % 8));
            }
        }
    }
    return b;
}

// Owning the result makes a refused file test false and frees each decoded surface.
SurfacePtr Decode(const Bytes& b)
{
    return SurfacePtr(CvDecodeBmp(b.data(), b.size()));
}

TEST(DecodeBmp, ReadsEveryDepthInEitherRowOrder)
{
    const std::vector<uint32_t> pal{kBlack, kWhite, kRed, kGreen, kBlue};
    const std::vector<uint32_t> indices{1, 0, 2, 3, 4, 1};
    // Indices 1 0 2 / 3 4 1 through the palette read white, black, red / green, blue, white.
    const std::string expected = Rows({"#.r", "gb#"});
    struct Case {
        int bitCount, height;
    } cases[] = {{4, 2}, {4, -2}, {8, 2}, {8, -2}};
    for (const Case& c : cases) {
        SurfacePtr s = Decode(MakeBmp(3, c.height, c.bitCount, pal, indices));
        ASSERT_TRUE(s) << c.bitCount << " bits, height " << c.height;
        EXPECT_EQ(Picture(s.get()), expected) << c.bitCount << " bits, height " << c.height;
    }
    // Nine 1-bit pixels cross a byte boundary within the row.
    SurfacePtr mono = Decode(MakeBmp(9, 1, 1, {kBlack, kRed}, {1, 0, 0, 0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(mono);
    EXPECT_EQ(Picture(mono.get()), Rows({"r.......r"}));
    // 0x123456 has no legend character, so Picture shows '?'; the value itself is checked at (2,
    // 1).
    SurfacePtr rgb = Decode(MakeBmp(3, 2, 24, {}, {kWhite, kBlack, kRed, kGreen, kBlue, 0x123456}));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(CvGetPixel(rgb.get(), 2, 1), 0x123456u);
    EXPECT_EQ(Picture(rgb.get()), Rows({"#.r", "gb?"}));
}

TEST(DecodeBmp, IndicesBeyondAShortPaletteReadAsBlack)
{
    // Index 7 has no entry in the two-colour palette and must come out black; 1 is white and 0
    // red.
    SurfacePtr s = Decode(MakeBmp(3, 1, 4, {kRed, kWhite}, {1, 7, 0}));
    ASSERT_TRUE(s);
    EXPECT_EQ(Picture(s.get()), Rows({"#.r"}));
}

TEST(DecodeBmp, ReadsTheTwelveByteHeaderWithThreeBytePaletteEntries)
{
    // A 12-byte header, two three-byte palette entries for 1 bit, then one row padded to four
    // bytes.
    Bytes b(14 + 12 + 6 + 4, 0);
    b[0] = 'B', b[1] = 'M';
    Put32(&b, 10, 14 + 12 + 6);
    Put32(&b, 14, 12);
    // In this header width, height, planes and bit count are 16-bit fields at 18, 20, 22 and 24: a
    // 3 by 1 image at 1 bit.
    Put16(&b, 18, 3), Put16(&b, 20, 1), Put16(&b, 22, 1), Put16(&b, 24, 1);
    b[26 + 3] = 0xFF, b[26 + 4] = 0xFF, b[26 + 5] = 0xFF;  // entry 1 white
    b[32] = 0xA0;                                          // 1 0 1
    SurfacePtr s = Decode(b);
    ASSERT_TRUE(s);
    EXPECT_EQ(Picture(s.get()), Rows({"#.#"}));
}

TEST(DecodeBmpMono, LightPixelsAreOneAndDarkOnesZero)
{
    Bytes b = MakeBmp(4, 1, 8, {kBlack, kWhite, 0x808080, 0x7F7F7F}, {0, 1, 2, 3});
    MonoPtr m(CvDecodeBmpMono(b.data(), b.size()));
    ASSERT_TRUE(m);
    ASSERT_EQ(CvMonoWidth(m.get()), 4);
    EXPECT_EQ(CvGetMonoPixel(m.get(), 0, 0), 0);
    EXPECT_EQ(CvGetMonoPixel(m.get(), 1, 0), 1);
    EXPECT_EQ(CvGetMonoPixel(m.get(), 2, 0), 1);
    EXPECT_EQ(CvGetMonoPixel(m.get(), 3, 0), 0);
}

TEST(DecodeBmp, RefusesMalformedFiles)
{
    const Bytes good = MakeBmp(3, 2, 8, {kBlack, kWhite}, {0, 1, 0, 1, 0, 1});
    // The unspoilt file must decode, so each refusal below comes from its one edit.
    ASSERT_TRUE(Decode(good));
    struct Case {
        const char* what;
        void (*spoil)(Bytes*);
    } cases[] = {
        {"not BM", [](Bytes* b) { (*b)[1] = 'A'; }},
        {"pixels cut short", [](Bytes* b) { b->resize(b->size() - 1); }},
        {"header cut short", [](Bytes* b) { b->resize(30); }},
        {"only the file header", [](Bytes* b) { b->resize(14); }},
        {"compressed", [](Bytes* b) { Put32(b, 30, 1); }},
        {"16 bits", [](Bytes* b) { Put16(b, 28, 16); }},
        {"two planes", [](Bytes* b) { Put16(b, 26, 2); }},
        {"zero width", [](Bytes* b) { Put32(b, 18, 0); }},
        {"negative width", [](Bytes* b) { Put32(b, 18, uint32_t(-3)); }},
        {"zero height", [](Bytes* b) { Put32(b, 22, 0); }},
        {"most negative height", [](Bytes* b) { Put32(b, 22, uint32_t(INT_MIN)); }},
        {"huge width", [](Bytes* b) { Put32(b, 18, 40000); }},
        {"huge both", [](Bytes* b) { Put32(b, 18, 30000), Put32(b, 22, 30000); }},
        {"unknown header size", [](Bytes* b) { Put32(b, 14, 20); }},
        {"header size beyond the file", [](Bytes* b) { Put32(b, 14, 0xFFFFFFF0u); }},
        {"palette beyond the file", [](Bytes* b) { Put32(b, 14, 124); Put32(b, 46, 256); }},
        {"pixel offset beyond the file", [](Bytes* b) { Put32(b, 10, 0xFFFFFFF0u); }},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        c.spoil(&b);
        EXPECT_FALSE(Decode(b)) << c.what;
        EXPECT_EQ(CvDecodeBmpMono(b.data(), b.size()), nullptr) << c.what;
    }
    EXPECT_FALSE(CvDecodeBmp(nullptr, 0));
}

}  // namespace
