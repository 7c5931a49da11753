// The BMP decoder on arbitrary bytes: it must refuse or decode, never read out of bounds; a decoded
// picture is then used the ways the program uses its bitmaps.
#include <cstddef>
#include <cstdint>

#include "platform/canvas/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CvSurface* picture = CvDecodeBmp(data, size);
    CvMono* mono = CvDecodeBmpMono(data, size);
    if ((picture == nullptr) != (mono == nullptr))
        __builtin_trap();
    if (picture) {
        CvSurface* target = CvCreateSurface(24, 24);
        CvSelectBrush(target, CvBitmapBrush(picture));
        CvPatBlt(target, 0, 0, 24, 24, CvRopPatCopy);
        CvStretchBlit(target, 1, 1, 22, 22, picture, 0, 0, CvWidth(picture), CvHeight(picture),
                      CvRopSrcPaint);
        CvSelectBrush(target, CvMonoBitmapBrush(mono));
        CvStretchBlitMono(target, 0, 0, 24, 24, mono, 0, 0, 3, 3, CvRopSrcAnd);
        for (int i = 0; i < 24 * 24; ++i)
            if ((CvPixels(target)[i] >> 24) != 0xFF)
                __builtin_trap();
        CvDestroySurface(target);
    }
    CvDestroySurface(picture);
    CvDestroyMono(mono);
    return 0;
}
