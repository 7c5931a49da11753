/*
 * Tests how share modes decide whether a second open of the same file, under any spelling, is
 * allowed. In every case shown, the second open fails when either side asks for access the other
 * does not share. A file held open cannot be deleted, renamed away or onto, replaced, or emptied
 * by a create. Read-only permission bits block every write path but still allow reads.
 */
#include "platform/files/files.h"

#include <sys/stat.h>

#include <string>

#include "tests/platform_files/working_folder.h"

namespace {

using ShareTest = WorkingFolderTest;

struct OpenMode {
  FileAccess access;
  FileShare share;
};

// The opens the program makes, by what they are for.
constexpr OpenMode kGameLock{FileAccessRead, FileShareRead};           // also score reads
constexpr OpenMode kScoreUpdate{FileAccessReadWrite, FileShareRead};
constexpr OpenMode kExclusive{FileAccessReadWrite, FileShareNone};     // write-back, statistics
constexpr OpenMode kSharedReader{FileAccessRead, FileShareReadWrite};

// Each case opens with the first mode, then tries the second mode under a different spelling.
TEST_F(ShareTest, ASecondOpenSucceedsOnlyWhenTheFirstOneShares) {
  struct Case {
    const char* what;
    OpenMode first;
    OpenMode second;
    bool allowed;
  } cases[] = {
      {"two readers", kGameLock, kGameLock, true},
      {"write-back while the game is locked", kGameLock, kExclusive, false},
      {"score update while it is read", kGameLock, kScoreUpdate, false},
      {"score read while it is updated", kScoreUpdate, kGameLock, false},
      {"two score updates", kScoreUpdate, kScoreUpdate, false},
      {"a reader after an exclusive open", kExclusive, kSharedReader, false},
      {"readers that share everything", kSharedReader, kSharedReader, true},
  };
  PutFile("game.dll", "0123456789");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileHandle* first = FileOpen("game.dll", c.first.access, FileOpenExisting, c.first.share);
    ASSERT_NE(first, nullptr);
    FileHandle* second = FileOpen("GAME.DLL", c.second.access, FileOpenExisting, c.second.share);
    EXPECT_EQ(second != nullptr, c.allowed);
    // FileClose is called here even when the second open was refused and second is null.
    FileClose(second);
    FileClose(first);
    // Reopening after both closes shows that sharing state does not outlive its handles.
    FileHandle* after = FileOpen("game.dll", c.second.access, FileOpenExisting, c.second.share);
    EXPECT_NE(after, nullptr);  // closing frees the file
    FileClose(after);
  }
}

TEST_F(ShareTest, AFailedCreateAlwaysLeavesTheHeldFileIntact) {
  PutFile("stats.txt", "12\r\n");
  FileHandle* held = FileOpen("stats.txt", FileAccessRead, FileOpenExisting, FileShareRead);
  ASSERT_NE(held, nullptr);
  // The refused FileCreateAlways must not empty the file before it finds the conflict.
  EXPECT_EQ(FileOpen("stats.txt", FileAccessWrite, FileCreateAlways, FileShareNone), nullptr);
  EXPECT_EQ(GetFile("stats.txt"), "12\r\n");
  FileClose(held);
}

TEST_F(ShareTest, AFileInUseCannotBeDeletedRenamedOrReplaced) {
  PutFile("qbob.tlm", "score");
  PutFile("other", "x");
  FileHandle* held = FileOpen("qbob.tlm", FileAccessRead, FileOpenExisting, FileShareRead);
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(FileDelete("qbob.tlm"));
  EXPECT_FALSE(FileRename("qbob.tlm", "moved"));
  // Moving another file onto the held name is refused, just like moving the held file away.
  EXPECT_FALSE(FileRename("other", "QBOB.TLM"));
  EXPECT_FALSE(FileReplace("qbob.tlm", "new", 3));
  FileClose(held);
  EXPECT_EQ(GetFile("qbob.tlm"), "score");
  // Once the handle is closed, the delete succeeds under another spelling. Deleting the file again
  // then returns false.
  EXPECT_TRUE(FileDelete("QBob.tlm"));
  EXPECT_FALSE(FileExists("qbob.tlm"));
  EXPECT_FALSE(FileDelete("qbob.tlm"));
}

TEST_F(ShareTest, AReadOnlyFileIsOnlyRead) {
  PutFile("game.dll", "image");
  chmod("game.dll", 0444);
  // With mode 0444, opens for writing, creating over the file, replacing and deleting all fail,
  // while a plain read open still works.
  EXPECT_EQ(FileOpen("game.dll", FileAccessReadWrite, FileOpenExisting, FileShareNone), nullptr);
  EXPECT_EQ(FileOpen("game.dll", FileAccessWrite, FileCreateAlways, FileShareNone), nullptr);
  EXPECT_FALSE(FileReplace("game.dll", "x", 1));
  EXPECT_FALSE(FileDelete("game.dll"));
  EXPECT_EQ(GetFile("game.dll"), "image");
  FileHandle* reader = FileOpen("game.dll", FileAccessRead, FileOpenExisting, FileShareRead);
  EXPECT_NE(reader, nullptr);
  FileClose(reader);
}

}  // namespace
