/*
 * Implements the PlayFolderTest fixture: before each test it creates a unique temporary folder
 * with mkdtemp and makes it the working folder, so the tests' relative file names land there.
 * After the test it returns to the previous folder and deletes the temporary one with everything
 * in it.
 */
#include "play_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

void PlayFolderTest::SetUp()
{
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "zovaz-shell-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::current_path(folder_);
}

void PlayFolderTest::TearDown()
{
    // Leaving first means the folder being removed is no longer the working folder.
    fs::current_path(previous_);
    fs::remove_all(folder_);
}

void PlayFolderTest::CopySamplePlugin()
{
    fs::copy_file(fs::path(ZOVAZ_PLAY_DIR) / "quorven.dll", "quorven.dll");
}

void PlayFolderTest::CopyTestPlugin(const std::string& name)
{
    fs::copy_file(fs::path(ZOVAZ_TEST_PLUGIN_DIR) / name, name);
}

void PlayFolderTest::WriteFile(const std::string& name, const std::string& text)
{
    std::ofstream(name, std::ios::binary) << text;
}

std::vector<std::string> PlayFolderTest::ReadLines(const std::string& name)
{
    std::vector<std::string> lines;
    std::ifstream file(name, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        // A trailing carriage return is dropped, so files with CRLF and LF line ends read the
        // same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
