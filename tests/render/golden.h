#pragma once
// Golden pictures: PNG files under tests/render/golden/, compared pixel for pixel. A missing file,
// or any file while ZOVAZ_UPDATE_GOLDEN=1 is set, is written from the picture and the comparison
// fails, so that every new or changed golden picture is looked at before it is committed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct CvSurface;

// Pixels as 0x00RRGGBB, row-major, width x height.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Writes an 8-bit RGB PNG, compressed with deflate's fixed codes. False on a write error.
bool WritePng(const std::string& path, const PngPicture& picture);

// Reads a PNG that WritePng wrote (8-bit RGB, no interlace, stored or fixed-code blocks, filter
// 0). False for anything else or a damaged file.
bool ReadPng(const std::string& path, PngPicture* picture);

// The surface's pixels (the top byte dropped).
PngPicture TakePicture(const CvSurface* surface);

// Compares `surface` with golden/<name>.png.
::testing::AssertionResult MatchesGolden(const CvSurface* surface, const std::string& name);
