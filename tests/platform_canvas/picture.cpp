/*
 * Helpers turning surfaces into text and text into surfaces, so pixel tests compare whole pictures
 * as strings. Picture reads the raw pixels row by row through the stride and maps each back to a
 * colour value and legend character; SurfaceFromRows and MonoFromRows paint rows through
 * CvSetPixel and CvSetMonoPixel.
 */
#include "picture.h"

#include <cstring>

const Legend& DefaultLegend()
{
    static const Legend legend{
        {kBlack, '.'}, {kWhite, '#'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}};
    return legend;
}

std::string Picture(const CvSurface* surface, const Legend& legend)
{
    std::string text;
    const uint32_t* pixels = CvPixels(surface);
    for (int y = 0; y < CvHeight(surface); ++y) {
        for (int x = 0; x < CvWidth(surface); ++x) {
            uint32_t p = pixels[size_t(y) * CvStride(surface) + size_t(x)];
            // Stored pixels swap the red and blue bytes and carry a top byte: 0xFF563412 reads
            // back as 0x123456.
            uint32_t color = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
            char c = '?';
            // On a duplicate colour the last legend entry wins.
            for (const auto& [value, symbol] : legend)
                if (value == color)
                    c = symbol;
            text += c;
        }
        text += '\n';
    }
    return text;
}

std::string Rows(std::initializer_list<const char*> rows)
{
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + '\n';
    return text;
}

SurfacePtr MakeSurface(int width, int height)
{
    return SurfacePtr(CvCreateSurface(width, height));
}

SurfacePtr SurfaceFromRows(std::initializer_list<const char*> rows, const Legend& legend)
{
    int height = int(rows.size());
    // Width comes from the first row; every row must be at least that long.
    int width = height ? int(std::strlen(*rows.begin())) : 0;
    SurfacePtr surface = MakeSurface(width, height);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            for (const auto& [value, symbol] : legend)
                if (symbol == row[x])
                    CvSetPixel(surface.get(), x, y, value);
        ++y;
    }
    return surface;
}

MonoPtr MonoFromRows(std::initializer_list<const char*> rows)
{
    int height = int(rows.size());
    int width = height ? int(std::strlen(*rows.begin())) : 0;
    MonoPtr mono(CvCreateMono(width, height));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            CvSetMonoPixel(mono.get(), x, y, row[x] == '#' ? 0 : 1);
        ++y;
    }
    return mono;
}
