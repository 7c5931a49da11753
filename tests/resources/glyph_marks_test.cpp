// The letters with marks in every font and code page: each is its base letter with the mark set
// apart, so that Ó does not read as 6 nor Ö as ö; only a mark that needs the clear row to keep its
// shape may rest on the letter.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glyph_cells.h"

namespace {

// The rows of an i or j that a mark takes the place of: its dot, above its last clear row.
Cell WithoutDot(Cell cell)
{
    int clear = -1;
    for (int y = cell.TopRow(); y < cell.BottomRow(); ++y)
        if (!cell.RowHasInk(y))
            clear = y;
    for (int y = 0; y <= clear; ++y)
        for (int x = 0; x < cell.width; ++x)
            cell.Set(x, y, false);
    return cell;
}

// Whether `cell` has ink within `rows` rows and `columns` columns of (x, y).
bool InkAround(const Cell& cell, int x, int y, int rows, int columns)
{
    for (int dy = -rows; dy <= rows; ++dy)
        for (int dx = -columns; dx <= columns; ++dx)
            if (cell.At(x + dx, y + dy))
                return true;
    return false;
}

// Every ink pixel of `a` has one of `b` in its column (give or take `columns`) within `rows` rows.
bool InkNear(const Cell& a, const Cell& b, int rows, int columns)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) && !InkAround(b, x, y, rows, columns))
                return false;
    return true;
}

bool Touches(const Cell& a, const Cell& b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) && InkAround(b, x, y, 1, 1))
                return true;
    return false;
}

// Touching: a double acute, ring or tilde whose shape one row or two cannot show takes the clear
// row as well and may rest on its letter.
enum class Place { Above, Below, Beside, Touching };

// How a font draws its marked letters. A cell has room above a capital for either the whole
// letter or a mark over a clear row, not both: such a letter may be up to `shortening` rows
// shorter than alone (one per eight rows of cell), and then each ink pixel of either stands
// within that many rows of one of the other, the two standing on the same bottom row. The
// 16-pixel sets are doubled with rounded steps, which moves an edge by a pixel: `slack`.
struct FontUnderTest {
    int id;
    int cellWidth;
    int normalId;  // the font of codes below 128 that the tall set lifts, or 0
    int lift;      // rows the tall set adds above the normal glyph box
    int shortening;
    int slack;
    int xHeightTop;  // the top row of a letter that needs no shortening
};

const FontUnderTest fonts[] = {
    {ResFont8High, 8, ResFont8, 1, 1, 0, 3},
    {ResFont16High, 16, ResFont16, 2, 2, 1, 6},
    {ResFontSmall, 6, 0, 0, 1, 0, 3},
};

int ExtraIndex(int code, const std::string& page)
{
    return page == "cp1250" ? ExtraLetterIndex(code) : -1;
}

// The slot of a code in a font, as the text routine maps it; -1 when the font has none.
int SlotOf(const FontUnderTest& font, int code, const std::string& page)
{
    int extra = ExtraIndex(code, page);
    if (font.id == ResFontSmall) {
        if (code < 128)
            return code - 33;
        if (extra >= 0)
            return 158 + extra;
        return code == 0xBF ? 94 : code >= 0xC0 ? code - 97 : -1;
    }
    if (extra >= 0)
        return 95 + extra;
    return code >= 0xA1 ? code - 161 : -1;
}

struct MarkedLetter {
    int code;
    int base;  // code of the base letter in the same code page
    Place place;
};

// A half of a code page's letters, 32 codes from `first`, as a string of base letters ('.' for
// none) and one of their places (a above, b below, r beside, t above and touching).
void AddRun(std::vector<MarkedLetter>* out, int first, const char* bases, const char* places)
{
    for (int i = 0; bases[i]; ++i) {
        if (bases[i] == '.')
            continue;
        Place place = places[i] == 'b'   ? Place::Below
                      : places[i] == 'r' ? Place::Beside
                      : places[i] == 't' ? Place::Touching
                                         : Place::Above;
        out->push_back({first + i, static_cast<unsigned char>(bases[i]), place});
    }
}

std::vector<MarkedLetter> MarkedLetters(const std::string& page)
{
    std::vector<MarkedLetter> letters;
    if (page.empty()) {
        AddRun(&letters, 0xC0, "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..",
               "ttttat.btttattta.ttttta..tttat..");
        AddRun(&letters, 0xE0, "aaaaaa.ceeeeiiii.nooooo..uuuuy.y",
               "aaaaat.baaaaaaaa.aaaaaa..aaaaa.a");
    } else if (page == "cp1250") {
        AddRun(&letters, 0xC0, "RAAAALCCCEEEEIID.NNOOOO.RUUUUYT.",
               "ttttattbttbatttt.ttttta.ttttatb.");
        AddRun(&letters, 0xE0, "raaaalccceeeeiid.nnoooo.ruuuuyt.",
               "aaaaatabaabaaaat.aaaaaa.ataaaab.");
        AddRun(&letters, 0x8A, "S.STZZ", "t.tttt");
        AddRun(&letters, 0x9A, "s.stzz", "a.rraa");
        AddRun(&letters, 0xA5, "A....S....Z", "b....b....a");
        AddRun(&letters, 0xB9, "as.L.lz", "bb.r.ra");
    } else {
        // Ў ў Ё Ї ё ї Й й; І and і are drawn as I and i.
        letters = {{0xA1, 0xD3, Place::Touching}, {0xA2, 0xF3, Place::Above},
                   {0xA8, 0xC5, Place::Above}, {0xAF, 'I', Place::Above},
                   {0xB8, 0xE5, Place::Above}, {0xBF, 'i', Place::Above},
                   {0xC9, 0xC8, Place::Touching}, {0xE9, 0xE8, Place::Above}};
    }
    return letters;
}

// What is wrong with `glyph` as `base` with a mark at `place`; empty when nothing.
std::string MarkFault(const FontUnderTest& font, const Cell& glyph, const Cell& base, Place place)
{
    const int bottom = base.BottomRow();
    const int slack = font.slack;
    if (place != Place::Below && glyph.BottomRow() != bottom)
        return "the letter does not stand on its base's bottom row";
    if (place == Place::Below) {
        Cell body = RowsOf(glyph, 0, bottom + 1);
        if (RowsOf(glyph, bottom + 1 + slack, glyph.height).TopRow() < 0)
            return "no mark below the letter";
        if (!InkNear(body, base, slack, slack) || !InkNear(base, body, slack, slack))
            return "the letter above the mark is not its base";
        return "";
    }
    if (place == Place::Beside) {
        // The mark is the ink with none of the base's near it.
        Cell body = BlankCell(glyph.width, glyph.height), mark = body;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                bool ofBase = InkAround(base, x, y, slack, slack);
                body.Set(x, y, glyph.At(x, y) && ofBase);
                mark.Set(x, y, glyph.At(x, y) && !ofBase);
            }
        if (mark.TopRow() < 0)
            return "no mark beside the letter";
        if (!InkNear(base, body, slack, slack))
            return "the letter beside the mark is not its base";
        if (Touches(mark, body))
            return "the mark touches the letter";
        return "";
    }
    if (place == Place::Touching) {
        // The letter starts where its base does, lower by the rows a tall letter gives up; the
        // mark is all that lies above.
        const int bodyTop = base.TopRow() + (base.TopRow() < font.xHeightTop ? font.shortening : 0);
        if (RowsOf(glyph, 0, bodyTop).TopRow() < 0)
            return "no mark above the letter";
        Cell body = RowsOf(glyph, bodyTop, glyph.height);
        const int shortened = bodyTop - base.TopRow();
        // A ring over a letter open at the top closes on a pixel of its own between the stems.
        for (int x = 0; x < body.width; ++x)
            if (!InkAround(base, x, bodyTop, shortened + slack, slack))
                body.Set(x, bodyTop, false);
        if (!InkNear(body, base, shortened + slack, slack) ||
            !InkNear(base, body, shortened + slack, slack))
            return "the letter below the mark is not its base";
        return "";
    }
    // Above: the body is the lowest run of rows with ink, the mark what lies above its clear row.
    int bodyTop = bottom;
    while (bodyTop > 0 && glyph.RowHasInk(bodyTop - 1))
        --bodyTop;
    if (RowsOf(glyph, 0, bodyTop).TopRow() < 0)
        return "no mark stands apart above the letter";
    int shortened = bodyTop - base.TopRow();
    if (shortened < 0 || shortened > font.shortening)
        return "the letter is " + std::to_string(shortened) + " rows shorter than its base";
    if (shortened > 0 && base.TopRow() >= font.xHeightTop)
        return "a letter with room for its mark is shortened";
    Cell body = RowsOf(glyph, bodyTop, glyph.height);
    if (!InkNear(body, base, shortened + slack, slack) ||
        !InkNear(base, body, shortened + slack, slack))
        return "the letter below the mark is not its base";
    return "";
}

TEST(GlyphMarks, EveryMarkedLetterIsItsBaseWithTheMarkApart)
{
    for (const std::string page : {"", "cp1250", "cp1251"}) {
        for (const FontUnderTest& font : fonts) {
            BmpView set = OpenFont(font.id, page);
            BmpView normal = font.normalId ? OpenFont(font.normalId, "") : BmpView{};
            ASSERT_TRUE(set.sound && (!font.normalId || normal.sound)) << font.id << page;
            for (const MarkedLetter& letter : MarkedLetters(page)) {
                int slot = SlotOf(font, letter.code, page);
                if (slot < 0)
                    continue;
                SCOPED_TRACE("font " + std::to_string(font.id) + " " + page + " code " +
                             std::to_string(letter.code));
                Cell glyph = GlyphAt(set, font.cellWidth, slot);
                Cell base = font.normalId && letter.base < 128
                                ? GlyphAt(normal, font.cellWidth, letter.base - 33, font.lift)
                                : GlyphAt(set, font.cellWidth, SlotOf(font, letter.base, page));
                if (letter.base == 'i' || letter.base == 'j')
                    base = WithoutDot(base);
                EXPECT_EQ(MarkFault(font, glyph, base, letter.place), "");
            }
        }
    }
}

}  // namespace

namespace {

bool InkBetween(const Cell& cell, int y, int firstColumn, int endColumn)
{
    for (int x = firstColumn; x < endColumn; ++x)
        if (cell.At(x, y))
            return true;
    return false;
}

// The Croatian đ: its bar crosses the stem, and a row of the stem alone parts it from the bowl,
// so that it does not read as d.
TEST(GlyphMarks, TheBarOfDjCrossesTheStemClearOfTheBowl)
{
    for (const FontUnderTest& font : fonts) {
        SCOPED_TRACE(font.id);
        BmpView set = OpenFont(font.id, "cp1250");
        ASSERT_TRUE(set.sound);
        Cell dj = GlyphAt(set, font.cellWidth, SlotOf(font, 0xF0, "cp1250"));
        // The stem is what the top of the letter inks, below the rounding of the doubled sets.
        int y = dj.TopRow() + font.slack;
        int stemLeft = 0;
        while (stemLeft < dj.width && !dj.At(stemLeft, y))
            ++stemLeft;
        int stemEnd = stemLeft;
        while (stemEnd < dj.width && dj.At(stemEnd, y))
            ++stemEnd;
        auto left = [&](int row) { return InkBetween(dj, row, 0, stemLeft); };
        auto right = [&](int row) { return InkBetween(dj, row, stemEnd, dj.width); };
        const int bottom = dj.BottomRow();
        while (y <= bottom && !(left(y) && right(y)))
            ++y;
        ASSERT_LE(y, bottom) << "no bar crosses the stem";
        while (y <= bottom && right(y))
            ++y;
        int stemAlone = 0;
        for (; y <= bottom && !left(y) && !right(y); ++y)
            ++stemAlone;
        EXPECT_GE(stemAlone, 1) << "the bar touches the bowl";
        EXPECT_TRUE(y <= bottom && left(y)) << "no bowl below the bar";
    }
}

// Ы and ы: the soft sign and the bar beside it stand a clear column apart in every set.
TEST(GlyphMarks, TheTwoPartsOfYeryStandApart)
{
    for (const FontUnderTest& font : fonts) {
        BmpView set = OpenFont(font.id, "cp1251");
        ASSERT_TRUE(set.sound);
        for (int code : {0xDB, 0xFB}) {
            SCOPED_TRACE(std::to_string(font.id) + " code " + std::to_string(code));
            Cell yery = GlyphAt(set, font.cellWidth, SlotOf(font, code, "cp1251"));
            int first = yery.width, last = -1;
            for (int x = 0; x < yery.width; ++x)
                for (int y = 0; y < yery.height; ++y)
                    if (yery.At(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            bool apart = false;
            for (int x = first + 1; x < last && !apart; ++x) {
                apart = true;
                for (int y = 0; y < yery.height; ++y)
                    apart = apart && !yery.At(x, y);
            }
            EXPECT_TRUE(apart);
        }
    }
}

}  // namespace
