// Every drawing call with arbitrary coordinates, origins, clips and brushes on a small surface: no
// call may read or write outside the pixel array, overflow, or run for long.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/canvas/canvas.h"

namespace {

// Reads the fuzz bytes four at a time in host byte order; with fewer than four left, those few
// fill the first bytes of a zero value, and once the input is empty every call returns 0 without
// advancing.
struct Input {
    const uint8_t* data;
    size_t size;

    int32_t Next()
    {
        int32_t v = 0;
        size_t n = size < 4 ? size : 4;
        std::memcpy(&v, data, n);
        data += n, size -= n;
        return v;
    }

    // Mostly small values near the surface, sometimes anything.
    int32_t Coordinate()
    {
        int32_t v = Next();
        // About one value in four, those whose low two bits are zero, passes through unchanged to
        // reach extreme coordinates; the rest land in -87..71, around the 64 by 48 surface. For
        // example 5 gives (1 % 80) - 8 = -7, and -3 gives (-1 % 80) - 8 = -9.
        return (v & 3) == 0 ? v : (v >> 2) % 80 - 8;
    }
};

void RunCall(CvSurface* s, const CvSurface* picture, const CvMono* mono, Input& in)
{
    // Eighteen kinds, so the default branch handles only kind 17.
    switch (uint32_t(in.Next()) % 18) {
    case 0:
        // Which bytes feed which argument of a call follows the compiler's evaluation order for
        // function arguments, so an input replays the same way only under the same build.
        CvFillRect(s, {in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()},
                   CvSolidBrush(in.Next()));
        break;
    case 1:
        CvFrameRect(s, {in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()},
                    CvSelectedBrush(s));
        break;
    case 2:
        CvRectangle(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 3:
        CvEllipse(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 4:
        CvRoundRect(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                    in.Coordinate(), in.Coordinate());
        break;
    case 5:
        CvArc(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
              in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 6:
        CvMoveTo(s, in.Coordinate(), in.Coordinate());
        CvLineTo(s, in.Coordinate(), in.Coordinate());
        break;
    case 7: {
        CvPoint points[6];
        // The count is 0..6, within the six points; a count of 0 hands the drawing calls an empty
        // list.
        int count = int(uint32_t(in.Next()) % 7);
        for (int i = 0; i < count; ++i) points[i] = CvPoint{in.Coordinate(), in.Coordinate()};
        CvSetPolyFillMode(s, CvFillMode(in.Next() & 1));
        if (in.Next() & 1)
            CvPolygon(s, points, count);
        else
            CvPolyline(s, points, count);
        break;
    }
    case 8:
        CvFloodFill(s, in.Coordinate(), in.Coordinate(), in.Next(), CvFloodKind(in.Next() & 1));
        break;
    case 9:
        CvSetWindowOrigin(s, in.Coordinate(), in.Coordinate());
        break;
    case 10:
        CvIntersectClipRect(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
        break;
    case 11: {
        CvRect rects[3];
        for (CvRect& r : rects)
            r = CvRect{in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()};
        // Three rectangles are always read, but 0..3 of them are passed, so an empty selection is
        // exercised as well.
        CvSelectClipRects(s, rects, int(uint32_t(in.Next()) % 4));
        break;
    }
    case 12:
        CvResetClip(s);
        break;
    case 13: {
        uint8_t rows[8];
        for (uint8_t& r : rows) r = uint8_t(in.Next());
        // The picture brush draws from the 5 by 7 surface set up for each run.
        CvSelectBrush(s, (in.Next() & 1) ? CvMonoPatternBrush(rows) : CvBitmapBrush(picture));
        break;
    }
    case 14:
        CvSelectPen(s, (in.Next() & 1) ? CvSolidPen(in.Next()) : CvNullPen());
        CvSetTextColor(s, in.Next());
        break;
    case 15:
        CvStretchBlit(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                      (in.Next() & 1) ? s : picture, in.Coordinate(), in.Coordinate(),
                      in.Coordinate(), in.Coordinate(), CvRop(in.Next()));
        break;
    case 16:
        CvStretchBlitMono(s, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                          mono, in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                          CvRop(in.Next()));
        break;
    default:
        CvSetPixel(s, in.Coordinate(), in.Coordinate(), in.Next());
        CvGetPixel(s, in.Coordinate(), in.Coordinate());
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CvSurface* s = CvCreateSurface(64, 48);
    // The picture and the mono bitmap get one filled rectangle and one changed pixel, so that
    // brushes and blits copy content that is not uniform.
    CvSurface* picture = CvCreateSurface(5, 7);
    CvMono* mono = CvCreateMono(9, 4);
    CvSetMonoPixel(mono, 1, 1, 0);
    CvFillRect(picture, CvRect{1, 1, 4, 6}, CvSolidBrush(0x3366CC));
    Input in{data, size};
    // The run stops after 64 calls or once the input is used up; the last call may read past the
    // end, and then gets zeros.
    for (int calls = 0; in.size > 0 && calls < 64; ++calls) RunCall(s, picture, mono, in);
    // Colours reach the canvas with arbitrary top bytes, so this check requires every drawing call
    // to leave each pixel's top byte at 0xFF.
    for (int i = 0; i < 64 * 48; ++i)
        if ((CvPixels(s)[i] >> 24) != 0xFF) __builtin_trap();
    CvDestroySurface(s);
    CvDestroySurface(picture);
    CvDestroyMono(mono);
    return 0;
}
