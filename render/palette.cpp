/*
 * Holds the fixed palette and the drawing objects built from it. CreatePaletteObjects turns each
 * entry into a brush and a pen matched to the back buffer, so it needs the back buffer to exist.
 * CreatePatternBrushes decodes the hover and hole-cover patterns from resources. The lookup
 * helpers map an out-of-range index to black. The board background and its contrast colour switch
 * with the black-background setting.
 */
#include "render/palette.h"

#include "platform/canvas/bmp.h"
#include "render/back_buffer.h"
#include "render/render_hooks.h"
#include "resources/resources.h"

const uint32_t palette[paletteSize] = {
    0x000000, 0x0050A0, 0xA00000, 0xA000A0, 0x0000A0, 0x00A700, 0xFFF750, 0x50F8FF, 0xFFF7FF,
    0xA0A7A0, 0x505050, 0xA0A700, 0x50F850, 0xFF5050, 0xFF50FF, 0x5050FF, 0x00A0FF,
};

CvBrush brushes[paletteSize];
CvPen pens[paletteSize];
// Used until CreateNormalPieceBrush replaces it.
CvBrush normalPieceBrush = CvSolidBrush(0x0050A0);
// Both pattern brushes stay null until CreatePatternBrushes succeeds, and stay null if a decode
// fails.
CvBrush hoverBrush = CvNullBrush();
CvBrush holeCoverBrush = CvNullBrush();

void CreatePatternBrushes()
{
    ResourceBytes hover = FindResourceBytes(ResHoverPattern);
    if (CvMono* bits = CvDecodeBmpMono(hover.data, hover.size)) {
        hoverBrush = CvMonoBitmapBrush(bits);
        // The bitmap is destroyed once the brush is made from it.
        CvDestroyMono(bits);
    }
    ResourceBytes cover = FindResourceBytes(ResHoleCoverPattern);
    if (CvSurface* bits = CvDecodeBmp(cover.data, cover.size)) {
        holeCoverBrush = CvBitmapBrush(bits);
        CvDestroySurface(bits);
    }
}

void CreatePaletteObjects()
{
    for (int i = 0; i < paletteSize; ++i) {
        // Each entry is matched to the nearest colour the back buffer can show.
        uint32_t color = CvNearestColor(backBuffer, palette[i]);
        brushes[i] = CvSolidBrush(color);
        pens[i] = CvSolidPen(color);
    }
}

void CreateNormalPieceBrush(uint32_t color)
{
    normalPieceBrush = CvSolidBrush(CvNearestColor(backBuffer, color));
}

uint32_t GetPaletteColor(int index)
{
    // An out-of-range index falls back to black rather than reading past the table.
    return index >= 0 && index < paletteSize ? palette[index] : palette[PalBlack];
}

const CvBrush& GetPaletteBrush(int index)
{
    return brushes[index >= 0 && index < paletteSize ? index : PalBlack];
}

void SelectPaletteColor(int index)
{
    if (index < 0 || index >= paletteSize)
        index = PalBlack;
    CvSelectPen(backBuffer, pens[index]);
    CvSelectBrush(backBuffer, brushes[index]);
}

int GetBoardBackground()
{
    return GetBlackBackground() ? PalBlack : PalDarkGrey;
}

int GetBoardContrast()
{
    return GetBlackBackground() ? PalDarkGrey : PalBlack;
}
