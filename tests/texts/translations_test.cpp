#include "texts/texts.h"
#include "tests/texts/edition_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The conversions of a printf format in the order of the arguments they take, flags and widths
// included ("%7.3f%%" gives "7.3f"). A translation may take its arguments in another order by
// numbering them ("%2$s %1$s"), as a language's word order asks.
std::string Conversions(const char* format)
{
    std::map<int, std::string> byArgument;
    int next = 1;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        int argument = next++;
        const char* digits = p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '$' && p > digits)
            argument = std::atoi(digits), ++p;
        else
            p = digits;
        std::string conversion;
        while (*p && std::strchr("+- #0123456789.*", *p))
            conversion += *p++;
        if (!*p)
            break;
        byArgument[argument] = conversion + *p + ' ';
    }
    std::string out;
    for (const auto& [argument, conversion] : byArgument)
        out += conversion;
    return out;
}

int Lines(const char* text)
{
    return 1 + int(std::count(text, text + std::strlen(text), '\n'));
}

// What the layout tables fix for one edition: the length of the "Best" status, the width of the
// "Press left button" box at scale 1 (its length may change as long as the box does not), the line
// counts of the "Really quit?" prompt and of the MAIN MENU rows.
struct Expected {
    const Edition* edition;
    int playerDigitLimit;
    int bestLength;
    int pressLeftButtonBox;
    int quitLines;
    int mainMenu1Lines[8];
    int mainMenu2Lines[7];
};

const Expected translations[] = {
    {&editionSpanish, 8, 21, 201, 2, {2, 1, 2, 2, 3, 3, 2, 2}, {2, 2, 3, 3, 1, 3, 3}},
    {&editionGerman, 8, 21, 201, 2, {3, 1, 2, 2, 3, 3, 2, 2}, {2, 2, 3, 3, 1, 3, 3}},
    {&editionPortuguese, 8, 21, 201, 2, {2, 1, 2, 2, 3, 2, 2, 2}, {2, 2, 3, 3, 1, 3, 3}},
    {&editionFrench, 9, 18, 233, 2, {2, 1, 1, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 1, 2, 2}},
    {&editionCroatian, 10, 19, 233, 2, {2, 1, 2, 2, 3, 3, 2, 3}, {2, 2, 3, 3, 1, 3, 3}},
    {&editionRussian, 10, 18, 201, 2, {2, 1, 2, 2, 3, 2, 2, 2}, {2, 2, 3, 3, 1, 3, 2}},
    {&editionHungarian, 7, 17, 225, 1, {2, 1, 1, 2, 2, 2, 2, 3}, {2, 2, 2, 2, 1, 2, 2}},
    {&editionBulgarian, 10, 19, 201, 1, {2, 1, 1, 2, 3, 2, 2, 2}, {2, 2, 2, 2, 1, 2, 2}},
    {&editionSwedish, 8, 13, 209, 2, {2, 1, 2, 2, 3, 2, 2, 2}, {2, 2, 2, 2, 1, 2, 3}},
    {&editionDanish, 8, 15, 201, 1, {2, 1, 2, 2, 3, 2, 2, 2}, {2, 2, 2, 3, 1, 2, 3}},
};

// Texts whose line count may differ from English: the rows that the per-edition layout sizes,
// the prompt whose text top follows its line count, and the about text with its translator line.
std::set<const char*> LineCountExempt(const Edition& e)
{
    std::set<const char*> exempt{e.prompts.reallyQuit, e.dialogs.aboutText};
    exempt.insert(std::begin(e.help.mainMenu1), std::end(e.help.mainMenu1));
    exempt.insert(std::begin(e.help.mainMenu2), std::end(e.help.mainMenu2));
    return exempt;
}

TEST(Translations, EveryTextKeepsTheEnglishPlaceholdersAndLineBreaks)
{
    const std::vector<const char*> english = AllTexts(editionEnglish);
    for (const Expected& x : translations) {
        const Edition& e = *x.edition;
        const std::vector<const char*> texts = AllTexts(e);
        ASSERT_EQ(texts.size(), english.size()) << e.language;
        const std::set<const char*> exempt = LineCountExempt(e);
        // Captions are drawn as they stand, so a percent sign in one is just a character.
        const std::set<const char*> captions(std::begin(e.buttonCaptions), std::end(e.buttonCaptions));
        for (size_t i = 0; i < texts.size(); ++i) {
            ASSERT_NE(texts[i], nullptr) << e.language << " text " << i;
            if (!captions.count(texts[i])) {
                EXPECT_EQ(Conversions(texts[i]), Conversions(english[i])) << e.language << ": " << texts[i];
            }
            if (!exempt.count(texts[i])) {
                EXPECT_EQ(Lines(texts[i]), Lines(english[i])) << e.language << ": " << texts[i];
            }
        }
    }
}

TEST(Translations, LengthsAndLineCountsGiveTheLayoutOfTheEditionsTables)
{
    for (const Expected& x : translations) {
        const Edition& e = *x.edition;
        EXPECT_EQ(e.playerDigitLimit, x.playerDigitLimit) << e.language;
        EXPECT_EQ(18 - int(std::strlen(e.player.boxFormat)), x.playerDigitLimit) << e.language;
        EXPECT_EQ(int(std::strlen(e.status.best)), x.bestLength) << e.language;
        // At scale 1 the box is 201 units wide, wider for a text of more than 24 characters; the same
        // width gives the same length for a longer text, and so the same box at scale 2.
        const int length = int(std::strlen(e.status.pressLeftButton));
        EXPECT_EQ(length > 24 ? 8 * (length + 1) + 1 : 201, x.pressLeftButtonBox) << e.language;
        EXPECT_EQ(Lines(e.prompts.reallyQuit), x.quitLines) << e.language;
        EXPECT_EQ(e.layout.quitPromptTop, x.quitLines == 1 ? 37 : 27) << e.language;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(Lines(e.help.mainMenu1[i]), x.mainMenu1Lines[i]) << e.language << " row " << i;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Lines(e.help.mainMenu2[i]), x.mainMenu2Lines[i]) << e.language << " row " << i;
            EXPECT_EQ(e.layout.mainMenu2ExtraLines[i], std::max(0, x.mainMenu2Lines[i] - 2))
                << e.language << " row " << i;
        }
    }
}

// Codes from 161 have a glyph in every font of every code page; below that the small font shows
// ASCII glyphs and the tall sets have none, except for the ten letters that the Croatian edition
// maps onto extra slots.
bool Drawable(const Edition& e, unsigned char c)
{
    if (c == '\n' || (c >= 32 && c < 127) || c >= 0xA1)
        return true;
    const bool extraLetter = c == 0x8A || (c >= 0x8C && c <= 0x8F) || c == 0x9A || (c >= 0x9C && c <= 0x9F);
    return e.extraLetters && extraLetter;
}

TEST(Translations, EveryByteHasAGlyphInTheEditionsFonts)
{
    for (const Expected& x : translations) {
        const Edition& e = *x.edition;
        const std::set<const char*> captions(std::begin(e.buttonCaptions), std::end(e.buttonCaptions));
        for (const char* text : AllTexts(e)) {
            // The smiling face is a caption of its own glyph.
            if (captions.count(text) && std::strcmp(text, "\x7F") == 0)
                continue;
            for (const char* p = text; *p; ++p)
                EXPECT_TRUE(Drawable(e, static_cast<unsigned char>(*p)))
                    << e.language << ": byte " << int(static_cast<unsigned char>(*p)) << " in " << text;
        }
    }
}

int WidestLine(const char* text)
{
    int widest = 0;
    for (const char* line = text; line;) {
        const char* end = std::strchr(line, '\n');
        widest = std::max(widest, int(end ? end - line : std::strlen(line)));
        line = end ? end + 1 : nullptr;
    }
    return widest;
}

// The numbered text as a game shows it, its placeholders filled with the same values in every
// edition, so that only the room the edition's own words take is compared.
std::string Filled(const Edition& e, int number)
{
    const char* text = e.textTable[number];
    char filled[1024];
    switch (number) {
    case TextCompetitionYear:
        std::snprintf(filled, sizeof filled, text, 2003);
        break;
    case TextDeadline:
    case TextSendDeadline:
        std::snprintf(filled, sizeof filled, text, "31st December 2002");
        break;
    case TextSendScores:
    case TextPackStatistics:
        // Extra text, then the file prefix or game title, then the player or statistics-file name.
        std::snprintf(filled, sizeof filled, text, "Extra", "QUORVEN", "Sixteen Letters!");
        break;
    case TextContact:
    case TextSendResults:
        std::snprintf(filled, sizeof filled, text, "QUORVEN", "Sixteen Letters!");
        break;
    case TextTimedCompetition:
    case TextSendingAdvice:
        std::snprintf(filled, sizeof filled, text, "Quorven");
        break;
    default:
        return text;
    }
    return filled;
}

// Games place the numbered texts 2..78 (help texts, credits, competition, milestone and all-solved
// texts) on their title, info and help screens at positions chosen for the English ones, and every
// glyph of a font has one width: a translation that is no wider and no taller than the English
// text stays wherever the game put it. The month names and ordinals that follow are not placed.
TEST(Translations, PlacedTextsTakeNoMoreRoomThanTheEnglish)
{
    for (const Expected& x : translations) {
        const Edition& e = *x.edition;
        for (int number = 2; number < TextJanuary; ++number) {
            const std::string english = Filled(editionEnglish, number);
            const std::string text = Filled(e, number);
            EXPECT_LE(WidestLine(text.c_str()), WidestLine(english.c_str()))
                << e.language << " text " << number << ": " << text;
            EXPECT_LE(Lines(text.c_str()), Lines(english.c_str())) << e.language << " text " << number << ": " << text;
        }
    }
}

// The rows of MAIN MENU I grow by 12 units for each line a caption has beyond English.
TEST(Translations, MainMenuOneRowsGrowWithTheirCaptions)
{
    for (const Expected& x : translations) {
        const Edition& e = *x.edition;
        int top = 0, bottom = 0;
        for (int i = 0; i < 8; ++i) {
            top += e.layout.mainMenu1Steps[0][i];
            bottom += e.layout.mainMenu1Steps[1][i];
            const int extra = Lines(e.help.mainMenu1[i]) - Lines(editionEnglish.help.mainMenu1[i]);
            EXPECT_NEAR(bottom - top, (i == 0 ? 34 : i < 3 ? 21 : 25) + 11.5 * extra, 0.5)
                << e.language << " row " << i;
        }
    }
}

}  // namespace
