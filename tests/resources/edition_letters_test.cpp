// Every character that an edition's texts use, in every font that draws it, reads as itself: a
// letter keeps the feature that tells it from its neighbours in the alphabet (д from а, Ő from Ö,
// Å from Ä, Ã from a bar), and no glyph inks the column that parts English letters from the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "glyph_cells.h"
#include "resources/resources.h"
#include "texts/texts.h"

namespace {

// How the text routine draws one kind of size: the small font alone, which shows codes 128..190
// with the glyphs of codes 64 lower; or a normal set for codes below 128 and a tall one, `lift`
// rows taller, for the codes from 128.
struct TextSize {
    const char* name;
    int normalId;
    int tallId;  // 0 for the small font
    int cellWidth;
    int lift;
    int shortening;  // rows that a capital under a mark gives up
};

const TextSize textSizes[] = {
    {"small", ResFontSmall, 0, 6, 0, 1},
    {"8-pixel", ResFont8, ResFont8High, 8, 1, 1},
    {"16-pixel", ResFont16, ResFont16High, 16, 2, 2},
};

const char* PageVariant(int codePage)
{
    return codePage == 1250 ? "cp1250" : codePage == 1251 ? "cp1251" : "";
}

// The glyphs of one size in one edition, as the text routine picks them, each in a cell as tall as
// the tall set's.
class EditionGlyphs {
public:
    EditionGlyphs(const TextSize& size, const Edition& e)
        : size_(size),
          extraLetters_(e.extraLetters),
          normal_(OpenFont(size.normalId, size.tallId ? "" : PageVariant(e.codePage))),
          tall_(size.tallId ? OpenFont(size.tallId, PageVariant(e.codePage)) : BmpView{})
    {
    }

    bool Sound() const { return normal_.sound && (!size_.tallId || tall_.sound); }

    // False when the code draws nothing.
    bool Find(int code, Cell* glyph) const
    {
        int extra = extraLetters_ ? ExtraLetterIndex(code) : -1;
        if (!size_.tallId) {
            int slot = extra >= 0 ? 158 + extra : (code < 128 ? code : code - 64) - 33;
            return Take(normal_, slot, 0, glyph);
        }
        if (code < 128)
            return Take(normal_, code - 33, size_.lift, glyph);
        int slot = extra >= 0 ? 95 + extra : code > 160 ? code - 161 : code - 33;
        return Take(tall_, slot, 0, glyph);
    }

    Cell Of(int code) const
    {
        Cell glyph;
        Find(code, &glyph);
        return glyph;
    }

private:
    bool Take(const BmpView& font, int slot, int lift, Cell* glyph) const
    {
        if (slot < 0 || slot >= font.width / size_.cellWidth)
            return false;
        *glyph = GlyphAt(font, size_.cellWidth, slot, lift);
        return true;
    }

    const TextSize& size_;
    bool extraLetters_;
    BmpView normal_, tall_;
};

// Runs of ink in row y, as [first, end) columns, left to right.
std::vector<std::pair<int, int>> RunsOf(const Cell& cell, int y)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < cell.width; ++x) {
        if (!cell.At(x, y))
            continue;
        int end = x;
        while (cell.At(end, y))
            ++end;
        runs.push_back({x, end});
        x = end;
    }
    return runs;
}

// Two strokes that slant as an acute does: two runs in the mark's top row and two in its bottom
// row, each lower one starting further left. A diaeresis keeps its dots in the same columns.
bool HasDoubleAcute(const Cell& mark)
{
    const int top = mark.TopRow(), bottom = mark.BottomRow();
    if (top < 0 || top == bottom)
        return false;
    const auto upper = RunsOf(mark, top), lower = RunsOf(mark, bottom);
    return upper.size() == 2 && lower.size() == 2 && lower[0].first < upper[0].first &&
           lower[1].first < upper[1].first;
}

// A ring: paper above row `end` that ink closes in, the letter's top row (`end`) included, as a
// ring may close on it. A dot or a diaeresis closes nothing in, and a ring drawn open at the bottom
// reads as a circumflex.
bool HasRing(const Cell& glyph, int end)
{
    const Cell region = RowsOf(glyph, 0, end + 1);
    std::vector<bool> reached(region.ink.size());
    std::vector<std::pair<int, int>> open;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= region.width || y > end || region.At(x, y) ||
            reached[size_t(y * region.width + x)])
            return;
        reached[size_t(y * region.width + x)] = true;
        open.push_back({x, y});
    };
    for (int x = 0; x < region.width; ++x) {
        reach(x, 0);
        reach(x, end);
    }
    for (int y = 0; y <= end; ++y) {
        reach(0, y);
        reach(region.width - 1, y);
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    for (int y = 0; y < end; ++y)
        for (int x = 0; x < region.width; ++x)
            if (!region.At(x, y) && !reached[size_t(y * region.width + x)])
                return true;
    return false;
}

// A wave: from the left, ink in the mark's top row alone, then in its bottom row alone, then in
// its top row again. A bar, as a macron or a one-row circumflex, has a single row.
bool HasTilde(const Cell& mark)
{
    const int top = mark.TopRow(), bottom = mark.BottomRow();
    if (top < 0 || top == bottom)
        return false;
    int stage = 0;
    for (int x = 0; x < mark.width && stage < 3; ++x) {
        const bool up = mark.At(x, top), down = mark.At(x, bottom);
        if ((stage == 0 && up && !down) || (stage == 1 && down && !up) || (stage == 2 && up))
            ++stage;
    }
    return stage == 3;
}

enum class Feature { Descender, DoubleAcute, Ring, Tilde };

// A letter, the feature that tells it from its neighbours, and those neighbours, which lack it.
struct LetterRule {
    int codePage;
    int code;
    const char* name;
    Feature feature;
    bool capital;
    std::vector<int> neighbours;
};

const LetterRule letterRules[] = {
    {1251, 0xE4, "д", Feature::Descender, false, {0xE0}},  // а
    {1251, 0xF6, "ц", Feature::Descender, false, {0xE8}},  // и
    {1251, 0xF9, "щ", Feature::Descender, false, {0xF8}},  // ш
    {1251, 0xC4, "Д", Feature::Descender, true, {0xC0}},   // А
    {1251, 0xD6, "Ц", Feature::Descender, true, {0xC8}},   // И
    {1251, 0xD9, "Щ", Feature::Descender, true, {0xD8}},   // Ш
    {1250, 0xD5, "Ő", Feature::DoubleAcute, true, {0xD6}},   // Ö
    {1250, 0xDB, "Ű", Feature::DoubleAcute, true, {0xDC}},   // Ü
    {1250, 0xF5, "ő", Feature::DoubleAcute, false, {0xF6}},  // ö
    {1250, 0xFB, "ű", Feature::DoubleAcute, false, {0xFC}},  // ü
    {1252, 0xC5, "Å", Feature::Ring, true, {0xC4}},          // Ä
    {1252, 0xE5, "å", Feature::Ring, false, {0xE4}},         // ä
    {1252, 0xC3, "Ã", Feature::Tilde, true, {0xC2, 0xC4}},   // Â Ä
    {1252, 0xD5, "Õ", Feature::Tilde, true, {0xD4, 0xD6}},   // Ô Ö
    {1252, 0xD1, "Ñ", Feature::Tilde, true, {}},
    {1252, 0xE3, "ã", Feature::Tilde, false, {0xE2, 0xE4}},  // â ä
    {1252, 0xF5, "õ", Feature::Tilde, false, {0xF4, 0xF6}},  // ô ö
    {1252, 0xF1, "ñ", Feature::Tilde, false, {}},
};

// Where one size draws its letters: the English letters give the rows and the clear columns.
struct Frame {
    int capitalMarkEnd;  // marks over a capital lie above this row, over a small letter above
    int smallMarkEnd;    // this one
    int baseline;        // the bottom row of a letter without a descender
    std::vector<int> clearColumns;
};

Frame FrameOf(const TextSize& size, const EditionGlyphs& glyphs)
{
    Frame frame;
    frame.capitalMarkEnd = glyphs.Of('H').TopRow() + size.shortening;
    frame.smallMarkEnd = glyphs.Of('x').TopRow();
    frame.baseline = glyphs.Of('x').BottomRow();
    std::vector<bool> used(size_t(size.cellWidth));
    for (const char* letters : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"})
        for (const char* c = letters; *c; ++c)
            for (int x = 0; x < size.cellWidth; ++x)
                used[size_t(x)] = used[size_t(x)] || glyphs.Of(*c).ColumnHasInk(x);
    for (int x = 0; x < size.cellWidth; ++x)
        if (!used[size_t(x)])
            frame.clearColumns.push_back(x);
    return frame;
}

bool HasFeature(const Cell& glyph, Feature feature, bool capital, const Frame& frame)
{
    if (feature == Feature::Descender)
        return glyph.BottomRow() > frame.baseline;
    const int markEnd = capital ? frame.capitalMarkEnd : frame.smallMarkEnd;
    if (feature == Feature::Ring)
        return HasRing(glyph, markEnd);
    const Cell mark = RowsOf(glyph, 0, markEnd);
    return feature == Feature::DoubleAcute ? HasDoubleAcute(mark) : HasTilde(mark);
}

std::set<int> BytesOf(const Edition& e)
{
    std::set<int> bytes;
    VisitEditionTexts(e, [](const char* text, void* context) {
        for (const char* c = text; c && *c; ++c)
            static_cast<std::set<int>*>(context)->insert(uint8_t(*c));
    }, &bytes);
    return bytes;
}

std::string Hex(int code)
{
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[code / 16] + digits[code % 16];
}

// Calls check with every edition, the bytes its texts use, and each size's glyphs and frame.
template <typename Check>
void ForEveryEditionAndSize(Check check)
{
    for (int i = 0; i < editionProgramCount; ++i) {
        const Edition& e = *editionPrograms[i].edition;
        const std::set<int> bytes = BytesOf(e);
        for (const TextSize& size : textSizes) {
            const EditionGlyphs glyphs(size, e);
            ASSERT_TRUE(glyphs.Sound()) << editionPrograms[i].code << " " << size.name;
            const Frame frame = FrameOf(size, glyphs);
            SCOPED_TRACE(std::string(editionPrograms[i].code) + " " + size.name);
            check(e, bytes, glyphs, frame);
        }
    }
}

TEST(EditionLetters, EveryLetterKeepsWhatTellsItFromItsNeighbours)
{
    ForEveryEditionAndSize([](const Edition& e, const std::set<int>& bytes,
                              const EditionGlyphs& glyphs, const Frame& frame) {
        for (const LetterRule& rule : letterRules) {
            Cell glyph;
            const bool used = rule.codePage == e.codePage && bytes.count(rule.code);
            if (!used || !glyphs.Find(rule.code, &glyph))
                continue;
            SCOPED_TRACE(rule.name);
            EXPECT_TRUE(HasFeature(glyph, rule.feature, rule.capital, frame));
            for (int neighbour : rule.neighbours) {
                const Cell other = glyphs.Of(neighbour);
                EXPECT_FALSE(HasFeature(other, rule.feature, rule.capital, frame))
                    << "and so has " << Hex(neighbour);
            }
        }
    });
}

TEST(EditionLetters, NoGlyphInksTheColumnThatEnglishLettersKeepClear)
{
    ForEveryEditionAndSize([](const Edition&, const std::set<int>& bytes,
                              const EditionGlyphs& glyphs, const Frame& frame) {
        ASSERT_FALSE(frame.clearColumns.empty());
        std::string inked;
        for (int code : bytes) {
            Cell glyph;
            // The smiling face of the all-solved button is a picture that fills its cell.
            if (code <= ' ' || code == 0x7F || !glyphs.Find(code, &glyph))
                continue;
            for (int x : frame.clearColumns)
                if (glyph.ColumnHasInk(x)) {
                    inked += " " + Hex(code);
                    break;
                }
        }
        EXPECT_EQ(inked, "");
    });
}

}  // namespace
