#pragma once
// Surfaces as text for pixel tests: each row a line, each pixel the legend character of its colour.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;

using Legend = std::vector<std::pair<uint32_t, char>>;

// '.' black, '#' white, 'r' red, 'g' green, 'b' blue; '?' any other colour.
const Legend& DefaultLegend();

// The rows of the surface (device pixels, origin and clip ignored), each ended by a line feed.
std::string Picture(const CvSurface* surface, const Legend& legend = DefaultLegend());

// Joins rows into the form Picture gives.
std::string Rows(std::initializer_list<const char*> rows);

struct SurfaceDeleter {
    void operator()(CvSurface* s) const { CvDestroySurface(s); }
};
using SurfacePtr = std::unique_ptr<CvSurface, SurfaceDeleter>;

struct MonoDeleter {
    void operator()(CvMono* m) const { CvDestroyMono(m); }
};
using MonoPtr = std::unique_ptr<CvMono, MonoDeleter>;

// A black surface of the size.
SurfacePtr MakeSurface(int width, int height);

// A surface painted from rows of legend characters.
SurfacePtr SurfaceFromRows(std::initializer_list<const char*> rows,
                           const Legend& legend = DefaultLegend());

// A monochrome bitmap from rows of '#' (0, black) and '.' (1, white).
MonoPtr MonoFromRows(std::initializer_list<const char*> rows);
