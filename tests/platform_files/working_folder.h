#pragma once
// A fresh temporary working folder for one test: made and entered on construction, left and
// removed with its files on destruction.

#include <gtest/gtest.h>

#include <string>

class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `content` to `name` in the working folder, bypassing the code under test.
  static void PutFile(const std::string& name, const std::string& content);
  // The content of `name`, or "<missing>".
  static std::string GetFile(const std::string& name);

 private:
  std::string previous_;
  std::string folder_;
};
