/*
 * Gives each test a private temporary working folder. SetUp creates it and moves into it, TearDown
 * moves back and deletes it, and PutFile and GetFile work on names relative to it.
 */
#include "tests/platform_files/working_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

void WorkingFolderTest::SetUp() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "zovaz-files-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so pattern then holds the created folder's real name.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  std::filesystem::current_path(folder_);
}

void WorkingFolderTest::TearDown() {
  // The test leaves the folder before deleting it, so the process never sits in a removed
  // directory.
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

void WorkingFolderTest::PutFile(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

std::string WorkingFolderTest::GetFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}
