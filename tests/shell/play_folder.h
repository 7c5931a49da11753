#pragma once
// Test support: a temporary play folder that the test enters, with copies of plug-ins, and the
// settings file read back as lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Makes and enters a fresh working folder before each test; leaves and removes it afterwards.
class PlayFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the sample game's quorven.dll, or a test plug-in ("game_alpha.dll"), into the folder.
    static void CopySamplePlugin();
    static void CopyTestPlugin(const std::string& name);

    // Writes `text` as the working folder's file `name`.
    static void WriteFile(const std::string& name, const std::string& text);

    // The lines of a file of the working folder without their line ends; empty when it is missing.
    static std::vector<std::string> ReadLines(const std::string& name);

private:
    std::string previous_;
    std::string folder_;
};
