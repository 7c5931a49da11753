/*
 * Checks the English edition on its own. The numbered text table must hold 91 non-empty texts,
 * with printf conversions only in the ten the game fills. The deadline date must build from
 * ordinal, month and year and fit in 64 bytes inside either deadline text. Each named format must
 * take the arguments listed for it, and no other text may hold a conversion. Every byte must be
 * printable in code page 1252, and the player digit limit must match the player box.
 */
#include "texts/texts.h"
#include "tests/texts/edition_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The conversion letters of a printf format in order ("%7.3f%%" gives "f").
std::string Conversions(const char* format)
{
    std::string letters;
    // Flags, widths and precisions are skipped, so "%-5s%03i" gives "si".
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        while (*p && std::strchr("+- #0123456789.*", *p))
            ++p;
        // A '%' followed only by flag characters up to the end adds no letter.
        if (*p == '\0')
            break;
        // "%%" prints a percent sign and takes no argument, so it adds no letter.
        if (*p != '%')
            letters += *p;
    }
    return letters;
}

// Printable bytes of code page 1252 and the line end; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned.
bool IsCodePage1252Byte(unsigned char c)
{
    if (c == 10 || (c >= 32 && c <= 126))
        return true;
    return c >= 0x80 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

TEST(TextTable, HoldsNinetyOneTextsWithPlaceholdersOnlyWhereTheyAreFilled)
{
    ASSERT_EQ(std::size(editionEnglish.textTable), 91u);
    struct Case { int number; const char* conversions; };
    const Case filled[] = {
        {TextDeadline, "s"}, {TextCompetitionYear, "i"}, {TextSendScores, "sss"}, {TextContact, "ss"},
        {TextPackStatistics, "sss"}, {TextTimedCompetition, "s"}, {TextSendResults, "ss"},
        {TextSendDeadline, "s"}, {73, "ss"}, {TextSendingAdvice, "s"},
    };
    // Walks all textTableSize slots, so every text must be non-null and non-empty.
    for (int n = 0; n < textTableSize; ++n) {
        const char* text = editionEnglish.textTable[n];
        ASSERT_NE(text, nullptr) << n;
        EXPECT_NE(text[0], '\0') << n;
        // A number missing from `filled` expects no conversion, so a stray '%' in any other
        // numbered text fails here; 73 is listed by number, as it has no named constant.
        std::string expected;
        for (const Case& c : filled)
            if (c.number == n)
                expected = c.conversions;
        EXPECT_EQ(Conversions(text), expected) << "text " << n << ": " << text;
    }
}

TEST(TextTable, DeadlineDateIsOrdinalMonthAndYear)
{
    const Edition& e = editionEnglish;
    char date[64];
    // Ordinal 3 and month 11 after TextJanuary must give "31st December", as the expected string
    // shows.
    std::snprintf(date, sizeof date, e.deadlineDate, e.deadlineOrdinals[3], e.textTable[TextJanuary + 11],
                  2002);
    EXPECT_STREQ(date, "31st December 2002");
    char line[64];
    std::snprintf(line, sizeof line, e.textTable[TextDeadline], date);
    EXPECT_STREQ(line, "DEADLINE: 31st December 2002");
    EXPECT_STREQ(e.textTable[TextJanuary], "January");
    // The filled deadline texts share 64 bytes of the text buffer, terminator included.
    for (const char* ordinal : e.deadlineOrdinals) {
        for (int month = 0; month < 12; ++month) {
            std::snprintf(date, sizeof date, e.deadlineDate, ordinal, e.textTable[TextJanuary + month], 2099);
            for (int number : {TextDeadline, TextSendDeadline})
                EXPECT_LT(std::snprintf(line, sizeof line, e.textTable[number], date), 64) << date;
        }
    }
}

TEST(Edition, FormatsTakeTheArgumentsTheirCallersPass)
{
    const Edition& e = editionEnglish;
    struct Case { const char* format; const char* conversions; };
    const Case cases[] = {
        {e.deadlineDate, "ssi"},
        {e.messages.legacyLimit, "i"},
        {e.messages.invalidMove, "s"},
        {e.player.boxFormat, "i"},
        {e.player.listFormat, "i"},
        {e.player.summaryName, "s"},
        {e.player.summaryLevels, "ii"},
        {e.player.summaryOneLevel, "ii"},
        {e.prompts.forLevelFromDisk, "i"},
        {e.prompts.deleteAllSavedBoards, "s"},
        {e.prompts.noteFiles, "i"},
        {e.status.moves, "i"},
        {e.status.steps, "i"},
        {e.status.best, "i"},
        {e.status.level, "i"},
        {e.scoreboard.yourRating, "s"},
        {e.scoreboard.totalScore, "i"},
        {e.scoreboard.perfectScore, "i"},
        {e.scoreboard.scoreDifference, "i"},
        {e.scoreboard.difference, "f"},
        {e.scoreboard.totalScoreDiff, "ii"},
        {e.scoreboard.moveCount, "i"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Conversions(c.format), c.conversions) << c.format;
    // Every other text is shown as it stands, so a stray conversion would be printed raw. Button
    // captions are never formatted ("% DIFF." is a caption as it stands).
    size_t withConversions = 0;
    // Null entries are skipped here and rejected by the next test.
    for (const char* text : AllTexts(e)) {
        bool caption = std::find(std::begin(e.buttonCaptions), std::end(e.buttonCaptions), text) !=
                       std::end(e.buttonCaptions);
        if (text && !caption && !Conversions(text).empty())
            ++withConversions;
    }
    // A count rather than a list: any further text with a conversion moves the total away from the
    // 22 named formats plus the ten numbered texts.
    EXPECT_EQ(withConversions, std::size(cases) + 10);  // and the ten filled numbered texts
}

TEST(Edition, EveryTextIsPresentInItsCodePage)
{
    const Edition& e = editionEnglish;
    EXPECT_EQ(e.codePage, 1252);
    std::vector<const char*> texts = AllTexts(e);
    // A floor well above the text table alone catches a visitor that stops early.
    EXPECT_GT(texts.size(), 91u + 52u + 100u);
    for (const char* text : texts) {
        ASSERT_NE(text, nullptr);
        // Compares pointers, so only caption 47 itself may hold 0x7F, not another text that
        // happens to equal it.
        bool smiley = text == e.buttonCaptions[47];
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
            EXPECT_TRUE(IsCodePage1252Byte(*p) || (smiley && *p == 0x7F)) << int(*p) << " in " << text;
    }
    EXPECT_STREQ(e.buttonCaptions[47], "\x7F");
}

TEST(Edition, PlayerDigitLimitLeavesRoomInThePlayerBox)
{
    // The player box holds 18 bytes: the format with its digits must fit.
    const Edition& e = editionEnglish;
    // With 9 as the limit, the box format is 9 bytes long.
    EXPECT_EQ(e.playerDigitLimit, 18 - int(std::strlen(e.player.boxFormat)));
    EXPECT_EQ(e.playerDigitLimit, 9);
    // The current edition starts out as English before anything selects another.
    EXPECT_EQ(edition, &editionEnglish);
}

}  // namespace
