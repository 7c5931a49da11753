/*
 * Checks conversion between three single-byte code pages and UTF-8 in both directions. Two helpers
 * prefill an oversized output buffer with a marker byte, so each call must return a length and
 * also write a zero at that length. The tests cover the letters of each page, a round trip of
 * every nonzero byte, question marks for characters that cannot be converted, and stopping early
 * when the output buffer is full.
 */
#include "platform/files/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ToUtf8(int codePage, const std::string& text, size_t outSize = 1024) {
  // The 0xAA fill means a missing terminator shows up as that byte at out[length], not as a zero
  // the string already held.
  std::string out(outSize, '\xAA');
  size_t length = CodePageToUtf8(codePage, text.data(), text.size(), out.data(), out.size());
  EXPECT_EQ(out[length], '\0');
  return out.substr(0, length);
}

std::string FromUtf8(int codePage, const std::string& text, size_t outSize = 1024) {
  std::string out(outSize, '\xAA');
  size_t length = Utf8ToCodePage(codePage, text.data(), text.size(), out.data(), out.size());
  EXPECT_EQ(out[length], '\0');
  return out.substr(0, length);
}

TEST(CodePageTest, ConvertsEachEditionsLettersBothWays) {
  struct Case {
    int codePage;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {1252, "Sm\xF6rg\xE5s \x80 \x9F", "Sm\u00F6rg\u00E5s \u20AC \u0178"},
      {1250, "\x8A\x9A\xE8\xF0 \xF5", "\u0160\u0161\u010D\u0111 \u0151"},
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2 \xA8", "\u041F\u0440\u0438\u0432\u0435\u0442 \u0401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_EQ(ToUtf8(c.codePage, c.bytes), c.utf8);
    EXPECT_EQ(FromUtf8(c.codePage, c.utf8), c.bytes);
  }
}

TEST(CodePageTest, EveryByteComesBackUnchanged) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  for (int codePage : {1250, 1251, 1252}) {
    SCOPED_TRACE(codePage);
    // Bytes 1 to 255 must come back unchanged after the trip to UTF-8, for each of the three
    // pages.
    EXPECT_EQ(FromUtf8(codePage, ToUtf8(codePage, all)), all);
  }
}

TEST(CodePageTest, MissingAndMalformedCharactersBecomeQuestionMarks) {
  EXPECT_EQ(FromUtf8(1252, "a\u0416b"), "a?b");       // Cyrillic in the Western page
  EXPECT_EQ(FromUtf8(1251, "\xC3\x28"), "?(");          // a cut two-byte sequence
  EXPECT_EQ(FromUtf8(1252, "\xE2\x82"), "??");          // cut at the end of the input
  EXPECT_EQ(FromUtf8(1252, "\xC0\xAF\xED\xA0\x80"), "?????");  // overlong, surrogate
  EXPECT_EQ(FromUtf8(1252, "\xF0\x9F\x98\x80!"), "?!");  // outside every page
}

TEST(CodePageTest, StopsAtTheBufferOnAWholeCharacter) {
  // With outSize 4, one byte is kept for the terminator, leaving 3. "ab" takes 2, and é needs two
  // bytes but only 1 is left, so é is dropped whole. At 5 it fits.
  EXPECT_EQ(ToUtf8(1252, "ab\xE9", 4), "ab");  // é needs two bytes; only one is left
  EXPECT_EQ(ToUtf8(1252, "ab\xE9", 5), "ab\u00E9");
  // Three bytes of room hold two characters plus the terminator.
  EXPECT_EQ(FromUtf8(1252, "abc", 3), "ab");
  EXPECT_EQ(CodePageToUtf8(1252, "abc", 3, nullptr, 0), 0u);
  // A page the converter does not know gives an empty result.
  EXPECT_EQ(ToUtf8(437, "abc"), "");
  EXPECT_FALSE(IsKnownCodePage(437));
}

}  // namespace
