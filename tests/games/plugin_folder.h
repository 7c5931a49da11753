#pragma once
// Test support: a temporary working folder holding copies of plug-in files, and small readers of
// the expected data.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Makes and enters a fresh working folder before each test; leaves and removes it afterwards.
class PluginFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the sample game's quorven.dll into the working folder under `name`.
    static void CopySamplePlugin(const std::string& name = "quorven.dll");
    // Copies the test plug-in `name` (e.g. "record_v6.dll") into the working folder.
    static void CopyTestPlugin(const std::string& name);

private:
    std::string previous_;
    std::string folder_;
};

// The bytes of rows of two-digit hexadecimal values separated by blanks ("6A 63 ...").
std::vector<uint8_t> ParseHexRows(const std::vector<std::string>& rows);
