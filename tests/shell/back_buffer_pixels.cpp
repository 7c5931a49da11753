/*
 * Reads pixels back from the shared back buffer, so tests can compare whole rows of the screen or
 * count one colour within a rectangle.
 */
#include "back_buffer_pixels.h"

#include "render/back_buffer.h"

std::vector<uint32_t> BackBufferRows(int top, int bottom)
{
    std::vector<uint32_t> rows;
    const uint32_t* pixels = CvPixels(backBuffer);
    const int stride = CvStride(backBuffer), width = CvWidth(backBuffer);
    // Each row copies only `width` pixels, skipping anything the stride adds beyond them.
    for (int y = top; y < bottom; ++y)
        rows.insert(rows.end(), pixels + y * stride, pixels + y * stride + width);
    return rows;
}

int CountColour(int left, int top, int right, int bottom, uint32_t colour)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += CvGetPixel(backBuffer, x, y) == colour;
    return n;
}
