// The inventory of every text the program draws, in every edition: each screen case of the
// edition fixture is drawn with a recorder on the text routine, and every line of text, before it
// is drawn, must lie inside the window and the area its middle lies in (board, panel, bottom
// strip). A caption whose middle lies on a button stays on that button's face, as far as the
// English captions of the button go, and off every other button; any other text stands on ground
// of one colour with a pixel of it all round, so that a text that runs off its box, cap or bar
// onto a bevel, a border or another text is caught before it reaches the screen. English sets
// what its own design allows: a translation may go as far and no farther. And no translated
// edition draws a line of an English text where its own translation belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/game_load.h"
#include "plugin/game_data.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/block_letters.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "tests/editions/edition_fixture.h"
#include "tests/editions/filled_format.h"
#include "tests/render/drawing_fixture.h"
#include "tests/texts/edition_texts.h"
#include "texts/texts.h"

namespace {

// Where the text of the case being drawn went wrong: one line per edition, case and text.
struct Fault {
    std::string edition, place, text, problem;
};

std::vector<Fault>* faults;
const char* editionCode = "";
bool english = false;
const ScreenCase* drawnCase;
int textsDrawn;  // lines of text the case drew

// How far the English captions of each button run past its face on each side: by design for a
// few ("<<" on its narrow button, the "+" of the counter, "GO"); a translation may go as far.
struct Overrun {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Overrun englishOverrun[buttonCount];

// The English texts off buttons that touch another colour by design (the "+" between the key
// caps, the counter's four digits): the same text at the same place is no fault in a translation.
std::set<std::string> englishTouches;

bool Inside(const CvRect& r, const CvRect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

bool Overlap(const CvRect& a, const CvRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const CvRect& r)
{
    std::ostringstream out;
    out << r.left << ".." << r.right << " x " << r.top << ".." << r.bottom;
    return out.str();
}

// The areas a text belongs to by its middle: the board, the panel beside it, the strip below.
CvRect AreaOf(int x, int y)
{
    const CvRect panel{boardArea.right, 0, windowArea.right, boardArea.bottom};
    const CvRect strip{0, boardArea.bottom, windowArea.right, windowArea.bottom};
    for (const CvRect& area : {boardArea, panel, strip})
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) return area;
    return windowArea;
}

const char* AreaName(const CvRect& area)
{
    if (area.left == boardArea.left && area.right == boardArea.right && area.top == boardArea.top)
        return "the board area";
    if (area.left == boardArea.right) return "the panel";
    if (area.top == boardArea.bottom) return "the bottom strip";
    return "the window";
}

std::string Readable(const std::string& text)
{
    return ReadableText(*edition, text);
}

// Where the text being checked stands, for the list.
std::string place;

void Report(const std::string& text, const std::string& problem)
{
    faults->push_back({editionCode, drawnCase->name + ", " + place, Readable(text), problem});
}

// A pixel's colour (the back buffer keeps the palette's values) by its palette name, else in hex.
std::string ColourName(uint32_t pixel)
{
    static const char* const names[paletteSize] = {
        "black", "brown", "dark blue", "purple", "dark red", "dark green", "light cyan", "yellow", "white",
        "light grey", "dark grey", "teal", "light green", "light blue", "magenta", "light red", "orange"};
    for (int i = 0; i < paletteSize; ++i)
        if (palette[i] == pixel) return names[i];
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", pixel);
    return hex;
}

CvRect ButtonRect(const ButtonRecord& b)
{
    return {b.x, b.y, b.x + b.width, b.y + b.height};
}

// The smallest button on show whose rectangle holds (x, y), or -1.
int ButtonAt(int x, int y)
{
    int found = -1;
    long long area = 0;
    for (int i = 0; i < buttonCount; ++i) {
        const ButtonRecord& b = buttons[i];
        if (b.state == Hidden || b.width <= 0 || b.height <= 0) continue;
        if (x < b.x || x >= b.x + b.width || y < b.y || y >= b.y + b.height) continue;
        const long long a = (long long)b.width * b.height;
        if (found < 0 || a < area) {
            found = i;
            area = a;
        }
    }
    return found;
}

// A caption: on its button's face inside the bevels, as far as English goes, and clear of every
// other button on show that its own does not lie under (YES and NO on the prompt box).
void CheckCaption(int index, const CvRect& box, const std::string& text)
{
    const ButtonRecord& b = buttons[index];
    const CvRect face{b.x + b.bevel, b.y + b.bevel, b.x + b.width - b.bevel, b.y + b.height - b.bevel};
    const Overrun overrun{std::max(0, face.left - box.left), std::max(0, box.right - face.right),
                          std::max(0, face.top - box.top), std::max(0, box.bottom - face.bottom)};
    Overrun& allowed = englishOverrun[index];
    if (english) {
        allowed = {std::max(allowed.left, overrun.left), std::max(allowed.right, overrun.right),
                   std::max(allowed.top, overrun.top), std::max(allowed.bottom, overrun.bottom)};
    } else if (overrun.left > allowed.left || overrun.right > allowed.right || overrun.top > allowed.top ||
               overrun.bottom > allowed.bottom) {
        Report(text, "runs off its face " + Describe(face) + ": text " + Describe(box));
        return;
    }
    for (int i = 0; i < buttonCount; ++i) {
        const ButtonRecord& other = buttons[i];
        if (i == index || other.state == Hidden || Inside(ButtonRect(b), ButtonRect(other))) continue;
        if (Overlap(box, ButtonRect(other)))
            Report(text, "runs onto button " + std::to_string(i) + " " + Describe(ButtonRect(other)) +
                             ": text " + Describe(box));
    }
}

// Any other text: on ground of one colour, a pixel of it all round its ink.
void CheckGround(const CvRect& box, const std::string& text)
{
    const CvRect ground{std::max(box.left - 1, windowArea.left), std::max(box.top - 1, windowArea.top),
                        std::min(box.right + 1, windowArea.right),
                        std::min(box.bottom + 1, windowArea.bottom)};
    std::map<uint32_t, int> colours;
    for (int y = ground.top; y < ground.bottom; ++y)
        for (int x = ground.left; x < ground.right; ++x) ++colours[PixelAt(x, y)];
    if (colours.size() <= 1) return;
    const std::string key = drawnCase->name + "\n" + text + "\n" + Describe(box);
    if (english) {
        englishTouches.insert(key);
        return;
    }
    if (englishTouches.count(key)) return;
    // The colour most of the ground has is the face the text stands on.
    const auto face = std::max_element(colours.begin(), colours.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    for (int y = ground.top; y < ground.bottom; ++y) {
        for (int x = ground.left; x < ground.right; ++x) {
            if (PixelAt(x, y) == face->first) continue;
            Report(text, "touches " + ColourName(PixelAt(x, y)) + " at (" + std::to_string(x) + ", " +
                             std::to_string(y) + "): text " + Describe(box));
            return;
        }
    }
}

// Checks one line of text before it is drawn. Its extent is its glyph cells across (a glyph's
// blank column is no room to count on) and its ink down.
void RecordText(const TextDrawRecord& record)
{
    if (record.ink.right <= record.ink.left) return;
    ++textsDrawn;
    const CvPoint o = CvGetWindowOrigin(backBuffer);
    const CvRect box{record.cells.left - o.x, record.ink.top - o.y, record.cells.right - o.x,
                     record.ink.bottom - o.y};
    const std::string text(record.text, size_t(record.length));
    const int midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
    const CvRect area = AreaOf(midX, midY);
    const int button = ButtonAt(midX, midY);
    place = button >= 0 ? "button " + std::to_string(button)
                        : ColourName(PixelAt(std::clamp(midX, 0, windowArea.right - 1),
                                             std::clamp(midY, 0, windowArea.bottom - 1))) +
                              " ground in " + AreaName(area);
    if (!Inside(box, windowArea)) {
        Report(text, "leaves the window: text " + Describe(box));
        return;
    }
    if (!Inside(box, area)) {
        Report(text, std::string("runs out of ") + AreaName(area) + " (" + Describe(area) + "): text " +
                         Describe(box));
        return;
    }
    if (button >= 0)
        CheckCaption(button, box, text);
    else
        CheckGround(box, text);
}

// Every fault of `all` once per edition, text and problem, in the order found.
std::string ListFaults(const std::vector<Fault>& all)
{
    std::set<std::string> seen;
    std::ostringstream out;
    for (const Fault& f : all) {
        const std::string key = f.edition + "\n" + f.text + "\n" + f.problem;
        if (!seen.insert(key).second) continue;
        out << f.edition << " | " << f.place << " | \"" << f.text << "\" | " << f.problem << "\n";
    }
    return out.str();
}

TEST(EditionTextPlaces, EveryTextStaysInsideItsPlaceInEveryEdition)
{
    ASSERT_EQ(editionPrograms[0].edition, &editionEnglish) << "English sets the allowances first";
    std::vector<Fault> found;
    faults = &found;
    for (int e = 0; e < editionProgramCount; ++e) {
        editionCode = editionPrograms[e].code;
        english = editionPrograms[e].edition == &editionEnglish;
        StartEdition(editionPrograms[e].edition);
        for (const ScreenCase& c : ScreenCases()) {
            drawnCase = &c;
            textsDrawn = 0;
            textDrawRecorder = RecordText;
            ShowScreenCase(c);
            textDrawRecorder = nullptr;
            EXPECT_GT(textsDrawn, 0) << editionCode << " " << c.name << " draws no text";
        }
    }
    EndEditions();
    faults = nullptr;
    EXPECT_TRUE(found.empty()) << "edition | screen | text | problem\n" << ListFaults(found);
}

// ---- English leaks ---------------------------------------------------------------------------

void AddLines(const char* text, std::set<std::string>* lines)
{
    std::istringstream in(text ? text : "");
    for (std::string line; std::getline(in, line);) lines->insert(line);
}

// Whether the line has a letter of its own, outside its conversions: only such a line tells one
// text from another ("%s" alone is any line).
bool HasLetters(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%') {
            i = line.find_first_not_of("-+ #0123456789.", i + 1);
            if (i == std::string::npos) return false;
        } else if (std::isalpha(static_cast<unsigned char>(line[i]))) {
            return true;
        }
    }
    return false;
}

// For the translated edition being drawn: the lines it must not draw (those of the English texts
// it translates otherwise, unless a text of its own has the line too) and its own lines.
struct LeakLines {
    std::set<std::string> english, own;
};
LeakLines leakLines;
std::vector<Fault> leaks;

void FindLeakLines(const Edition& e)
{
    const std::vector<const char*> english = AllTexts(editionEnglish);
    const std::vector<const char*> own = AllTexts(e);
    leakLines = {};
    for (const char* text : own) AddLines(text, &leakLines.own);
    for (size_t i = 0; i < english.size() && i < own.size(); ++i) {
        if (!english[i] || (own[i] && std::strcmp(english[i], own[i]) == 0)) continue;
        std::set<std::string> lines;
        AddLines(english[i], &lines);
        for (const std::string& line : lines)
            if (!leakLines.own.count(line) && HasLetters(line)) leakLines.english.insert(line);
    }
}

// Whether `line` is one of `lines` or a format among them filled.
bool IsOneOf(const std::string& line, const std::set<std::string>& lines)
{
    if (lines.count(line)) return true;
    return std::any_of(lines.begin(), lines.end(), [&line](const std::string& candidate) {
        return IsFormat(candidate.c_str()) && HasLetters(candidate) &&
               IsFilledFormat(candidate.c_str(), line.c_str(), nullptr, nullptr);
    });
}

// The lines of the strings the current game gives by address, the same in every edition.
std::set<std::string> GameLines()
{
    std::set<std::string> lines;
    if (!gameData) return lines;
    const GameData& game = *gameData;
    auto addItems = [&lines](const ScreenText* items, int32_t count) {
        for (int32_t i = 0; items && i < count; ++i) AddLines(GetTextRefString(items[i].text), &lines);
    };
    for (const char* text : {game.title.get(), game.extraText.get(), GetTextRefString(game.allSolvedText),
                             GetTextRefString(game.thresholdText)})
        AddLines(text, &lines);
    for (int32_t i = 0; i < game.levelCount; ++i) AddLines(game.levels.get()[i].name.get(), &lines);
    addItems(game.titleTexts.get(), game.titleTextCount);
    addItems(game.infoTexts.get(), game.infoTextCount);
    for (int32_t i = 0; i < game.helpPageCount; ++i)
        addItems(game.helpPages.get()[i].texts.get(), game.helpPages.get()[i].textCount);
    return lines;
}

bool IsEnglishLeak(const std::string& line)
{
    return IsOneOf(line, leakLines.english) && !IsOneOf(line, leakLines.own) && !GameLines().count(line);
}

void RecordLeak(const TextDrawRecord& record)
{
    const std::string line(record.text, size_t(record.length));
    if (IsEnglishLeak(line))
        leaks.push_back({editionCode, drawnCase->name, Readable(line), "a line of the English texts"});
}

// The check itself, on Spanish: the English of its texts is caught, filled formats too; its own
// lines and lines of no text pass.
TEST(EditionTextPlaces, TheEnglishOfATranslatedTextIsToldFromTheEditionsOwn)
{
    const Edition& spanish = editionSpanish;
    FindLeakLines(spanish);
    auto filled = [](const Edition& e) {
        char line[64];
        std::snprintf(line, sizeof line, e.status.level, 12);
        return std::string(line);
    };
    const struct {
        std::string line;
        bool leak;
    } cases[] = {
        {editionEnglish.help.pageTitles[2], true},
        {filled(editionEnglish), true},
        {spanish.help.pageTitles[2], false},
        {filled(spanish), false},
        {"WWWWWWWWWWWWWWW01", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsEnglishLeak(c.line), c.leak) << c.line;
}

// No translated edition draws a line of an English text in place of its own translation.
TEST(EditionTextPlaces, NoTranslatedEditionDrawsTheEnglishOfItsOwnTexts)
{
    leaks.clear();
    for (int e = 1; e < editionProgramCount; ++e) {
        editionCode = editionPrograms[e].code;
        StartEdition(editionPrograms[e].edition);
        FindLeakLines(*editionPrograms[e].edition);
        for (const ScreenCase& c : ScreenCases()) {
            drawnCase = &c;
            textDrawRecorder = RecordLeak;
            ShowScreenCase(c);
            textDrawRecorder = nullptr;
        }
    }
    EndEditions();
    EXPECT_TRUE(leaks.empty()) << "edition | screen | text | problem\n" << ListFaults(leaks);
}

// A heading's word picture and its accents on their cells, in design units of the 500-unit area
// they are centred over.
struct HeadingPlace {
    const char* name;
    const BlockLetterPicture* (*picture)(const EditionHeadings&);
    const HeadingAccent* (*accents)(const EditionHeadings&);
    int cell;
    int top;     // of the picture
    int bottom;  // where the next element begins
};

constexpr int kEmptyCell = 0x20;

bool CellFilled(const BlockLetterPicture& p, int column, int row)
{
    return column >= 0 && column < p.columns && row >= 0 && row < p.rows &&
           p.cells[row * p.columns + column] != kEmptyCell;
}

// The word pictures of the scoreboard (above the list, which starts at y 83) and of the
// all-solved screen (above the smiley at y 114): each inside the 500 units it is centred over and
// above what follows, each accent on cells of its own, clear of the letters' cells.
TEST(EditionTextPlaces, EveryHeadingAndItsAccentsStayInsideTheirArea)
{
    constexpr int kAreaWidth = 500;
    const HeadingPlace places[] = {
        {"scoreboard heading", [](const EditionHeadings& h) { return h.scoreboard; },
         [](const EditionHeadings& h) { return &h.scoreboardAccents[0]; }, 10, 21, 83},
        {"all-solved heading", [](const EditionHeadings& h) { return h.congrats; },
         [](const EditionHeadings& h) { return &h.congratsAccents[0]; }, 5, 21, 114},
    };
    std::ostringstream list;
    for (int e = 1; e < editionProgramCount; ++e) {
        const char* code = editionPrograms[e].code;
        const EditionHeadings* headings = FindEditionHeadings(code);
        ASSERT_NE(headings, nullptr) << code;
        for (const HeadingPlace& place : places) {
            const BlockLetterPicture& word = *place.picture(*headings);
            const int c = place.cell;
            const int left = (kAreaWidth - c * word.columns) / 2;
            const CvRect box{left, place.top, left + c * word.columns, place.top + c * word.rows};
            if (!Inside(box, {0, 0, kAreaWidth, place.bottom}))
                list << code << " | " << place.name << " | " << int(word.columns) << " columns: "
                     << Describe(box) << " in 0.." << kAreaWidth << " x 0.." << place.bottom << "\n";
            for (int a = 0; a < 2; ++a) {
                const HeadingAccent& accent = place.accents(*headings)[a];
                if (!accent.picture) continue;
                const BlockLetterPicture& mark = *accent.picture;
                const int m = accent.cell ? accent.cell : c;  // a mark may have finer cells
                const CvRect at{accent.x, accent.y, accent.x + m * mark.columns, accent.y + m * mark.rows};
                if (!Inside(at, {0, 0, kAreaWidth, place.bottom}))
                    list << code << " | " << place.name << " accent " << a << " | " << Describe(at)
                         << " in 0.." << kAreaWidth << " x 0.." << place.bottom << "\n";
                for (int row = 0; row < mark.rows; ++row) {
                    for (int column = 0; column < mark.columns; ++column) {
                        if (!CellFilled(mark, column, row)) continue;
                        const CvRect cell{accent.x + m * column, accent.y + m * row,
                                          accent.x + m * (column + 1), accent.y + m * (row + 1)};
                        for (int wy = 0; wy < word.rows; ++wy)
                            for (int wx = 0; wx < word.columns; ++wx)
                                if (CellFilled(word, wx, wy) &&
                                    Overlap(cell, {left + c * wx, place.top + c * wy, left + c * (wx + 1),
                                                   place.top + c * (wy + 1)}))
                                    list << code << " | " << place.name << " accent " << a
                                         << " | covers the letters' cell at column " << wx << ", row " << wy << "\n";
                    }
                }
            }
        }
    }
    EXPECT_TRUE(list.str().empty()) << "edition | picture | problem\n" << list.str();
}

}  // namespace
