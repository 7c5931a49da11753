// A numbered player is shown with a word of its own ("PLAYER 7", "ИГРОК 7") and a typed name with
// none, so a text that names the player as shown must read right with both: its own words must not
// say "player" again, as "игрока ИГРОК 7" ("of player PLAYER 7") does. A word counts as said again
// when a word of the text begins with it, whatever its letter case or ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/texts/edition_texts.h"
#include "texts/texts.h"

namespace {

bool IsLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// The small letter of a capital in code page 1250, 1251 or 1252.
unsigned char Fold(int codePage, unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && (c != 0xD7 || codePage == 1251)) return c + 32;
    if (codePage == 1251 && c == 0xDF) return 0xFF;
    if (codePage == 1251 && c == 0xA8) return 0xB8;
    if (codePage == 1250 && (c == 0x8A || (c >= 0x8C && c <= 0x8F))) return c + 16;
    return c;
}

// The words of `text` in small letters; the conversions (%s, %i) are none.
std::vector<std::string> Words(int codePage, const char* text)
{
    std::vector<std::string> words(1);
    for (const char* p = text; *p; ++p) {
        const unsigned char c = *p;
        if (c == '%' && p[1]) ++p;
        if (c != '%' && IsLetter(c)) {
            words.back() += char(Fold(codePage, c));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// The first word of `text` that begins with a word of `shown`, or "".
std::string WordSaidAgain(int codePage, const char* text, const char* shown)
{
    for (const std::string& word : Words(codePage, text))
        for (const std::string& own : Words(codePage, shown))
            if (word.compare(0, own.size(), own) == 0) return word;
    return "";
}

struct NamingText {
    const char* name;
    const char* (*text)(const Edition&);   // takes the player as shown
    const char* (*shown)(const Edition&);  // how a numbered player is shown there
};

const NamingText namingTexts[] = {
    {"prompts.deleteAllSavedBoards", [](const Edition& e) { return e.prompts.deleteAllSavedBoards; },
     [](const Edition& e) { return e.player.boxFormat; }},
    {"player.summaryName", [](const Edition& e) { return e.player.summaryName; },
     [](const Edition& e) { return e.player.listFormat; }},
};

TEST(ShownPlayer, NoTextThatNamesThePlayerSaysTheNumberedPlayersWordAgain)
{
    for (int i = 0; i < editionProgramCount; ++i) {
        const Edition& e = *editionPrograms[i].edition;
        for (const NamingText& t : namingTexts) {
            const std::string again = WordSaidAgain(e.codePage, t.text(e), t.shown(e));
            EXPECT_EQ(again, "") << editionPrograms[i].code << " " << t.name << " \"" << ReadableText(e, t.text(e))
                                 << "\" says \"" << ReadableText(e, again) << "\" again for \""
                                 << ReadableText(e, t.shown(e)) << "\"";
        }
    }
}

TEST(ShownPlayer, TheCheckFindsTheWordInAnyCaseOrEnding)
{
    EXPECT_EQ(WordSaidAgain(1252, "Delete the boards of player %s?", "PLAYER %i"), "player");
    EXPECT_EQ(WordSaidAgain(1252, "Delete the players' boards: %s?", "PLAYER %i"), "players");
    // "игрока %s" with "ИГРОК %i"
    EXPECT_EQ(WordSaidAgain(1251, "\xE8\xE3\xF0\xEE\xEA\xE0 %s", "\xC8\xC3\xD0\xCE\xCA %i"), "\xE8\xE3\xF0\xEE\xEA\xE0");
    EXPECT_EQ(WordSaidAgain(1252, "Delete ALL SAVED BOARDS for\n\n%s from disk?", "PLAYER %i"), "");
    EXPECT_EQ(WordSaidAgain(1252, "%s: ", "%i. JOUEUR"), "");
}

}  // namespace
