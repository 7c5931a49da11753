#pragma once
// The 17 fixed colours with one solid brush and one pen each, the brush of ordinary pieces, the
// two pattern brushes, and the board background colour.

#include <cstdint>

#include "platform/canvas/canvas.h"

enum PaletteIndex : uint8_t {
    PalBlack = 0,
    PalBrown = 1,
    PalDarkBlue = 2,
    PalPurple = 3,
    PalDarkRed = 4,
    PalDarkGreen = 5,
    PalLightCyan = 6,
    PalYellow = 7,
    PalWhite = 8,
    PalLightGrey = 9,
    PalDarkGrey = 10,
    PalTeal = 11,
    PalLightGreen = 12,
    PalLightBlue = 13,
    PalMagenta = 14,
    PalLightRed = 15,
    PalOrange = 16,
};
constexpr int paletteSize = 17;

// Colour values (0x00BBGGRR) by index, exactly as the program uses them.
extern const uint32_t palette[paletteSize];

// One solid brush and one one-pixel pen per index, in the back buffer's nearest colour. Valid
// after CreatePaletteObjects; kept until the process ends.
extern CvBrush brushes[paletteSize];
extern CvPen pens[paletteSize];

// Ordinary pieces' fill, from the "normal color" setting; replaced by CreateNormalPieceBrush.
extern CvBrush normalPieceBrush;

// 8 x 8 two-colour pattern of pixel pairs shifted by two each row: the first colour (the back
// buffer's text colour at fill time) and the second (its background colour). From resource 106.
extern CvBrush hoverBrush;

// 8 x 8 stripes in colours of their own: rows 0, 3, 4, 7 dark grey, the others black. Resource 107.
extern CvBrush holeCoverBrush;

// Makes the pattern brushes from resources 106 and 107 (the decoded bitmaps are not kept). At
// start-up, before the back buffer exists.
void CreatePatternBrushes();

// Makes the 17 brushes and pens from the back buffer's nearest colours. At start-up, after
// CreateBackBuffer.
void CreatePaletteObjects();

// Replaces normalPieceBrush with a solid brush in the nearest colour to `color` (0x00BBGGRR).
void CreateNormalPieceBrush(uint32_t color);

// The colour value of a palette index; an index outside 0..16 names no colour and gives black.
uint32_t GetPaletteColor(int index);

// The solid brush of a palette index; an index outside 0..16 gives black's.
const CvBrush& GetPaletteBrush(int index);

// Selects the pen and the brush of a palette index into the back buffer, for shapes outlined and
// filled in one colour. An index outside 0..16 selects black.
void SelectPaletteColor(int index);

// The board background: palette 10 (dark grey), or 0 (black) with the black-background option.
int GetBoardBackground();

// The other one of the pair, for whatever must stand out against the background.
int GetBoardContrast();
