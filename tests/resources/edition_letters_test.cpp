// Every letter of the three code pages, in every font that draws it, reads as itself: its mark
// reads as that mark and as no other (Í is no dotted I, Ê no Ē, Č no C with a lid, Ő no Ö, Å no
// Â), ø and Ø cross their counter and đ and Đ their stem, it stands as tall and reaches as low as
// the letter it is like (ß as b, д as а with a tail), and no glyph inks the column that parts
// English letters from the next. Player names may hold any letter of their edition's code page,
// so the class is every letter, not only those of today's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "glyph_cells.h"
#include "resources/resources.h"
#include "texts/texts.h"

namespace {

// How the text routine draws one kind of size: the small font alone, which shows codes 128..160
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
          codePage_(e.codePage),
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
        if (!size_.tallId)
            return Take(normal_, extra >= 0 ? 158 + extra : SmallSlot(code), 0, glyph);
        if (code < 128)
            return Take(normal_, code - 33, size_.lift, glyph);
        int slot = extra >= 0 ? 95 + extra : code > 160 ? code - 161 : code - 33;
        return Take(tall_, slot, 0, glyph);
    }

    // Whether the code is drawn from a glyph of its own: the small font shows codes 128..160 with
    // the ASCII glyphs 64 codes lower, unless the edition maps them onto its extra slots.
    bool FindOwn(int code, Cell* glyph) const
    {
        const bool mapped = extraLetters_ && ExtraLetterIndex(code) >= 0;
        return (code < 128 || code >= 161 || mapped) && Find(code, glyph);
    }

    Cell Of(int code) const
    {
        Cell glyph;
        Find(code, &glyph);
        return glyph;
    }

private:
    // The small font keeps the codes 161..190 after its letters, and the 1250 set, whose slot of
    // code 255 holds the first extra letter, code 255 after them.
    int SmallSlot(int code) const
    {
        const int firstSign = codePage_ == 1250 ? 168 : 159;
        if (code >= 161 && code <= 190)
            return firstSign + code - 161;
        if (code == 255 && codePage_ == 1250)
            return firstSign + 30;
        return (code < 128 ? code : code - 64) - 33;
    }

    bool Take(const BmpView& font, int slot, int lift, Cell* glyph) const
    {
        if (slot < 0 || slot >= font.width / size_.cellWidth)
            return false;
        *glyph = GlyphAt(font, size_.cellWidth, slot, lift);
        return true;
    }

    const TextSize& size_;
    int codePage_;
    bool extraLetters_;
    BmpView normal_, tall_;
};

// The marks and strokes, as the letter table writes them.
enum Mark : char {
    NoMark = ' ',
    Grave = '`',
    Acute = '\'',
    Circumflex = '^',
    Tilde = '~',
    Diaeresis = ':',
    Ring = 'o',
    Caron = 'v',
    Breve = 'u',
    DoubleAcute = '"',
    Dot = '.',
    Below = ',',   // cedilla or ogonek
    Beside = '>',  // the caron of t, l and L, an apostrophe beside the letter
    Slash = '/',   // the stroke of ø and Ø across the counter
    Bar = '-',     // the bar of đ, Đ and Ð across the stem
};

bool IsMarkAbove(char mark)
{
    constexpr char marksAbove[] = {Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Caron, Breve,
                                   DoubleAcute, Dot};
    return std::find(std::begin(marksAbove), std::end(marksAbove), mark) != std::end(marksAbove);
}

// The letters of one code page from `first` on, a column per code: the letter whose top row it
// keeps ('?' none of them), the letter whose foot it shares (on the baseline, or below it for a
// letter with a tail), and its mark. A blank column is a code that is no letter.
struct LetterRun {
    int codePage;
    int first;
    const char* top;
    const char* foot;
    const char* marks;
};

const LetterRun letterRuns[] = {
    // ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    {1252, 0xC0, "AAAAAAECEEEEIIIIDNOOOOO OUUUUYPb",
                 "AAAAAAECEEEEIIIIDNOOOOO OUUUUYPx",
                 "`'^~:o ,`'^:`'^:-~`'^~: /`'^:'  "},
    // àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ
    {1252, 0xE0, "aaaaaaeceeeexxxxbnooooo ouuuuyby",
                 "aaaaaaeceeeeiiiixnooooo ouuuuypy",
                 "`'^~:o ,`'^:`'^: ~`'^~: /`'^:' :"},
    // Š‹ŚŤŽŹ and šśťžź, the ten letters that the Croatian edition maps onto extra slots
    {1250, 0x8A, "S STZZ          s stzz",
                 "S STZZ          s stzz",
                 "v 'vv'          v '>v'"},
    // ˇ˘ŁĄ Ş Ż ł ąş Ľ ľż
    {1250, 0xA1, "  L A    S    Z   l     as L lz",
                 "  L A    S    Z   l     as L lz",
                 "    ,    ,    .         ,, > >."},
    // ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß
    {1250, 0xC0, "RAAAALCCCEEEEIIDDNNOOOO RUUUUYTb",
                 "RAAAALCCCEEEEIIDDNNOOOO RUUUUYTx",
                 "''^u:'',v',:v'^v-'v'^\": vo'\":', "},
    // ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙
    {1250, 0xE0, "raaaalccceeeexxd?nnoooo ruuuuyt ",
                 "raaaalccceeeeiiddnnoooo ruuuuyt ",
                 "''^u:'',v',:v'^v-'v'^\": vo'\":', "},
    // ЎўЈ Ґ Ё Є Ї Ііґ ё є јЅѕї
    {1251, 0xA1, "HyJ ?  E C    I  Ii?   e c jSsx",
                 "HyJ H  E C    I  Iix   e c jSsi",
                 "uu     :      :        :      :"},
    // АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ
    {1251, 0xC0, "AHBHHEHHHHKHMHOHPCTHHXHHHHHHHHHH",
                 "AHBHpEHHHHKHMHOHPCTHHXpHHpHHHHHH",
                 "         u                      "},
    // абвгдежзийклмнопрстуфхцчшщъыьэюя
    {1251, 0xE0, "abxxxexxxxxxxxoxpcxy?xxxxxxxxxxx",
                 "axxxpexxxxxxxxoxpcxypxpxxpxxxxxx",
                 "         u                      "},
};

struct Letter {
    int code;
    char top, foot, mark;
};

std::vector<Letter> LettersOf(int codePage, bool extraLetters)
{
    std::vector<Letter> letters;
    for (const LetterRun& run : letterRuns) {
        if (run.codePage != codePage || (run.first < 0xA0 && !extraLetters))
            continue;
        for (int i = 0; run.top[i]; ++i)
            if (run.top[i] != ' ')
                letters.push_back({run.first + i, run.top[i], run.foot[i], run.marks[i]});
    }
    return letters;
}

// Runs of ink in row y, as [first, end) columns, left to right.
using Run = std::pair<int, int>;

std::vector<Run> RunsOf(const Cell& cell, int y)
{
    std::vector<Run> runs;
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

int Width(const Run& run)
{
    return run.second - run.first;
}

// Paper in rows 0..lastRow that ink closes in, as pixel lists; a component that reaches the edge
// of those rows is open.
std::vector<std::vector<std::pair<int, int>>> ClosedPaper(const Cell& cell, int lastRow)
{
    std::vector<bool> seen(size_t(cell.width * (lastRow + 1)));
    std::vector<std::vector<std::pair<int, int>>> closed;
    for (int y0 = 0; y0 <= lastRow; ++y0)
        for (int x0 = 0; x0 < cell.width; ++x0) {
            if (cell.At(x0, y0) || seen[size_t(y0 * cell.width + x0)])
                continue;
            std::vector<std::pair<int, int>> component, open{{x0, y0}};
            seen[size_t(y0 * cell.width + x0)] = true;
            bool edge = false;
            while (!open.empty()) {
                const auto [x, y] = open.back();
                open.pop_back();
                component.push_back({x, y});
                edge = edge || x == 0 || y == 0 || x == cell.width - 1 || y == lastRow;
                for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (nx < 0 || ny < 0 || nx >= cell.width || ny > lastRow || cell.At(nx, ny) ||
                        seen[size_t(ny * cell.width + nx)])
                        continue;
                    seen[size_t(ny * cell.width + nx)] = true;
                    open.push_back({nx, ny});
                }
            }
            if (!edge)
                closed.push_back(component);
        }
    return closed;
}

// The widest ink run in row y that lies over or under a pixel of `pixels` in row `from`.
int WidestRunBeside(const Cell& cell, const std::vector<std::pair<int, int>>& pixels, int from, int y)
{
    int widest = 0;
    for (const Run& run : RunsOf(cell, y))
        for (const auto& [x, py] : pixels)
            if (py == from && x >= run.first && x < run.second && Width(run) > widest)
                widest = Width(run);
    return widest;
}

// A ring closes paper in rows 0..lastRow (the letter's top row included, as a ring may close on
// it) and is no wider at its foot than at its head. A circumflex that closes on a flat top is
// wider at its foot; a dot or a diaeresis closes nothing in.
bool HasRing(const Cell& glyph, int lastRow)
{
    for (const auto& paper : ClosedPaper(glyph, lastRow)) {
        int top = lastRow, bottom = 0;
        for (const auto& [x, y] : paper) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const int head = WidestRunBeside(glyph, paper, top, top - 1);
        const int foot = WidestRunBeside(glyph, paper, bottom, bottom + 1);
        if (head > 0 && foot > 0 && foot <= head)
            return true;
    }
    return false;
}

// The marks above a letter that its mark rows (and, for a ring, the row below them) show.
std::set<char> MarksShown(const Cell& glyph, int markEnd)
{
    std::set<char> shown;
    const Cell mark = RowsOf(glyph, 0, markEnd);
    const int top = mark.TopRow(), bottom = mark.BottomRow();
    if (top < 0)
        return shown;
    std::vector<std::vector<Run>> rows(size_t(mark.height));
    std::vector<int> inked;
    for (int y = top; y <= bottom; ++y) {
        rows[size_t(y)] = RunsOf(mark, y);
        if (!rows[size_t(y)].empty())
            inked.push_back(y);
    }
    auto every = [&](auto test) {
        for (int y : inked)
            if (!test(rows[size_t(y)]))
                return false;
        return true;
    };
    const std::vector<Run>& head = rows[size_t(top)];
    const std::vector<Run>& foot = rows[size_t(bottom)];
    const bool tall = bottom > top;
    const bool single = every([](const std::vector<Run>& r) { return r.size() == 1; });
    const bool paired = every([](const std::vector<Run>& r) { return r.size() == 2; });
    if (tall && single && head[0].first > foot[0].first && head[0].second > foot[0].second)
        shown.insert(Acute);
    if (tall && single && head[0].first < foot[0].first && head[0].second < foot[0].second)
        shown.insert(Grave);
    if (single && Width(head[0]) <= std::max(1, mark.width / 4) &&
        every([&](const std::vector<Run>& r) { return r[0] == head[0]; }))
        shown.insert(Dot);
    if (tall && head.size() == 1 && foot.size() == 2 && foot[0].first < head[0].first &&
        foot[1].second > head[0].second)
        shown.insert(Circumflex);
    if (tall && head.size() == 2 && foot.size() == 1) {
        const Run gap{head[0].second, head[1].first};
        const int narrowest = std::min(Width(head[0]), Width(head[1]));
        const int widest = std::max(Width(head[0]), Width(head[1]));
        if (foot[0].first >= gap.first && foot[0].second <= gap.second && Width(foot[0]) <= narrowest)
            shown.insert(Caron);
        if (Width(foot[0]) > widest && foot[0].first <= gap.first && foot[0].second >= gap.second)
            shown.insert(Breve);
    }
    // Two dots: each row's runs centred where the top row's are. Two strokes of a double acute:
    // each row's runs are the top row's, moved left together as the rows go down.
    if (paired && every([&](const std::vector<Run>& r) {
            for (int i = 0; i < 2; ++i) {
                const int moved = (r[i].first + r[i].second) - (head[i].first + head[i].second);
                if (moved < -1 || moved > 1)
                    return false;
            }
            return true;
        }))
        shown.insert(Diaeresis);
    if (tall && paired && foot[0].first < head[0].first && every([&](const std::vector<Run>& r) {
            const int moved = r[0].first - head[0].first;
            return r[0].second - head[0].second == moved && r[1].first - head[1].first == moved &&
                   r[1].second - head[1].second == moved;
        }))
        shown.insert(DoubleAcute);
    // A wave: from its left end low, up in the top row alone, down in the bottom row alone, and up
    // again at its right end.
    if (tall && !shown.count(DoubleAcute)) {
        int stage = 0, left = -1, right = -1;
        for (int x = 0; x < mark.width; ++x) {
            const bool up = mark.At(x, top), down = mark.At(x, bottom);
            if (up || down) {
                right = x;
                left = left < 0 ? x : left;
            }
            if ((stage == 0 && up && !down) || (stage == 1 && down && !up) || (stage == 2 && up))
                ++stage;
        }
        if (stage >= 3 && mark.At(left, bottom) && mark.At(right, top))
            shown.insert(Tilde);
    }
    if (HasRing(glyph, markEnd)) {
        shown.insert(Ring);
        shown.erase(Circumflex);
    }
    return shown;
}

// Two closed counters, one up and left of the other: a stroke from lower left to upper right
// parts the counter. O has one counter, and a dot inside it parts nothing.
bool HasSlash(const Cell& body)
{
    std::vector<std::pair<double, double>> middles;
    for (const auto& paper : ClosedPaper(body, body.height - 1)) {
        double x = 0, y = 0;
        for (const auto& [px, py] : paper) {
            x += px;
            y += py;
        }
        middles.push_back({x / double(paper.size()), y / double(paper.size())});
    }
    for (const auto& a : middles)
        for (const auto& b : middles)
            if (a.first < b.first && a.second < b.second)
                return true;
    return false;
}

// A bar `thickness` rows high across a stem: its rows reach a column past the stem on both sides,
// where the rows a bar's thickness above and below it have only the stem.
bool HasBar(const Cell& glyph)
{
    for (int thickness = 1; thickness <= 2; ++thickness)
        for (int y = thickness; y + 2 * thickness - 1 < glyph.height; ++y) {
            const int above = y - thickness, below = y + 2 * thickness - 1;
            for (int x = 1; x + 1 < glyph.width; ++x) {
                if (!glyph.At(x, above) || !glyph.At(x, below) || glyph.At(x - 1, above) ||
                    glyph.At(x - 1, below))
                    continue;
                int end = x;
                while (glyph.At(end, above) && glyph.At(end, below))
                    ++end;
                if (glyph.At(end, above) || glyph.At(end, below))
                    continue;
                bool crosses = true;
                for (int row = y; row < y + thickness; ++row) {
                    bool across = false;
                    for (const Run& run : RunsOf(glyph, row))
                        across = across || (run.first <= x - 1 && run.second >= end + 1);
                    crosses = crosses && across;
                }
                if (crosses)
                    return true;
            }
        }
    return false;
}

// Where one size draws its letters: the English letters give the rows and the clear columns.
struct Frame {
    int capitalMarkEnd;  // marks over a capital lie above this row, over a small letter above
    int smallMarkEnd;    // this one
    int baseline;        // the bottom row of a letter without a tail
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

// One letter as one size draws it, with what the table says of it.
struct DrawnLetter {
    const Letter& letter;
    const Cell& glyph;
    const EditionGlyphs& glyphs;
    const Frame& frame;
    const TextSize& size;

    Cell Like(char c) const { return glyphs.Of(uint8_t(c)); }

    // A capital, or a small letter as tall as one, takes its mark over its shortened body.
    bool Tall() const
    {
        return letter.top != '?' && Like(letter.top).TopRow() < frame.smallMarkEnd;
    }

    bool HasMarkAbove() const { return IsMarkAbove(letter.mark); }

    // The rows above the letter: its mark's rows, or for an unmarked letter those above the top row
    // of the letter it is like.
    int MarkEnd() const
    {
        if (HasMarkAbove())
            return Tall() ? frame.capitalMarkEnd : frame.smallMarkEnd;
        return letter.top == '?' ? 0 : Like(letter.top).TopRow();
    }
};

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

std::string MarksText(const std::set<char>& marks)
{
    static const std::pair<char, const char*> names[] = {
        {Grave, "grave"}, {Acute, "acute"}, {Circumflex, "circumflex"}, {Tilde, "tilde"},
        {Diaeresis, "diaeresis"}, {Ring, "ring"}, {Caron, "caron"}, {Breve, "breve"},
        {DoubleAcute, "double acute"}, {Dot, "dot"}};
    std::string text;
    for (const auto& [mark, name] : names)
        if (marks.count(mark))
            text += text.empty() ? name : std::string(", ") + name;
    return text.empty() ? "no mark" : text;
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
            check(e, bytes, glyphs, frame, size);
        }
    }
}

// Calls check once for each way the editions draw their code page in each size (cp1250 with and
// without the extra slots).
template <typename Check>
void ForEveryCodePageAndSize(Check check)
{
    std::set<std::tuple<int, bool, const TextSize*>> seen;
    ForEveryEditionAndSize([&](const Edition& e, const std::set<int>&, const EditionGlyphs& glyphs,
                               const Frame& frame, const TextSize& size) {
        if (seen.insert({e.codePage, e.extraLetters, &size}).second)
            check(e, glyphs, frame, size);
    });
}

// Calls check with every letter of every code page in every size that draws it from a glyph of
// its own.
template <typename Check>
void ForEveryLetter(Check check)
{
    ForEveryCodePageAndSize([&](const Edition& e, const EditionGlyphs& glyphs, const Frame& frame,
                                const TextSize& size) {
        for (const Letter& letter : LettersOf(e.codePage, e.extraLetters)) {
            Cell glyph;
            if (!glyphs.FindOwn(letter.code, &glyph))
                continue;
            SCOPED_TRACE("cp" + std::to_string(e.codePage) + " " + Hex(letter.code));
            check(DrawnLetter{letter, glyph, glyphs, frame, size});
        }
    });
}

// The codes a typed name may hold beyond ASCII: every code from 161 on, and the extra letters where
// the edition takes them.
std::vector<int> NameCodesOf(const Edition& e)
{
    std::vector<int> codes;
    for (int code = 161; code <= 255; ++code)
        codes.push_back(code);
    for (int code = 0x80; code < 0xA0 && e.extraLetters; ++code)
        if (ExtraLetterIndex(code) >= 0)
            codes.push_back(code);
    return codes;
}

// Codes that draw as another code's glyph by design: the soft hyphen, and the Cyrillic letters
// with a Latin twin.
struct LookAlikes {
    int codePage;  // 0 every code page
    const char* codes;
    const char* like;
};

const LookAlikes lookAlikes[] = {
    {0, "\xAD", "-"},
    // АВЕКМНОРСТХаеорсухЅѕІіЈј
    {1251,
     "\xC0\xC2\xC5\xCA\xCC\xCD\xCE\xD0\xD1\xD2\xD5\xE0\xE5\xEE\xF0\xF1\xF3\xF5"
     "\xBD\xBE\xB2\xB3\xA3\xBC",
     "ABEKMHOPCTXaeopcyxSsIiJj"},
};

bool LookAlike(int codePage, int a, int b)
{
    for (const LookAlikes& run : lookAlikes)
        for (int i = 0; (run.codePage == 0 || run.codePage == codePage) && run.codes[i]; ++i) {
            const int code = uint8_t(run.codes[i]), like = uint8_t(run.like[i]);
            if ((a == code && b == like) || (b == code && a == like))
                return true;
        }
    return false;
}

bool SameInk(const Cell& a, const Cell& b)
{
    return a.width == b.width && a.height == b.height && a.ink == b.ink;
}

// A player's name may hold any of them, and the screens that show it draw it in every size: the
// small font of the info screen and the milestone box too, where Ё once showed as h.
TEST(EditionLetters, EveryCodeANameMayHoldDrawsAGlyphOfItsOwn)
{
    ForEveryCodePageAndSize([](const Edition& e, const EditionGlyphs& glyphs, const Frame&,
                               const TextSize&) {
        std::vector<std::pair<int, Cell>> drawn;
        for (int code = '!'; code < 0x7F; ++code)
            drawn.push_back({code, glyphs.Of(code)});
        std::string blank, shared;
        for (int code : NameCodesOf(e)) {
            Cell glyph;
            if (!glyphs.FindOwn(code, &glyph) || glyph.TopRow() < 0) {
                blank += " " + Hex(code);
                continue;
            }
            for (const auto& [other, otherGlyph] : drawn)
                if (SameInk(glyph, otherGlyph) && !LookAlike(e.codePage, code, other))
                    shared += " " + Hex(code) + "=" + Hex(other);
            drawn.push_back({code, glyph});
        }
        EXPECT_EQ(blank, "") << "cp" << e.codePage << " codes that draw nothing";
        EXPECT_EQ(shared, "") << "cp" << e.codePage << " codes that draw another code's glyph";
    });
}

TEST(EditionLetters, EveryLetterShowsItsOwnMarkAndNoOther)
{
    ForEveryLetter([](const DrawnLetter& d) {
        if (d.letter.mark == Beside)
            return;  // an apostrophe beside the letter: the marks test checks it stands apart
        std::set<char> expected;
        if (d.HasMarkAbove())
            expected.insert(d.letter.mark);
        EXPECT_EQ(MarksText(MarksShown(d.glyph, d.MarkEnd())), MarksText(expected));
    });
}

TEST(EditionLetters, EveryLetterStandsAsTallAndReachesAsLowAsTheLetterItIsLike)
{
    ForEveryLetter([](const DrawnLetter& d) {
        if (d.letter.top != '?' && d.letter.mark != Beside) {
            const int bodyTop = d.HasMarkAbove()
                                    ? RowsOf(d.glyph, d.MarkEnd(), d.glyph.height).TopRow()
                                    : d.glyph.TopRow();
            const int shortened = d.HasMarkAbove() && d.Tall() ? d.size.shortening : 0;
            EXPECT_EQ(bodyTop, d.Like(d.letter.top).TopRow() + shortened)
                << "top row, like " << d.letter.top;
        }
        const int footOfLike = d.Like(d.letter.foot).BottomRow();
        if (d.letter.mark == Below || footOfLike > d.frame.baseline)
            EXPECT_GT(d.glyph.BottomRow(), d.frame.baseline) << "reaches below the baseline";
        else
            EXPECT_EQ(d.glyph.BottomRow(), footOfLike) << "bottom row, like " << d.letter.foot;
    });
}

TEST(EditionLetters, TheStrokesOfOAndDCrossTheirCounterAndTheirStem)
{
    ForEveryLetter([](const DrawnLetter& d) {
        const int bodyTop = d.letter.top == '?' ? 0 : d.Like(d.letter.top).TopRow();
        const Cell body = RowsOf(d.glyph, bodyTop, d.glyph.height);
        if (d.letter.mark == Slash || d.letter.top == 'O' || d.letter.top == 'o') {
            EXPECT_EQ(HasSlash(body), d.letter.mark == Slash) << "a stroke across the counter";
        }
        if (d.letter.mark == Bar || d.letter.foot == 'D' || d.letter.foot == 'd') {
            EXPECT_EQ(HasBar(d.glyph), d.letter.mark == Bar) << "a bar across the stem";
        }
    });
}

TEST(EditionLetters, NoGlyphInksTheColumnThatEnglishLettersKeepClear)
{
    ForEveryEditionAndSize([](const Edition& e, const std::set<int>& bytes,
                              const EditionGlyphs& glyphs, const Frame& frame, const TextSize&) {
        ASSERT_FALSE(frame.clearColumns.empty());
        std::set<int> codes = bytes;
        for (const Letter& letter : LettersOf(e.codePage, e.extraLetters))
            codes.insert(letter.code);
        std::string inked;
        for (int code : codes) {
            Cell glyph;
            // The smiling face of the all-solved button is a picture that fills its cell.
            if (code <= ' ' || code == 0x7F || !glyphs.FindOwn(code, &glyph))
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
