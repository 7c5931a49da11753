// Texts that show a count must read right for every count they can show. Croatian, Russian and
// Bulgarian choose the form of a noun after a number by its last digits ("1 ход", "2 хода",
// "5 ходов", "21 ход"), so one fixed noun after the count is wrong for some counts; those editions
// name the thing before the count ("ходов: 12") or abbreviate it ("12 ход."). Hungarian keeps the
// singular after every number, so its "%i lépés" is right as it stands and it is not checked here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "texts/texts.h"

namespace {

bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// The first word that follows an integer conversion and is not an abbreviation, or "" when every
// count stands at the end, before punctuation or before an abbreviated word.
std::string NounAfterCount(const char* format)
{
    for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p, '%')) {
        ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p != 'i') continue;
        const char* word = ++p;
        if (*word == ' ') ++word;
        const char* end = word;
        while (IsLetter(static_cast<unsigned char>(*end))) ++end;
        if (end != word && *end != '.') return std::string(word, end);
    }
    return "";
}

struct CountText {
    const char* name;
    const char* (*text)(const Edition&);
};

// Every text that shows a count of the player's moves, steps, levels or files.
const CountText countTexts[] = {
    {"status.best", [](const Edition& e) { return e.status.best; }},
    {"scoreboard.moveCount", [](const Edition& e) { return e.scoreboard.moveCount; }},
    {"player.summaryLevels", [](const Edition& e) { return e.player.summaryLevels; }},
    {"player.summaryOneLevel", [](const Edition& e) { return e.player.summaryOneLevel; }},
    {"prompts.noteFiles", [](const Edition& e) { return e.prompts.noteFiles; }},
};

TEST(NumberForms, NoNounAfterACountAgreesWithOnlySomeCounts)
{
    for (const Edition* e : {&editionCroatian, &editionRussian, &editionBulgarian}) {
        for (const CountText& c : countTexts)
            EXPECT_EQ(NounAfterCount(c.text(*e)), "") << EditionCode(*e) << " " << c.name << ": " << c.text(*e);
    }
}

TEST(NumberForms, TheCheckFindsANounAfterACount)
{
    EXPECT_EQ(NounAfterCount("Best: %i moves"), "moves");
    EXPECT_EQ(NounAfterCount("%i \xF5\xEE\xE4\xEE\xE2"), "\xF5\xEE\xE4\xEE\xE2");  // "%i ходов"
    EXPECT_EQ(NounAfterCount("%i \xF5\xEE\xE4."), "");                              // "%i ход."
    EXPECT_EQ(NounAfterCount("solved: moves %i, steps %i"), "");
    EXPECT_EQ(NounAfterCount("Levels: %i / Total score: %i"), "");
    EXPECT_EQ(NounAfterCount("(Files: %i)"), "");
}

}  // namespace
