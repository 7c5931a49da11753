/*
 * Gives each test its own temporary working folder: SetUp records the current directory, creates a
 * unique folder with mkdtemp and enters it, and TearDown returns to the recorded directory and
 * removes the folder with everything in it. The copy helpers write plug-ins into that folder by
 * relative name, so they only work between the two.
 */
#include "tests/games/plugin_folder.h"

#include <filesystem>
#include <sstream>

#include <unistd.h>

void PluginFolderTest::SetUp()
{
    previous_ = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "zovaz-games-XXXXXX").string();
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable buffer; on failure
    // the assertion leaves SetUp before the folder is entered.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
}

void PluginFolderTest::TearDown()
{
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

void PluginFolderTest::CopySamplePlugin(const std::string& name)
{
    std::filesystem::copy_file(std::string(ZOVAZ_PLAY_DIR) + "/quorven.dll", name);
}

void PluginFolderTest::CopyTestPlugin(const std::string& name)
{
    std::filesystem::copy_file(std::string(ZOVAZ_TEST_PLUGIN_DIR) + "/" + name, name);
}

std::vector<uint8_t> ParseHexRows(const std::vector<std::string>& rows)
{
    std::vector<uint8_t> bytes;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        unsigned value = 0;
        while (in >> std::hex >> value) bytes.push_back(uint8_t(value));
    }
    return bytes;
}
