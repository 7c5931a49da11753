// Clipboard text across code pages, sound files by name, and the working-folder watch.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/window/clipboard.h"
#include "platform/window/folder_watch.h"
#include "platform/window/sound.h"
#include "platform/window/testing/test_driver.h"
#include "platform/window/window.h"

namespace fs = std::filesystem;

namespace {

std::string ReadClipboard()
{
    size_t size = 0;
    char* text = ClipboardGetText(&size);
    if (!text)
        return "<none>";
    EXPECT_EQ(text[size - 1], 0);
    std::string result(text, size - 1);
    std::free(text);
    return result;
}

TEST(ClipboardTest, TextRoundTripsInCodePage1252)
{
    // The code page is set before writing, and bytes 1 to 255 are sent because a zero byte would
    // end the text.
    WinSetCodePage(1252);
    std::string every;
    for (int byte = 1; byte < 256; byte++)
        every.push_back(char(byte));
    ASSERT_TRUE(ClipboardSetText(every.data(), every.size()));
    EXPECT_EQ(ReadClipboard(), every);

    // sizeof moves is 16 including the terminator, so the length passed counts the zero and the 15
    // characters before it come back with their CR LF line ends unchanged.
    const char moves[] = "33:LLR\r\n34:UD\r\n";
    ASSERT_TRUE(ClipboardSetText(moves, sizeof moves));  // the terminator ends the text
    EXPECT_EQ(ReadClipboard(), "33:LLR\r\n34:UD\r\n");
}

TEST(ClipboardTest, OtherProgramsSeeUnicode)
{
    // The euro sign is 0x80 in 1252 and 0x88 in 1251: the same character, another byte.
    WinSetCodePage(1252);
    // The length 3 covers the euro sign, the space and e acute, without a terminator.
    ASSERT_TRUE(ClipboardSetText("\x80 \xE9", 3));
    WinSetCodePage(1251);
    EXPECT_EQ(ReadClipboard(), "\x88 ?");  // 1251 has no e acute
    // Restoring 1252 leaves the code page as the test found it.
    WinSetCodePage(1252);
}

// Each test runs with a fresh folder under the temporary directory as its working folder; the old
// one is removed first in case the random name repeats.
class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        std::random_device random;
        std::string name = "zovaz_window_" + std::to_string(random()) + std::to_string(random());
        folder = fs::temp_directory_path() / name;
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::current_path(folder);
    }
    void TearDown() override
    {
        // The working folder is switched back before the test folder is deleted.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    fs::path previous, folder;
};

// 0.1 s of silence, 8 kHz, 8-bit mono.
void WriteWave(const char* name)
{
    const uint32_t samples = 800;
    std::ofstream out(name, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data header, so 800 samples give 836.
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // The byte rate equals the sample rate: one channel of one byte per sample.
    u32(8000);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(samples);
    // 0x80 is the midpoint of unsigned 8-bit samples, which is silence.
    for (uint32_t i = 0; i < samples; i++)
        out.put(char(0x80));
}

TEST_F(WorkingFolderTest, SoundsAreFoundByPlainNameIgnoringCaseOrNotAtAll)
{
    EXPECT_FALSE(SoundPlayFile("zovaz05.wav"));
    // Only the upper-case name exists, so the later lower-case request shows case is ignored.
    WriteWave("ZOVAZ05.WAV");
    WriteWave("zovaz06.wav");
    EXPECT_TRUE(SoundPlayFile("zovaz05.wav"));
    EXPECT_TRUE(SoundPlayFile("zovaz06.wav"));  // takes over from the one playing
    // A path leading to the parent folder and an empty name are both refused.
    EXPECT_FALSE(SoundPlayFile("../zovaz05.wav"));
    EXPECT_FALSE(SoundPlayFile(""));
    std::ofstream("zovaz07.wav") << "not a wave";
    EXPECT_TRUE(SoundPlayFile("zovaz07.wav"));  // found; what it holds is playback's business
    TestProcessEvents(50);
}

// Polls for up to 100 rounds of 20 ms, about two seconds, stopping early once signalled.
bool WaitForSignal()
{
    for (int i = 0; i < 100 && !FolderWatchSignalled(); i++)
        TestProcessEvents(20);
    return FolderWatchSignalled();
}

TEST_F(WorkingFolderTest, TheFolderWatchSignalsNameChangesUntilRearmed)
{
    FolderWatchStart();
    // After 20 ms with no change, the watch must not yet report anything.
    TestProcessEvents(20);
    EXPECT_FALSE(FolderWatchSignalled());
    std::ofstream("new.dll") << "x";
    EXPECT_TRUE(WaitForSignal());
    EXPECT_TRUE(FolderWatchSignalled());  // stays set until re-armed
    FolderWatchRearm();
    EXPECT_FALSE(FolderWatchSignalled());
    // The rename and the removal each set the signal again after a rearm.
    fs::rename("new.dll", "renamed.dll");
    EXPECT_TRUE(WaitForSignal());
    FolderWatchRearm();
    fs::remove("renamed.dll");
    EXPECT_TRUE(WaitForSignal());
}

}  // namespace
