#include "render/bitmap_text.h"

#include <cstring>
#include <initializer_list>

#include "engine/upcalls.h"
#include "platform/canvas/bmp.h"
#include "render/back_buffer.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "resources/resources.h"
#include "texts/texts.h"

char textBuffer[textBufferSize];

struct Font {
    CvMono* bits;
    int cellWidth;
    int cellHeight;
};

static Font digitFont, smallFont, font8, font8High, font16, font16High;

// The glyph set one size draws from: a normal set and, for codes from 128, a tall one.
struct GlyphSet {
    const Font* normal;
    const Font* tall;   // null for the sizes without tall glyphs
    int width, height;  // drawn glyph size of the normal set
    int lift;           // rows the tall glyphs add above the normal glyph box
    int advance;
    int firstCode;      // codes below it are not drawn
};

static Font LoadFont(int resourceId)
{
    for (const FontCell& cell : fontCells) {
        if (cell.resourceId != resourceId)
            continue;
        ResourceBytes bytes = FindResourceBytes(resourceId);
        return {CvDecodeBmpMono(bytes.data, bytes.size), cell.cellWidth, cell.cellHeight};
    }
    return {nullptr, 1, 1};
}

// The edition whose code-page variants the fonts hold.
static const Edition* fontsEdition;

void LoadFontBitmaps()
{
    if (digitFont.bits && fontsEdition == edition)
        return;
    for (Font* font : {&digitFont, &smallFont, &font8, &font8High, &font16, &font16High})
        CvDestroyMono(font->bits);
    fontsEdition = edition;
    digitFont = LoadFont(ResFontDigits);
    smallFont = LoadFont(ResFontSmall);
    font8 = LoadFont(ResFont8);
    font8High = LoadFont(ResFont8High);
    font16 = LoadFont(ResFont16);
    font16High = LoadFont(ResFont16High);
}

const CvMono* GetDigitFontBitmap()
{
    return digitFont.bits;
}

// The glyph sizes grow with the size argument; beyond this they would only leave the surface.
constexpr int maxTextSize = 255;

static bool ChooseGlyphSet(int size, GlyphSet* set)
{
    if (size < -1)
        return false;
    if (size == -1) {
        *set = {&digitFont, nullptr, 3, 5, 0, 4, '0'};
        return true;
    }
    if (size == 0) {
        int screen = UpScreen();
        int k = screen == ScreenMain || screen == ScreenReplay ? 1 : windowScale;
        *set = {&smallFont, nullptr, 6 * k, 10 * k, 0, 6 * k, '!'};
        return true;
    }
    int n = size > maxTextSize ? maxTextSize : size;
    bool odd = n % 2 == 1;
    *set = {odd ? &font8 : &font16, odd ? &font8High : &font16High, 8 * n, 8 * n, n, 8 * n, '!'};
    return true;
}

// The ten letters that only the Croatian edition maps onto the fonts' extra slots: their code
// after mapping, for the tall sets or the small font; 0 for every other code.
static int MapExtraLetter(int code, bool smallFontSet)
{
    if (!edition || !edition->extraLetters)
        return 0;
    if (code == 0x8A)
        return smallFontSet ? 0xBF : 0x80;
    if (code >= 0x8C && code <= 0x8F)
        return smallFontSet ? code + 0x34 : code - 11;
    if (code == 0x9A)
        return smallFontSet ? 0xC4 : 0x85;
    if (code >= 0x9C && code <= 0x9F)
        return smallFontSet ? code + 0x29 : code - 22;
    return 0;
}

// Ink in `color`, everything else left as it was, in one pass: the glyph's ink bits are 0, so with
// black ink and white paper the brush shows through the ink only.
static void DrawGlyph(const Font& font, int slot, int x, int y, int width, int height,
                      uint32_t color)
{
    if (!font.bits || slot < 0 || slot >= CvMonoWidth(font.bits) / font.cellWidth)
        return;
    int srcX = slot * font.cellWidth;
    const CvBrush saved = CvSelectedBrush(backBuffer);
    CvSelectBrush(backBuffer, CvSolidBrush(color));
    CvSetTextColor(backBuffer, 0x000000);
    CvSetBkColor(backBuffer, 0xFFFFFF);
    CvStretchBlitMono(backBuffer, x, y, width, height, font.bits, srcX, 0, font.cellWidth,
                      font.cellHeight, CvRopPatternWhereSourceBlack);
    CvSelectBrush(backBuffer, saved);
    // Two-colour pattern brushes take the text and background colours: they are left as text
    // drawing has always left them, `color` on white.
    CvSetTextColor(backBuffer, color);
}

static void DrawCode(const GlyphSet& set, int code, int x, int y, uint32_t color)
{
    if (set.normal == &digitFont) {
        DrawGlyph(digitFont, code - '0', x, y, set.width, set.height, color);
        return;
    }
    if (set.normal == &smallFont) {
        if (code >= 128) {
            int mapped = MapExtraLetter(code, true);
            code = mapped ? mapped : code - 64;
        }
        DrawGlyph(smallFont, code - '!', x, y, set.width, set.height, color);
        return;
    }
    if (code < 128) {
        DrawGlyph(*set.normal, code - '!', x, y, set.width, set.height, color);
        return;
    }
    int mapped = MapExtraLetter(code, false);
    if (mapped)
        code = mapped;
    else if (code > 160)
        code -= 128;
    DrawGlyph(*set.tall, code - '!', x, y - set.lift, set.width, set.height + set.lift, color);
}

static void DrawTextBytes(const char* text, int length, int x, int y, uint32_t color, int size,
                          int lineStep)
{
    GlyphSet set;
    if (!text || !backBuffer || !ChooseGlyphSet(size, &set))
        return;
    int penX = x;
    for (int i = 0; i < length; ++i) {
        int code = uint8_t(text[i]);
        if (code == '\n') {
            penX = x;
            y += lineStep;
            continue;
        }
        if (code >= set.firstCode)
            DrawCode(set, code, penX, y, color);
        penX += set.advance;
    }
}

int ScaleTextSize(int size)
{
    return size == -1 ? size : size * windowScale;
}

void DrawBitmapText(const char* text, int x, int y, uint32_t color, int size, int lineStep)
{
    if (text)
        DrawTextBytes(text, int(strlen(text)), x, y, color, size, lineStep);
}

void DrawTextCentered(int x, int y, const char* text, int size, int colorIndex, bool scalePosition)
{
    if (!text)
        return;
    int s = windowScale;
    uint32_t color = GetPaletteColor(colorIndex);
    if (scalePosition) {
        x *= s;
        y *= s;
    }
    size_t length = strnlen(text, textBufferSize - 2);
    memmove(textBuffer, text, length);
    textBuffer[length] = '\n';
    textBuffer[length + 1] = '\0';
    size = ScaleTextSize(size);
    const char* line = textBuffer;
    while (*line) {
        const char* end = strchr(line, '\n');
        int lineLength = int(end - line);
        DrawTextBytes(line, lineLength, x - 4 * size * lineLength, y, color, size, 0);
        y += 10 * size;
        line = end + 1;
    }
}
