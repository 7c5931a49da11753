#include "render/bitmap_text.h"

#include <algorithm>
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

// Where the small font of a code page keeps the codes 161..190 and 255. The other codes from 128
// show the glyphs of the codes 64 lower, as they always have; these a player's name may hold, so
// each has a cell of its own: the codes 161..190 after the letters, and in code page 1250, whose
// slot for 255 holds the first extra letter, 255 after them.
struct SmallFontHighSlots {
    int codePage;
    int firstSignSlot;  // of code 161
    int lastCodeSlot;   // of code 255
};

static constexpr SmallFontHighSlots smallFontHighSlots[] = {
    {1252, 159, 158},
    {1250, 168, 198},
    {1251, 159, 158},
};

static int SmallFontSlot(int code)
{
    if (code < 128)
        return code - '!';
    if (int mapped = MapExtraLetter(code, true))
        return mapped - '!';
    const int codePage = edition ? edition->codePage : 1252;
    for (const SmallFontHighSlots& page : smallFontHighSlots) {
        if (page.codePage != codePage)
            continue;
        if (code >= 161 && code <= 190)
            return page.firstSignSlot + code - 161;
        if (code == 255)
            return page.lastCodeSlot;
    }
    return code - 64 - '!';
}

// One glyph as a text call puts it: the font, the slot and the box it is stretched to.
struct GlyphPlace {
    const Font* font;
    int slot;
    int x, y, width, height;
};

static bool HasSlot(const Font& font, int slot)
{
    return font.bits && slot >= 0 && slot < CvMonoWidth(font.bits) / font.cellWidth;
}

// Ink in `color`, everything else left as it was, in one pass: the glyph's ink bits are 0, so with
// black ink and white paper the brush shows through the ink only.
static void DrawGlyph(const GlyphPlace& g, uint32_t color)
{
    const Font& font = *g.font;
    if (!HasSlot(font, g.slot))
        return;
    int srcX = g.slot * font.cellWidth;
    const CvBrush saved = CvSelectedBrush(backBuffer);
    CvSelectBrush(backBuffer, CvSolidBrush(color));
    CvSetTextColor(backBuffer, 0x000000);
    CvSetBkColor(backBuffer, 0xFFFFFF);
    CvStretchBlitMono(backBuffer, g.x, g.y, g.width, g.height, font.bits, srcX, 0, font.cellWidth,
                      font.cellHeight, CvRopPatternWhereSourceBlack);
    CvSelectBrush(backBuffer, saved);
    // Two-colour pattern brushes take the text and background colours: they are left as text
    // drawing has always left them, `color` on white.
    CvSetTextColor(backBuffer, color);
}

static GlyphPlace PlaceCode(const GlyphSet& set, int code, int x, int y)
{
    if (set.normal == &digitFont)
        return {&digitFont, code - '0', x, y, set.width, set.height};
    if (set.normal == &smallFont)
        return {&smallFont, SmallFontSlot(code), x, y, set.width, set.height};
    if (code < 128)
        return {set.normal, code - '!', x, y, set.width, set.height};
    int mapped = MapExtraLetter(code, false);
    if (mapped)
        code = mapped;
    else if (code > 160)
        code -= 128;
    return {set.tall, code - '!', x, y - set.lift, set.width, set.height + set.lift};
}

void (*textDrawRecorder)(const TextDrawRecord& record);

static void Include(CvRect* r, const CvRect& add)
{
    if (add.left >= add.right || add.top >= add.bottom)
        return;
    if (r->left >= r->right || r->top >= r->bottom) {
        *r = add;
        return;
    }
    *r = {std::min(r->left, add.left), std::min(r->top, add.top), std::max(r->right, add.right),
          std::max(r->bottom, add.bottom)};
}

// The box of a glyph's ink bits, scaled as the blit scales them (whole multiples of the cell).
static CvRect GlyphInk(const GlyphPlace& g)
{
    const Font& font = *g.font;
    CvRect ink{0, 0, 0, 0};
    if (!HasSlot(font, g.slot))
        return ink;
    const int sx = g.width / font.cellWidth, sy = g.height / font.cellHeight;
    for (int row = 0; row < font.cellHeight; ++row) {
        for (int col = 0; col < font.cellWidth; ++col) {
            if (CvGetMonoPixel(font.bits, g.slot * font.cellWidth + col, row) != 0)
                continue;
            Include(&ink, {g.x + col * sx, g.y + row * sy, g.x + (col + 1) * sx, g.y + (row + 1) * sy});
        }
    }
    return ink;
}

// Runs `each` on every glyph the text draws, in order.
template <typename Each>
static void ForEachGlyph(const GlyphSet& set, const char* text, int length, int x, int y,
                         int lineStep, Each each)
{
    int penX = x;
    for (int i = 0; i < length; ++i) {
        int code = uint8_t(text[i]);
        if (code == '\n') {
            penX = x;
            y += lineStep;
            continue;
        }
        if (code >= set.firstCode)
            each(PlaceCode(set, code, penX, y));
        penX += set.advance;
    }
}

static void DrawTextBytes(const char* text, int length, int x, int y, uint32_t color, int size,
                          int lineStep)
{
    GlyphSet set;
    if (!text || !backBuffer || !ChooseGlyphSet(size, &set))
        return;
    for (int start = 0, lineY = y; textDrawRecorder && start < length; lineY += lineStep) {
        const char* end = static_cast<const char*>(memchr(text + start, '\n', size_t(length - start)));
        const int lineLength = end ? int(end - text) - start : length - start;
        TextDrawRecord record{text + start, lineLength, size, color, {0, 0, 0, 0}, {0, 0, 0, 0}};
        ForEachGlyph(set, text + start, lineLength, x, lineY, 0, [&](const GlyphPlace& g) {
            Include(&record.cells, {g.x, g.y, g.x + g.width, g.y + g.height});
            Include(&record.ink, GlyphInk(g));
        });
        textDrawRecorder(record);
        start += lineLength + 1;
    }
    ForEachGlyph(set, text, length, x, y, lineStep, [&](const GlyphPlace& g) { DrawGlyph(g, color); });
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
