#include "platform/files/files.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform_files/working_folder.h"

namespace {

using ReplaceTest = WorkingFolderTest;

TEST_F(ReplaceTest, AReaderOfTheOldFileKeepsSeeingItWhole) {
  PutFile("Quorven.tlm", std::string(5000, 'o'));
  chmod("Quorven.tlm", 0640);
  std::ifstream oldReader("Quorven.tlm", std::ios::binary);
  ASSERT_TRUE(FileReplace("quorven.TLM", "new", 3));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), std::string(5000, 'o'));
  EXPECT_EQ(GetFile("Quorven.tlm"), "new");  // the old spelling stays
  struct stat st;
  ASSERT_EQ(stat("Quorven.tlm", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ReplaceTest, CreatesAMissingFileUnderTheNameGiven) {
  ASSERT_TRUE(FileReplace("Stats.txt", "1\r\n", 3));
  EXPECT_EQ(GetFile("Stats.txt"), "1\r\n");
  ASSERT_TRUE(FileReplace("Empty", "", 0));
  EXPECT_EQ(GetFile("Empty"), "");
}

TEST_F(ReplaceTest, AnOpenHandleMovesToTheNewFileWithItsLock) {
  PutFile("qbob.tlm", "header+old lists");
  FileHandle* file = FileOpen("QBOB.TLM", FileAccessReadWrite, FileOpenExisting, FileShareRead);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(FileReplaceOpen(file, "header", 6));
  EXPECT_EQ(FileSeek(file, 0, FileSeekCurrent), 6);
  EXPECT_EQ(FileWrite(file, "+new", 4), 4);
  EXPECT_EQ(FileOpen("qbob.tlm", FileAccessRead, FileOpenExisting, FileShareRead), nullptr);
  FileClose(file);
  EXPECT_EQ(GetFile("qbob.tlm"), "header+new");

  FileHandle* reader = FileOpen("qbob.tlm", FileAccessRead, FileOpenExisting, FileShareRead);
  EXPECT_FALSE(FileReplaceOpen(reader, "x", 1));  // needs write access
  FileClose(reader);
  EXPECT_EQ(GetFile("qbob.tlm"), "header+new");
}

TEST_F(ReplaceTest, RenameReplacesAnExistingFileOrChangesLetterCase) {
  PutFile("a.tmp", "new");
  PutFile("Target.TXT", "old");
  ASSERT_TRUE(FileRename("A.TMP", "target.txt"));
  EXPECT_EQ(GetFile("Target.TXT"), "new");
  EXPECT_FALSE(FileExists("a.tmp"));
  ASSERT_TRUE(FileRename("target.txt", "TARGET.txt"));
  EXPECT_EQ(GetFile("TARGET.txt"), "new");
  EXPECT_EQ(GetFile("Target.TXT"), "<missing>");
  EXPECT_FALSE(FileRename("missing", "x"));
}

}  // namespace
