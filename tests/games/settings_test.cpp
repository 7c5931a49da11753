// The settings file: the integer settings with their defaults and bounds, the window position,
// the last game and the per-game keys.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "games/game_list.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/settings.h"
#include "platform/files/ini.h"
#include "tests/games/game_session.h"

namespace {

using SettingsTest = GameSessionTest;

// Replaces the whole zovaz.ini with a [wintlm] header and the given lines, with CRLF line ends, so
// each case reads only its own keys; the temporary stream truncates the file and closes it before
// the next statement.
void WriteSettings(const std::string& lines)
{
    std::ofstream("zovaz.ini") << "[wintlm]\r\n" << lines;
}

// Returns "<missing>" when the key is absent, so a test can tell a key that was never written from
// one with an empty value; values are cut to fit 128 bytes with the terminator.
std::string ReadSetting(const char* key)
{
    char value[128];
    IniReadString("zovaz.ini", "wintlm", key, "<missing>", value, sizeof value);
    return value;
}

// Compared with memcmp, so the fields must sit in the same order as CurrentValues fills them and
// as the expected literals list them, with no padding between them.
struct IntegerValues {
    int expert, numbers, hidden, black, sound, controls, quit, master;
    uint32_t normal;
    int sens;
    uint32_t delay, forward;
};

IntegerValues CurrentValues()
{
    return {expertMode,    numberDisplay, viewHidden, blackBackground, soundOn, drawControls,
            quitConfirm,   masterColor,   normalColor, mouseSens,      replayDelay, fastForward};
}

// Whole-object byte comparison: every field must match, and a failure shows no field names, which
// is why the loops add their input lines to the message.
bool operator==(const IntegerValues& a, const IntegerValues& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// With no settings file, hidden, controls and quit are 1, master is 4, normal is 0x0050A0, sens is
// 5, delay is 100 and fast forward is 5.
TEST_F(SettingsTest, AMissingFileGivesTheDefaults)
{
    ReadIntegerSettings();
    EXPECT_TRUE(CurrentValues() == (IntegerValues{0, 0, 1, 0, 0, 1, 1, 4, 0x0050A0, 5, 100, 5}));
}

// Master 260 comes back as 4 and mouse sens -1 as 255, the low byte of each. Replay delay is held
// to 10..500: 5 becomes 10, and both 900 and -20 become 500. Fast forward 1 and 0 both become 2.
// "zarn mode" is the key that sets blackBackground.
TEST_F(SettingsTest, StoredValuesKeepTheirWidthsAndTheReplayBounds)
{
    struct Case {
        const char* lines;
        IntegerValues values;
    } cases[] = {
        {"master color=260\r\nreplay delay=5\r\nfast forward=1\r\n",
         {0, 0, 1, 0, 0, 1, 1, 4, 0x0050A0, 5, 10, 2}},
        {"replay delay=900\r\nfast forward=0\r\nnormal color=8355711\r\nquit confirm=2\r\n",
         {0, 0, 1, 0, 0, 1, 2, 4, 0x7F7F7F, 5, 500, 2}},
        {"expert mode=1\r\nnumber display=1\r\nview hidden=0\r\nzarn mode=1\r\nsound=1\r\n"
         "draw controls=0\r\nmouse sens=-1\r\nreplay delay=-20\r\n",
         {1, 1, 0, 1, 1, 0, 1, 4, 0x0050A0, 255, 500, 5}},
    };
    // Case 3 expects quit confirm 1 although case 2 set it to 2, so a key missing from the file
    // takes its default rather than keeping the earlier value.
    for (const Case& c : cases) {
        WriteSettings(c.lines);
        ReadIntegerSettings();
        EXPECT_TRUE(CurrentValues() == c.values) << c.lines;
    }
}

// Every value is set away from its default, so a field that the writer skips or puts in the wrong
// place shows up in the text or on the read back; normal color 0x607F90 is written in decimal as
// 6324112.
TEST_F(SettingsTest, TheTwelveSettingsRoundTripInTheirOrder)
{
    expertMode = 1;
    numberDisplay = 1;
    viewHidden = 0;
    blackBackground = 1;
    soundOn = 1;
    drawControls = 0;
    quitConfirm = 2;
    masterColor = 13;
    normalColor = 0x607F90;
    mouseSens = 10;
    replayDelay = 250;
    fastForward = 3;
    IntegerValues written = CurrentValues();
    WriteIntegerSettings();

    std::ifstream in("zovaz.ini");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[wintlm]\r\nexpert mode=1\r\nnumber display=1\r\nview hidden=0\r\nzarn mode=1\r\n"
              "sound=1\r\ndraw controls=0\r\nquit confirm=2\r\nmaster color=13\r\n"
              "normal color=6324112\r\nmouse sens=10\r\nreplay delay=250\r\nfast forward=3\r\n");
    // Two values are changed before the read so the comparison passes only if the file puts them
    // back.
    expertMode = 0;
    replayDelay = 0;
    ReadIntegerSettings();
    EXPECT_TRUE(CurrentValues() == written);
}

// Only five comma-separated numbers are accepted: four numbers, semicolons or an empty value fail.
// A space after a comma is allowed, 0x10 reads as 16, and 99999999999 is held at 2147483647.
TEST_F(SettingsTest, TheWindowPositionNeedsFiveNumbers)
{
    struct Case {
        const char* stored;
        bool read;
        WindowPosition position;
    } cases[] = {
        {"1,10,20,800,600", true, {1, 10, 20, 800, 600}},
        {"0,-5,0x10,640,480", true, {0, -5, 16, 640, 480}},
        {"1,10,20,800", false, {}},
        {"1, 10,20,800,600", true, {1, 10, 20, 800, 600}},
        {"1;10;20;800;600", false, {}},
        {"99999999999,1,2,3,4", true, {2147483647, 1, 2, 3, 4}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        WriteSettings(std::string("window pos=") + c.stored + "\r\n");
        // Filled with -1 so any field the reader does not set differs from the expected position.
        WindowPosition position{-1, -1, -1, -1, -1};
        ASSERT_EQ(ReadWindowPosition(&position), c.read) << c.stored;
        if (c.read) EXPECT_EQ(std::memcmp(&position, &c.position, sizeof position), 0) << c.stored;
    }
}

// The copy's name has two dots and an upper-case extension. Only the part after the last dot is
// dropped when storing, ReadLastGame adds a lower-case ".dll", and FindGameByFileName still finds
// the listed "Old.Game.DLL".
TEST_F(SettingsTest, TheLastGameIsTheFileNameCutAtItsLastDot)
{
    CopyGamePlugin("game_alpha.dll");
    std::filesystem::copy_file("game_alpha.dll", "Old.Game.DLL");
    ListGames();
    LoadGame(FindListed("Old.Game.DLL"));
    WriteLastGame();
    EXPECT_EQ(ReadSetting("last game"), "Old.Game");

    char name[40];
    ReadLastGame(name, sizeof name);
    EXPECT_STREQ(name, "Old.Game.dll");
    EXPECT_STREQ(gameList[FindGameByFileName(name)].fileName, "Old.Game.DLL");
}

// A 60-character title is cut to 52 characters before either suffix. " scoreboard" then fills the
// 64-byte buffer exactly: 52 + 11 + 1. A player still named "New Player" does not overwrite the
// stored "Bob", but "42" does.
TEST_F(SettingsTest, PerGameKeysCutLongTitlesAndNeverStoreThePlaceholder)
{
    char key[64];
    std::string title(60, 'T');
    FormatPlayerKey(title.c_str(), key, sizeof key);
    EXPECT_EQ(std::string(key), std::string(52, 'T') + " player");
    FormatScoreboardKey(title.c_str(), key, sizeof key);
    EXPECT_EQ(std::string(key), std::string(52, 'T') + " scoreboard");

    CopyGamePlugin("game_ridav.dll");
    ListGames();
    LoadGame(&gameList[0]);
    WriteSettings("RIDAV AZ player=Bob\r\n");
    std::snprintf(playerName, sizeof playerName, "New Player");
    SavePlayerSetting();
    EXPECT_EQ(ReadSetting("RIDAV AZ player"), "Bob");
    std::snprintf(playerName, sizeof playerName, "42");
    scoreboardView = 11;
    SavePlayerSetting();
    SaveScoreboardSetting();
    EXPECT_EQ(ReadSetting("RIDAV AZ player"), "42");
    EXPECT_EQ(ReadSetting("RIDAV AZ scoreboard"), "11");
}

}  // namespace
