/*
 * Tests the file layer, which finds names in the working folder regardless of letter case. An
 * exact spelling wins; otherwise the first case-insensitive match in byte order is used. Every
 * call refuses names with separators, dot names, over-long names, and folders or pipes. Each
 * handle keeps its access mode, so a read on a write handle or a write on a read handle returns
 * -1.
 */
#include "platform/files/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/platform_files/working_folder.h"

namespace {

using FilesTest = WorkingFolderTest;

std::string ReadWhole(const char* name) {
  size_t size = 0;
  // The 1 << 20 bound caps how much FileReadAll accepts, and the returned buffer is released
  // through FileFreeBuffer.
  uint8_t* data = FileReadAll(name, 1 << 20, &size);
  if (data == nullptr) return "<unreadable>";
  std::string text(reinterpret_cast<char*>(data), size);
  FileFreeBuffer(data);
  return text;
}

TEST_F(FilesTest, LooksUpNamesIgnoringLetterCase) {
  PutFile("Quorven.DLL", "image");
  FileHandle* file = FileOpen("quorven.dll", FileAccessRead, FileOpenExisting, FileShareRead);
  ASSERT_NE(file, nullptr);
  char buffer[16] = {};
  EXPECT_EQ(FileRead(file, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "image");
  FileClose(file);
  EXPECT_TRUE(FileExists("QUORVEN.dll"));
  EXPECT_FALSE(FileExists("quorven.dl"));
}

TEST_F(FilesTest, PrefersTheExactSpellingThenTheFirstInByteOrder) {
  PutFile("b.TXT", "upper");
  PutFile("b.txt", "lower");
  PutFile("B.Txt", "mixed");
  EXPECT_EQ(ReadWhole("b.txt"), "lower");
  EXPECT_EQ(ReadWhole("b.TXT"), "upper");
  // "b.tXt" matches all three only when case is ignored. 'B' (0x42) sorts before 'b' (0x62), so
  // "B.Txt" comes first and is opened.
  EXPECT_EQ(ReadWhole("b.tXt"), "mixed");  // "B.Txt" < "b.TXT" < "b.txt" in byte order
}

TEST_F(FilesTest, ANewFileTakesTheNameGivenAndAnOldOneKeepsItsOwn) {
  FileHandle* created = FileOpen("New.TLM", FileAccessWrite, FileCreateNew, FileShareNone);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(FileWrite(created, "abc", 3), 3);
  FileClose(created);
  EXPECT_EQ(GetFile("New.TLM"), "abc");
  // FileCreateNew fails when the name exists under any spelling.
  EXPECT_EQ(FileOpen("new.tlm", FileAccessWrite, FileCreateNew, FileShareNone), nullptr);

  FileHandle* again = FileOpen("NEW.tlm", FileAccessWrite, FileCreateAlways, FileShareNone);
  ASSERT_NE(again, nullptr);
  FileClose(again);
  // FileCreateAlways on "NEW.tlm" empties the existing "New.TLM" rather than making a second file,
  // so the first spelling stays.
  EXPECT_EQ(GetFile("New.TLM"), "");
  EXPECT_EQ(GetFile("NEW.tlm"), "<missing>");
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheWorkingFolder) {
  PutFile("inside", "x");
  mkdir("sub", 0755);
  PutFile("sub/file", "x");
  std::string tooLong(256, 'a');
  for (const char* name : {"", ".", "..", "sub/file", "./inside", "..\\inside", "sub\\file",
                           "/etc/passwd", tooLong.c_str()}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileOpen(name, FileAccessRead, FileOpenExisting, FileShareRead), nullptr);
    EXPECT_EQ(FileOpen(name, FileAccessWrite, FileCreateAlways, FileShareNone), nullptr);
    EXPECT_FALSE(FileExists(name));
    EXPECT_FALSE(FileDelete(name));
    EXPECT_FALSE(FileReplace(name, "y", 1));
    // A rename onto a refused name must fail and leave "inside" in place, as checked after the
    // loop.
    EXPECT_FALSE(FileRename("inside", name));
  }
  EXPECT_EQ(GetFile("inside"), "x");
  EXPECT_EQ(GetFile("sub/file"), "x");
}

TEST_F(FilesTest, RefusesFoldersAndPipesOfAMatchingName) {
  mkdir("folder.tlm", 0755);
  ASSERT_EQ(mkfifo("pipe.tlm", 0644), 0);
  for (const char* name : {"folder.tlm", "pipe.tlm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileOpen(name, FileAccessRead, FileOpenExisting, FileShareRead), nullptr);
    EXPECT_EQ(FileOpen(name, FileAccessReadWrite, FileOpenAlways, FileShareRead), nullptr);
    EXPECT_FALSE(FileExists(name));
  }
}

TEST_F(FilesTest, HandlesReadWriteSeekAndCutAtThePosition) {
  FileHandle* file = FileOpen("score.tlm", FileAccessReadWrite, FileOpenAlways, FileShareRead);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(FileWrite(file, "0123456789", 10), 10);
  // Seeking 4 back from the end of the 10 bytes gives position 6. Cutting there leaves "012345".
  EXPECT_EQ(FileSeek(file, -4, FileSeekEnd), 6);
  EXPECT_TRUE(FileTruncateHere(file));
  EXPECT_EQ(FileSize(file), 6);
  // A seek to a negative position fails with -1.
  EXPECT_EQ(FileSeek(file, -1, FileSeekSet), -1);
  EXPECT_EQ(FileSeek(file, 2, FileSeekSet), 2);
  char buffer[8] = {};
  EXPECT_EQ(FileRead(file, buffer, sizeof buffer), 4);  // short at the end
  EXPECT_STREQ(buffer, "2345");
  FileClose(file);

  FileHandle* reader = FileOpen("score.tlm", FileAccessRead, FileOpenExisting, FileShareRead);
  EXPECT_EQ(FileWrite(reader, "x", 1), -1);
  EXPECT_FALSE(FileTruncateHere(reader));
  FileClose(reader);
  FileHandle* writer = FileOpen("score.tlm", FileAccessWrite, FileOpenExisting, FileShareNone);
  EXPECT_EQ(FileRead(writer, buffer, 1), -1);
  FileClose(writer);
  EXPECT_EQ(GetFile("score.tlm"), "012345");
}

TEST_F(FilesTest, ReadAllRefusesFilesAboveTheBound) {
  PutFile("board.t 1", std::string(2000, '\1'));
  size_t size = 0;
  // A bound one byte below the 2000-byte size refuses the file; a bound equal to the size accepts
  // it, under any spelling.
  EXPECT_EQ(FileReadAll("board.t 1", 1999, &size), nullptr);
  uint8_t* data = FileReadAll("BOARD.T 1", 2000, &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 2000u);
  FileFreeBuffer(data);
  EXPECT_EQ(FileReadAll("missing", 2000, &size), nullptr);
}

}  // namespace
