/*
 * Tests reading and writing keys in a settings file, using a helper that gives the buffer one
 * spare 0xAA byte so a missing terminator is caught. Lookups ignore case and surrounding spaces,
 * use only the first section with a given name, and return the caller's default otherwise. Writes
 * create the file with CRLF lines and change only the matched key's line. New keys go after the
 * section's last key line. Names or values that would split a line or fake a section, comment or
 * '=' are refused.
 */
#include "platform/files/ini.h"

#include <string>

#include "tests/platform_files/working_folder.h"

namespace {

using IniTest = WorkingFolderTest;

std::string ReadString(const char* section, const char* key, size_t bufferSize = 64) {
  std::string buffer(bufferSize + 1, '\xAA');
  size_t length = IniReadString("zovaz.ini", section, key, "<default>", buffer.data(), bufferSize);
  EXPECT_EQ(buffer[length], '\0');
  return buffer.substr(0, length);
}

TEST_F(IniTest, AMissingFileGivesTheDefaults) {
  EXPECT_EQ(ReadString("wintlm", "sound"), "<default>");
  EXPECT_EQ(IniReadInt("zovaz.ini", "wintlm", "mouse sens", 5), 5u);
  EXPECT_EQ(GetFile("zovaz.ini"), "<missing>");
}

TEST_F(IniTest, FindsSectionsAndKeysIgnoringCaseAndSkipsKeysBeforeAnySection) {
  PutFile("Zovaz.INI",
          "orphan=1\r\n"
          "; comment=2\r\n"
          "[other]\n"
          "sound=3\n"
          "  [ WinTLM ]  \n"
          "  Sound =  4  \n"
          "sound=5\n"
          "window pos=\"0,10,20,640,480\"\n"
          "[wintlm]\n"
          "later=6\n");
  // [ WinTLM ] has two "sound" keys and the first one wins. Spaces around both key and value are
  // trimmed, which gives 4.
  EXPECT_EQ(IniReadInt("zovaz.ini", "wintlm", "SOUND", 0), 4u);
  // The quotes around the value are removed.
  EXPECT_EQ(ReadString("WINTLM", "window POS"), "0,10,20,640,480");
  EXPECT_EQ(ReadString("wintlm", "orphan"), "<default>");
  // A line starting with ';' is a comment, so no key is found in it.
  EXPECT_EQ(ReadString("wintlm", "; comment"), "<default>");
  // A second [wintlm] section is never searched, so "later" gives the default.
  EXPECT_EQ(ReadString("wintlm", "later"), "<default>");  // only the first section counts
  EXPECT_EQ(IniReadInt("zovaz.ini", "other", "sound", 0), 3u);
}

TEST_F(IniTest, ReadsIntegersAsTheOriginalDoes) {
  struct Case {
    const char* value;
    uint32_t expected;
  } cases[] = {
      {"42", 42},        {"-7", 0xFFFFFFF9u}, {"+12abc", 12},   {" 100 ", 100},
      {"abc", 999},      {"", 999},           {"-", 999},       {"0x10", 0},
      {"4294967297", 1}, {"1 2", 1},          {"\"17\"", 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    PutFile("zovaz.ini", std::string("[wintlm]\r\nreplay delay=") + c.value + "\r\n");
    EXPECT_EQ(IniReadInt("zovaz.ini", "wintlm", "replay delay", 999), c.expected);
  }
}

TEST_F(IniTest, TruncatesLongValuesToTheBuffer) {
  std::string longValue(100000, 'x');
  PutFile("zovaz.ini", "[wintlm]\nlast game=" + longValue + "\n");
  // A 36-byte buffer holds 35 characters plus the terminator. A 1-byte buffer holds only the
  // terminator.
  EXPECT_EQ(ReadString("wintlm", "last game", 36), std::string(35, 'x'));
  EXPECT_EQ(ReadString("wintlm", "last game", 1), "");
  // A null buffer of size 0 gives 0 and nothing is written.
  EXPECT_EQ(IniReadString("zovaz.ini", "wintlm", "last game", "", nullptr, 0), 0u);
  // The default is cut the same way: 4 bytes keep "<de".
  EXPECT_EQ(ReadString("wintlm", "missing", 4), "<de");
}

TEST_F(IniTest, CreatesTheFileOnFirstWriteWithCrlf) {
  EXPECT_TRUE(IniWriteString("zovaz.ini", "wintlm", "sound", "1"));
  EXPECT_TRUE(IniWriteString("zovaz.ini", "wintlm", "expert mode", "0"));
  EXPECT_TRUE(IniWriteString("zovaz.ini", "Quorven", "player", "Bob"));
  EXPECT_EQ(GetFile("zovaz.ini"), "[wintlm]\r\nsound=1\r\nexpert mode=0\r\n[Quorven]\r\nplayer=Bob\r\n");
  EXPECT_EQ(ReadString("quorven", "PLAYER"), "Bob");
}

TEST_F(IniTest, RewritesOnlyTheKeysLineAndKeepsEveryOtherLine) {
  PutFile("zovaz.ini",
          "; settings\n"
          "[wintlm]\n"
          "  Sound = 0\n"
          "odd line without equals\n"
          "last=1\r\n"
          "\n"
          "[other]\n"
          "x=1");
  // The matched line keeps its leading spaces and the key's own spelling, but loses the spaces
  // around '='.
  EXPECT_TRUE(IniWriteString("zovaz.ini", "WINTLM", "sound", "1"));
  EXPECT_TRUE(IniWriteString("zovaz.ini", "wintlm", "new key", "2"));
  EXPECT_TRUE(IniWriteString("zovaz.ini", "other", "y", "3"));
  // A null value removes the key's whole line. Here "x=1" had no newline, and the appended "y=3"
  // ends with CRLF.
  EXPECT_TRUE(IniWriteString("zovaz.ini", "other", "x", nullptr));
  EXPECT_EQ(GetFile("zovaz.ini"),
            "; settings\n"
            "[wintlm]\n"
            "  Sound=1\n"
            "odd line without equals\n"
            "last=1\r\n"
            "new key=2\r\n"
            "\n"
            "[other]\n"
            "y=3\r\n");
}

TEST_F(IniTest, RefusesWritesThatWouldBreakTheFilesLines) {
  PutFile("zovaz.ini", "[wintlm]\r\nsound=1\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"wintlm", "Game\r\n[wintlm]\r\nsound", "0"}, {"wintlm", "a=b player", "Bob"},
      {"wintlm", "sound", "1\r\nsound=0"},          {"win]tlm", "k", "v"},
      {"wintlm", "  ", "v"},                        {"", "k", "v"},
      {"wintlm", "[x", "v"},                        {"wintlm", ";x", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(IniWriteString("zovaz.ini", c.section, c.key, c.value));
  }
  // A file name outside the working folder is refused as well.
  EXPECT_FALSE(IniWriteString("../zovaz.ini", "wintlm", "sound", "0"));
  EXPECT_EQ(GetFile("zovaz.ini"), "[wintlm]\r\nsound=1\r\n");
}

}  // namespace
