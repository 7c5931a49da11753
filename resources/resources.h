#pragma once
// The program's own pictures, embedded at build time: the bitmap fonts, the pattern bitmaps, the
// labels, the info banner, the teleporter pictures and the icon, each an uncompressed BMP file
// (BITMAPINFOHEADER, 1 or 4 bits per pixel with a full palette, rows bottom-up). A picture that
// differs between editions has variants: one per code page ("cp1250", "cp1251") for the fonts, one
// per language (the edition's code, such as "de") for the pictures that spell words; the shared
// picture is that of the English edition and code page 1252.

#include <cstddef>
#include <cstdint>

// Resource numbers, as the program loads them.
enum ResourceId : int {
    ResFont8 = 100,              // 8 x 8 glyphs, codes 33..127, slot 94 a smiling face
    ResIcon = 101,               // 32 x 32, 16 colours
    ResFontSmall = 102,          // 6 x 10 glyphs, codes 33..126, 191, 192..255
    ResGridLabels = 103,         // overview labels, 9 rows, white labels (1 bits) on black
    ResFontDigits = 104,         // 3 x 5 digits 0..9
    ResInfoBanner = 105,         // 402 x 19, black ink (0 bits) on white
    ResHoverPattern = 106,       // 8 x 8, 2 colours: 0 bits take the text colour, 1 bits the background
    ResHoleCoverPattern = 107,   // 8 x 8, 16 colours: dark grey and black stripes of its own
    ResTeleporterBase = 108,     // 182 x 102, 16 colours (3 used)
    ResTeleporterGauge1 = 110,   // 11 x 21, 16 colours
    ResTeleporterGauge2 = 112,   // 11 x 21, 16 colours
    ResTeleporterLabel = 114,    // 32 x 5, 2 colours
    ResTeleporterKeypad = 115,   // 14 x 14, 16 colours
    ResTeleporterChipLabel = 117,// 8 x 10, 2 colours
    ResKeyStripLabels = 118,     // 19 x 19, 16 colours: STEPS in yellow on black in rows 5..18
    ResFont8High = 119,          // 8 x 9 glyphs, codes 161..255, the extra top row for accents
    ResFont16 = 120,             // 16 x 16 glyphs, codes 33..127, slot 94 a smiling face
    ResFont16High = 121,         // 16 x 18 glyphs, codes 161..255, two extra top rows
};

struct ResourceBytes {
    const uint8_t* data;  // the whole BMP file; null when there is no such resource
    size_t size;          // bytes at data
};

// The bytes of resource `id` as the current edition shows it: its language's variant, else its
// code page's, else the shared picture; {nullptr, 0} when the program has no resource of that
// number. Any time after the edition is set; the bytes are static data that live as long as the
// process.
ResourceBytes FindResourceBytes(int id);

// The bytes of exactly one variant of resource `id` ("" the shared picture), or {nullptr, 0}.
ResourceBytes FindResourceVariant(int id, const char* variant);

// Glyph cells of the bitmap fonts: each font is one row of cells, slot k at column k x cellWidth,
// ink in black (0 bits). The slot count is the bitmap's width / cellWidth.
struct FontCell {
    int resourceId;
    int cellWidth;   // pixels
    int cellHeight;  // pixels
};

inline constexpr FontCell fontCells[] = {
    {ResFontDigits, 3, 5}, {ResFontSmall, 6, 10}, {ResFont8, 8, 8},
    {ResFont8High, 8, 9},  {ResFont16, 16, 16},   {ResFont16High, 16, 18},
};
