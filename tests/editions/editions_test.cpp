// The eleven editions side by side: the programs' table, the values each edition's layout takes
// from its texts and pictures, the fonts of its code page, and the Croatian letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/players.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/block_letters.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "resources/resources.h"
#include "shell/layout.h"
#include "tests/render/drawing_fixture.h"
#include "texts/texts.h"

namespace {

// What the per-edition tables fix, in the order of the language list.
struct Expected {
    const char* code;
    const Edition* edition;
    int codePage;
    int digitLimit;
    bool extraLetters;
    int statusLeft;          // left edge of the status area at 640 x 480
    int titleBoxWidth;       // "Press left button" on the title screen
    int smallBoxWidth;       // the same on the all-levels-solved and info screens
    int quitPromptTop;
    int scoreboardColumns, congratsColumns;
    int bannerWidth, bannerHeight;
    int labelWordWidth;      // the word of the overview labels; 0: none
};

const Expected editions[] = {
    {"en", &editionEnglish, 1252, 9, false, 320, 451, 201, 37, 39, 78, 402, 19, 44},
    {"es", &editionSpanish, 1252, 8, false, 250, 451, 201, 27, 41, 71, 357, 19, 50},
    {"de", &editionGerman, 1252, 8, false, 250, 451, 201, 27, 44, 58, 402, 19, 44},
    {"pt", &editionPortuguese, 1252, 8, false, 250, 451, 201, 27, 23, 42, 454, 27, 67},
    {"fr", &editionFrench, 1252, 9, false, 298, 465, 233, 27, 35, 67, 402, 19, 52},
    {"hr", &editionCroatian, 1250, 10, true, 282, 465, 233, 27, 34, 49, 426, 19, 33},
    {"ru", &editionRussian, 1251, 10, false, 298, 451, 201, 27, 20, 62, 390, 22, 46},
    {"hu", &editionHungarian, 1250, 7, false, 314, 451, 225, 37, 48, 53, 302, 23, 44},
    {"bg", &editionBulgarian, 1251, 10, false, 282, 451, 201, 37, 36, 62, 474, 22, 30},
    {"sv", &editionSwedish, 1252, 8, false, 320, 451, 209, 27, 40, 38, 402, 19, 38},
    {"da", &editionDanish, 1252, 8, false, 320, 451, 201, 37, 40, 43, 399, 19, 38},
};

// Puts `e` in force for a test and the English edition back afterwards.
class EditionScope {
public:
    explicit EditionScope(const Edition* e) { edition = e; }
    ~EditionScope() { edition = &editionEnglish; }
};

int BmpWidth(ResourceBytes bytes)
{
    return bytes.size >= 26 ? int(bytes.data[18] | bytes.data[19] << 8) : -1;
}
int BmpHeight(ResourceBytes bytes)
{
    return bytes.size >= 26 ? int(bytes.data[22] | bytes.data[23] << 8) : -1;
}

TEST(Editions, EveryEditionHasItsProgramInTheOrderOfTheLanguageList)
{
    ASSERT_EQ(editionProgramCount, int(std::size(editions)));
    for (int i = 0; i < editionProgramCount; ++i) {
        const Expected& x = editions[i];
        EXPECT_STREQ(editionPrograms[i].code, x.code);
        EXPECT_EQ(editionPrograms[i].edition, x.edition) << x.code;
        EXPECT_EQ(FindEdition(x.code), x.edition) << x.code;
        EXPECT_STREQ(EditionCode(*x.edition), x.code);
        EXPECT_EQ(x.edition->codePage, x.codePage) << x.code;
        EXPECT_EQ(x.edition->playerDigitLimit, x.digitLimit) << x.code;
        EXPECT_EQ(18 - int(std::strlen(x.edition->player.boxFormat)), x.digitLimit) << x.code;
        EXPECT_EQ(x.edition->extraLetters, x.extraLetters) << x.code;
        EXPECT_EQ(x.edition->layout.quitPromptTop, x.quitPromptTop) << x.code;
    }
    EXPECT_EQ(FindEdition("xx"), nullptr);
    static Edition copy = editionEnglish;
    EXPECT_STREQ(EditionCode(copy), "");
}

// The status area widens for a long "Best: %i moves"; the two "Press left button" boxes grow
// with their text. All three are computed from the texts, and must give the tables' values.
TEST(Editions, LayoutComputedFromTheTextsMatchesTheTables)
{
    for (const Expected& x : editions) {
        SCOPED_TRACE(x.code);
        EditionScope scope(x.edition);
        ComputeWindowLayout(640, 480);
        EXPECT_EQ(statusArea.left, x.statusLeft);

        const int length = int(std::strlen(x.edition->status.pressLeftButton));
        EXPECT_EQ(length > 27 ? 16 * (length + 1) + 1 : 451, x.titleBoxWidth);
        EXPECT_EQ(length > 24 ? 8 * (length + 1) + 1 : 201, x.smallBoxWidth);
    }
    ComputeWindowLayout(640, 480);
}

TEST(Editions, PicturesThatSpellWordsHaveTheTablesSizes)
{
    for (const Expected& x : editions) {
        SCOPED_TRACE(x.code);
        EditionScope scope(x.edition);
        const EditionHeadings& headings = CurrentEditionHeadings();
        EXPECT_EQ(headings.scoreboard->columns, x.scoreboardColumns);
        EXPECT_EQ(headings.congrats->columns, x.congratsColumns);
        EXPECT_EQ(headings.scoreboard->rows, 5);
        EXPECT_EQ(headings.congrats->rows, 5);
        ResourceBytes banner = FindResourceBytes(ResInfoBanner);
        EXPECT_EQ(BmpWidth(banner), x.bannerWidth);
        EXPECT_EQ(BmpHeight(banner), x.bannerHeight);
        EXPECT_EQ(x.edition->layout.gridLabelWordWidth, x.labelWordWidth);
        EXPECT_EQ(x.edition->layout.gridLabelGap, x.labelWordWidth ? 10 : 0);
        EXPECT_EQ(BmpWidth(FindResourceBytes(ResGridLabels)), 88 + x.labelWordWidth);
        // The fonts come in the edition's code page; 100, 104 and 120 are shared.
        const std::string page = x.codePage == 1252 ? "" : "cp" + std::to_string(x.codePage);
        for (int id : {ResFontSmall, ResFont8High, ResFont16High})
            EXPECT_EQ(FindResourceBytes(id).data, FindResourceVariant(id, page.c_str()).data) << id;
        for (int id : {ResFont8, ResFontDigits, ResFont16})
            EXPECT_EQ(FindResourceBytes(id).data, FindResourceVariant(id, "").data) << id;
    }
    // The German umlaut stands where the tables put it.
    const EditionHeadings* german = FindEditionHeadings("de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->congratsAccents[0].x, 158);
    EXPECT_EQ(german->congratsAccents[1].x, 167);
    EXPECT_EQ(german->congratsAccents[1].y, 11);
    EXPECT_EQ(german->congratsAccents[0].picture->cells[0], 0x27);
    EXPECT_EQ(FindEditionHeadings("en"), nullptr);
}

// The letters of a heading: runs of columns with ink, between empty columns.
struct HeadingLetter {
    int first, last;  // columns
};

uint8_t CellAt(const BlockLetterPicture& p, int column, int row)
{
    if (column < 0 || row < 0 || column >= p.columns || row >= p.rows)
        return 0x20;
    return p.cells[row * p.columns + column];
}

std::vector<HeadingLetter> LettersOf(const BlockLetterPicture& p)
{
    std::vector<HeadingLetter> letters;
    for (int column = 0; column < p.columns; ++column) {
        bool ink = false;
        for (int row = 0; row < p.rows; ++row)
            ink = ink || CellAt(p, column, row) != 0x20;
        if (ink && (letters.empty() || letters.back().last != column - 1))
            letters.push_back({column, column});
        else if (ink)
            letters.back().last = column;
    }
    return letters;
}

// Every side a cell joins has a cell that joins it back.
void ExpectJoinsMatch(const BlockLetterPicture& p)
{
    struct Side {
        uint8_t bit, back;
        int dx, dy;
    };
    const Side sides[] = {{1, 2, -1, 0}, {2, 1, 1, 0}, {4, 8, 0, -1}, {8, 4, 0, 1}};
    for (int row = 0; row < p.rows; ++row)
        for (int column = 0; column < p.columns; ++column) {
            const uint8_t code = CellAt(p, column, row);
            if (code == 0x20 || (code & 0xE0) != 0x40)
                continue;
            for (const Side& side : sides) {
                if (code & side.bit) {
                    EXPECT_TRUE(CellAt(p, column + side.dx, row + side.dy) & side.back)
                        << "column " << column << ", row " << row;
                }
            }
        }
}

// A heading reads as its word: every letter stands the full five rows, none has a loose cell on
// its edge (a leg or point cut off from its strokes; the middle cell of M, W and Z is theirs), and
// every mark stands above the heading, clear of it, over the middle of one letter. The screens
// draw the scoreboard's heading in cells of 10 and the other one in cells of 5, both centred on
// 500 units from design y 21.
TEST(Editions, HeadingLettersStandFullHeightWithTheirMarksAboveThem)
{
    constexpr int kTop = 21;
    for (const Expected& x : editions) {
        const EditionHeadings* headings = FindEditionHeadings(x.code);
        if (!headings)
            continue;
        struct Heading {
            const char* name;
            const BlockLetterPicture* picture;
            const HeadingAccent* accents;
            int cell;
        };
        const Heading pictures[] = {{"scoreboard", headings->scoreboard, headings->scoreboardAccents, 10},
                                    {"congrats", headings->congrats, headings->congratsAccents, 5}};
        for (const Heading& h : pictures) {
            SCOPED_TRACE(std::string(x.code) + " " + h.name);
            const BlockLetterPicture& p = *h.picture;
            ExpectJoinsMatch(p);
            const std::vector<HeadingLetter> letters = LettersOf(p);
            for (const HeadingLetter& letter : letters) {
                bool top = false, bottom = false;
                for (int column = letter.first; column <= letter.last; ++column) {
                    top = top || CellAt(p, column, 0) != 0x20;
                    bottom = bottom || CellAt(p, column, p.rows - 1) != 0x20;
                }
                EXPECT_TRUE(top && bottom) << "letter at column " << letter.first;
                if (letter.first == letter.last)
                    continue;  // I, ! and the like: a dot of their own is theirs
                for (int row = 0; row < p.rows; ++row)
                    for (int column = letter.first; column <= letter.last; ++column) {
                        const bool edge = row == 0 || row == p.rows - 1 || column == letter.first ||
                                          column == letter.last;
                        const bool alone = CellAt(p, column - 1, row) == 0x20 &&
                                           CellAt(p, column + 1, row) == 0x20 &&
                                           CellAt(p, column, row - 1) == 0x20 &&
                                           CellAt(p, column, row + 1) == 0x20;
                        EXPECT_FALSE(CellAt(p, column, row) != 0x20 && edge && alone)
                            << "column " << column << ", row " << row;
                    }
            }
            const int left = (500 - h.cell * p.columns) / 2;
            for (int i = 0; i < 2; ++i) {
                const HeadingAccent& accent = h.accents[i];
                if (!accent.picture)
                    continue;
                ExpectJoinsMatch(*accent.picture);
                const int cell = accent.cell ? accent.cell : h.cell;
                EXPECT_GE(accent.y, 0) << "accent " << i;
                EXPECT_LT(accent.y + cell * accent.picture->rows, kTop) << "accent " << i;
                const int middle = accent.x + cell * accent.picture->columns / 2;
                bool over = false;
                for (const HeadingLetter& letter : letters)
                    over = over || (middle >= left + h.cell * letter.first &&
                                    middle <= left + h.cell * (letter.last + 1));
                EXPECT_TRUE(over) << "accent " << i << " at " << accent.x;
            }
        }
    }
}

// The words the headings spell, to tell each drawn letter by its character.
struct HeadingWords {
    const char* code;
    const char16_t* scoreboard;
    const char16_t* congrats;
};

const HeadingWords headingWords[] = {
    {"es", u"PUNTUACIÓN", u"¡ENHORABUENA!"},
    {"de", u"BESTENLISTE", u"GLÜCKWUNSCH!"},
    {"pt", u"PLACAR", u"PARABÉNS!"},
    {"fr", u"RÉSULTATS", u"FÉLICITATIONS !"},
    {"hr", u"REZULTATI", u"ČESTITAMO!"},
    {"ru", u"СЧЕТ", u"ПОЗДРАВЛЯЕМ!"},
    {"hu", u"PONTTÁBLÁZAT", u"GRATULÁLUNK!"},
    {"bg", u"РЕЗУЛТАТИ", u"ПОЗДРАВЛЕНИЯ!"},
    {"sv", u"POÄNGTAVLA", u"GRATTIS!"},
    {"da", u"RESULTATER", u"TILLYKKE!"},
};

// A drawn letter and the character it stands for.
struct ReadLetter {
    char16_t c;
    HeadingLetter at;
};

// The letters of `p` matched with the characters of `word`, spaces left out.
std::vector<ReadLetter> ReadLetters(const BlockLetterPicture& p, const char16_t* word)
{
    const std::vector<HeadingLetter> drawn = LettersOf(p);
    std::vector<ReadLetter> read;
    size_t i = 0;
    for (const char16_t* c = word; *c; ++c) {
        if (*c == u' ') continue;
        read.push_back({*c, i < drawn.size() ? drawn[i] : HeadingLetter{-1, -1}});
        ++i;
    }
    EXPECT_EQ(read.size(), drawn.size()) << "the word's letters, the picture's runs of ink";
    return read;
}

// The empty cells of a letter that no path of empty cells, corner to corner included, leads out
// of its columns from: its closed counters, counted as separate groups. A counter open at a
// corner reads as open, as the cells' outlines show the gap.
int CountClosedCounters(const BlockLetterPicture& p, HeadingLetter letter)
{
    const int width = letter.last - letter.first + 1;
    std::vector<int> mark(size_t(width) * p.rows, 0);  // 0 unseen, 1 outside, 2.. a counter
    auto empty = [&](int x, int y) { return CellAt(p, letter.first + x, y) == 0x20; };
    auto fill = [&](int x0, int y0, int value) {
        std::vector<std::pair<int, int>> stack{{x0, y0}};
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x >= width || y >= p.rows || !empty(x, y) ||
                mark[size_t(y) * width + x])
                continue;
            mark[size_t(y) * width + x] = value;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    stack.push_back({x + dx, y + dy});
        }
    };
    for (int y = 0; y < p.rows; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == p.rows - 1) fill(x, y, 1);
    int counters = 0;
    for (int y = 0; y < p.rows; ++y)
        for (int x = 0; x < width; ++x)
            if (empty(x, y) && !mark[size_t(y) * width + x]) fill(x, y, 2 + counters++);
    return counters;
}

// Letters with bowls keep them closed, at the corners too: a B whose upper bowl opens at a corner
// reads as 6 or b.
TEST(Editions, HeadingLettersKeepTheirBowlsClosed)
{
    struct Bowls {
        char16_t c;
        int closed;
    };
    constexpr Bowls bowls[] = {
        {u'B', 2}, {u'В', 2}, {u'A', 1}, {u'А', 1}, {u'Á', 1}, {u'Ä', 1}, {u'O', 1}, {u'О', 1},
        {u'Ó', 1}, {u'P', 1}, {u'Р', 1}, {u'R', 1}, {u'Я', 1},
    };
    for (const HeadingWords& words : headingWords) {
        const EditionHeadings* headings = FindEditionHeadings(words.code);
        ASSERT_NE(headings, nullptr) << words.code;
        for (const auto& [p, word] : {std::pair{headings->scoreboard, words.scoreboard},
                                      std::pair{headings->congrats, words.congrats}}) {
            for (const ReadLetter& r : ReadLetters(*p, word)) {
                for (const Bowls& b : bowls) {
                    if (b.c != r.c) continue;
                    EXPECT_EQ(CountClosedCounters(*p, r.at), b.closed)
                        << words.code << " letter at column " << r.at.first;
                }
            }
        }
    }
}

// At least `least` cells of their own, joined to nothing, each one column right of the one before
// and one row below it (`rising`: above it).
void ExpectDiagonalOfOwnCells(std::vector<std::pair<int, int>> cells, const BlockLetterPicture& p,
                              bool rising, size_t least)
{
    EXPECT_GE(cells.size(), least);
    std::sort(cells.begin(), cells.end());
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto [x, y] = cells[i];
        EXPECT_EQ(int(CellAt(p, x, y)), 0x40) << "column " << x << ", row " << y << " is joined";
        if (i > 0) {
            EXPECT_EQ(x, cells[i - 1].first + 1) << "column " << x;
            EXPECT_EQ(y, cells[i - 1].second + (rising ? -1 : 1)) << "column " << x;
        }
    }
}

// A slant drawn in cells joined to the strokes beside it reads as the steps of a bar (N as H),
// and one of two fine cells reads as two specks: the diagonal of N runs between its stems, and
// the acute above its letter rises to the right, in three cells or more, each of its own.
TEST(Editions, HeadingDiagonalsRunCornerToCornerInCellsOfTheirOwn)
{
    const std::u16string acuteLetters = u"ÁÉÍÓÚ";
    for (const HeadingWords& words : headingWords) {
        const EditionHeadings* headings = FindEditionHeadings(words.code);
        ASSERT_NE(headings, nullptr) << words.code;
        struct Heading {
            const BlockLetterPicture* picture;
            const HeadingAccent* accents;
            const char16_t* word;
            int cell;
        };
        const Heading pictures[] = {
            {headings->scoreboard, headings->scoreboardAccents, words.scoreboard, 10},
            {headings->congrats, headings->congratsAccents, words.congrats, 5}};
        for (const Heading& h : pictures) {
            SCOPED_TRACE(words.code);
            const BlockLetterPicture& p = *h.picture;
            int accent = 0;
            for (const ReadLetter& r : ReadLetters(p, h.word)) {
                if (r.c == u'N') {
                    SCOPED_TRACE("N at column " + std::to_string(r.at.first));
                    std::vector<std::pair<int, int>> diagonal;
                    for (int x = r.at.first + 1; x < r.at.last; ++x)
                        for (int y = 0; y < p.rows; ++y)
                            if (CellAt(p, x, y) != 0x20) diagonal.push_back({x, y});
                    ExpectDiagonalOfOwnCells(diagonal, p, false, 2);
                }
                if (acuteLetters.find(r.c) == std::u16string::npos) continue;
                SCOPED_TRACE("acute over the letter at column " + std::to_string(r.at.first));
                ASSERT_LT(accent, 2);
                const HeadingAccent& a = h.accents[accent++];
                ASSERT_NE(a.picture, nullptr);
                std::vector<std::pair<int, int>> slant;
                for (int y = 0; y < a.picture->rows; ++y)
                    for (int x = 0; x < a.picture->columns; ++x)
                        if (CellAt(*a.picture, x, y) != 0x20) slant.push_back({x, y});
                ExpectDiagonalOfOwnCells(slant, *a.picture, true, 3);
                // Over its own letter, not a neighbour.
                const int left = (500 - h.cell * p.columns) / 2;
                const int middle = a.x + (a.cell ? a.cell : h.cell) * a.picture->columns / 2;
                EXPECT_GE(middle, left + h.cell * r.at.first);
                EXPECT_LE(middle, left + h.cell * (r.at.last + 1));
            }
        }
    }
}

// Every translation's New Player texts fit the dialog made for them, within the widest dialog.
TEST(Editions, NewPlayerDialogHoldsEveryEditionsTexts)
{
    for (const Expected& x : editions) {
        EditionScope scope(x.edition);
        const DlgTemplate* dialog = NewPlayerTemplate();
        const int label = DlgTextUnits("MS Sans Serif", 8, DlgStatic, x.edition->dialogs.newPlayerLabel);
        const int button = DlgTextUnits("MS Sans Serif", 8, DlgButton, x.edition->dialogs.nextNumber);
        EXPECT_LE(dialog->width, 306) << x.code;
        if (x.edition != &editionEnglish) {  // the English edition keeps its template's measures
            EXPECT_GE(dialog->controls[3].width, std::min(label, 292)) << x.code;
            EXPECT_GE(dialog->controls[1].width, button) << x.code;
        }
        EXPECT_EQ(dialog->controls[2].x, dialog->controls[1].x + dialog->controls[1].width + 6) << x.code;
    }
}

// The code-page variants keep the cell sizes of the 1252 sets; the 1250 sets add ten slots for
// the Croatian letters.
TEST(Editions, FontsOfEachCodePageHaveTheirSlots)
{
    struct Case { int id; const char* variant; int width, height; };
    const Case cases[] = {
        {ResFontSmall, "", 189 * 6, 10},        {ResFontSmall, "cp1250", 199 * 6, 10},
        {ResFontSmall, "cp1251", 189 * 6, 10},  {ResFont8High, "cp1250", 105 * 8, 9},
        {ResFont8High, "cp1251", 95 * 8, 9},    {ResFont16High, "cp1250", 105 * 16, 18},
        {ResFont16High, "cp1251", 95 * 16, 18},
    };
    for (const Case& c : cases) {
        ResourceBytes bytes = FindResourceVariant(c.id, c.variant);
        EXPECT_EQ(BmpWidth(bytes), c.width) << c.id << " " << c.variant;
        EXPECT_EQ(BmpHeight(bytes), c.height) << c.id << " " << c.variant;
    }
    for (int id : {ResFont8, ResFontDigits, ResFont16})
        EXPECT_EQ(FindResourceVariant(id, "cp1251").data, nullptr) << id;
}

// The texts that the bitmap fonts draw, each with whether the small font may draw it too: the
// numbered texts may, at whatever size a game asks for. Message boxes, menus and dialogs show
// theirs through the window system and are left out.
std::vector<std::pair<const char*, bool>> DrawnTexts(const Edition& e)
{
    std::vector<const char*> all;
    VisitEditionTexts(e, [](const char* text, void* context) {
        static_cast<std::vector<const char*>*>(context)->push_back(text);
    }, &all);
    std::vector<const char*> shownElsewhere;
    Edition windowTexts{};
    windowTexts.messages = e.messages;
    windowTexts.dialogs = e.dialogs;
    windowTexts.player = e.player;
    VisitEditionTexts(windowTexts, [](const char* text, void* context) {
        static_cast<std::vector<const char*>*>(context)->push_back(text);
    }, &shownElsewhere);
    std::set<const char*> notDrawn(shownElsewhere.begin(), shownElsewhere.end());
    notDrawn.insert(e.language);
    notDrawn.erase(e.player.placeholder);  // the player box shows it
    notDrawn.erase(e.player.boxFormat);
    const std::set<const char*> numbered(std::begin(e.textTable), std::end(e.textTable));
    std::vector<std::pair<const char*, bool>> texts;
    for (const char* text : all) {
        if (!notDrawn.count(text))
            texts.push_back({text, numbered.count(text) > 0});
    }
    return texts;
}

// The small font shows codes 128 to 190 as the letters 64 codes lower, so only the edition's
// mapped letters count there.
bool SmallFontHasCode(const Edition& e, int code)
{
    if (code < 128 || code == 191 || code >= 192)
        return true;
    return e.extraLetters && (code == 0x8A || (code >= 0x8C && code <= 0x8F) || code == 0x9A ||
                              (code >= 0x9C && code <= 0x9F));
}

// Whether the code leaves ink when drawn alone at `size`.
bool DrawsInk(int code, int size)
{
    CvFillRect(backBuffer, {0, 0, 80, 80}, brushes[PalBlack]);
    const char text[] = {char(code), '\0'};
    DrawBitmapText(text, 20, 20, 0xFFFFFF, size, 0);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (PixelAt(x, y) != 0)
                return true;
    return false;
}

TEST(Editions, EveryByteOfEveryDrawnTextHasAGlyphInTheFontThatDrawsIt)
{
    for (const Expected& x : editions) {
        SCOPED_TRACE(x.code);
        EditionScope scope(x.edition);
        StartDrawingForTest(640, 480);
        LoadFontBitmaps();
        std::set<int> tall, small;
        for (const auto& [text, inSmallFont] : DrawnTexts(*x.edition)) {
            ASSERT_NE(text, nullptr);
            for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
                if (*p == ' ' || *p == '\n')
                    continue;
                tall.insert(*p);
                if (inSmallFont)
                    small.insert(*p);
            }
        }
        for (int code : tall)
            EXPECT_TRUE(DrawsInk(code, 1) && DrawsInk(code, 2)) << "code " << code;
        for (int code : small)
            EXPECT_TRUE(SmallFontHasCode(*x.edition, code) && DrawsInk(code, 0)) << "code " << code;
    }
    LoadFontBitmaps();
}

// The Croatian edition draws its ten extra letters from the fonts' extra slots: the small font's
// first one is also what code 255 shows in the Hungarian edition, which shares the fonts but
// not the mapping; the tall sets show the caron above the normal glyph box.
TEST(Editions, OnlyTheCroatianEditionMapsItsTenLettersOntoTheExtraSlots)
{
    auto picture = [](const Edition* e, const char* text, int size) {
        EditionScope scope(e);
        StartDrawingForTest(640, 480);
        LoadFontBitmaps();
        DrawBitmapText(text, 20, 20, 0xFFFFFF, size, 0);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                pixels.push_back(PixelAt(x, y));
        return pixels;
    };
    const std::vector<uint32_t> blank(60 * 60, 0);
    // Both take the same small font; only the Croatian edition draws Š from it, the Hungarian one
    // the letter 64 codes lower.
    EXPECT_EQ(picture(&editionHungarian, "\x8A", 0), picture(&editionHungarian, "J", 0));
    EXPECT_NE(picture(&editionCroatian, "\x8A", 0), picture(&editionHungarian, "\x8A", 0));
    // Code 255 has a cell of its own beside the extra letters' slots in both.
    EXPECT_NE(picture(&editionCroatian, "\x8A", 0), picture(&editionCroatian, "\xFF", 0));
    EXPECT_NE(picture(&editionCroatian, "\x8A", 0), picture(&editionHungarian, "\xFF", 0));
    EXPECT_NE(picture(&editionCroatian, "\x8A", 0), picture(&editionCroatian, "\x9A", 0));
    EXPECT_EQ(picture(&editionHungarian, "\x8A", 1), blank);
    const std::vector<uint32_t> tallS = picture(&editionCroatian, "\x8A", 1);
    ASSERT_NE(tallS, blank);
    bool above = false;  // ink in the row above the glyph box that starts at y 20
    for (int x = 0; x < 60; ++x)
        above = above || tallS[19 * 60 + x] != 0;
    EXPECT_TRUE(above);
    for (const char* letter : {"\x8C", "\x8D", "\x8E", "\x8F", "\x9A", "\x9C", "\x9D", "\x9E", "\x9F"})
        EXPECT_NE(picture(&editionCroatian, letter, 2), blank) << int(uint8_t(letter[0]));
    LoadFontBitmaps();
}

}  // namespace
