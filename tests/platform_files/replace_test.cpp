/*
 * Tests whole-file replacement, renames, and the startup sweep of leftover temporary files.
 * FileReplace writes new contents under the existing name, keeping that name's spelling and
 * permission bits. A reader that opened the old file still sees all of it. FileReplaceOpen moves
 * an open handle to the new file with its position and lock. A forked child stands in for a writer
 * and may hold an exclusive flock on its temporary file. RemoveStaleTemporaryFiles must delete
 * only the removed set and keep locked files, files of live processes, folders and near-miss
 * names.
 */
#include "platform/files/files.h"

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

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
  // The stream opened before the replace still reads all 5000 old bytes.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), std::string(5000, 'o'));
  EXPECT_EQ(GetFile("Quorven.tlm"), "new");  // the old spelling stays
  struct stat st;
  ASSERT_EQ(stat("Quorven.tlm", &st), 0);
  // The new file carries the old file's 0640 permission bits.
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
  // The handle ends at the end of the 6 new bytes, so the next write appends "+new".
  EXPECT_EQ(FileSeek(file, 0, FileSeekCurrent), 6);
  EXPECT_EQ(FileWrite(file, "+new", 4), 4);
  // The moved handle still blocks another reader, as it did on the old file.
  EXPECT_EQ(FileOpen("qbob.tlm", FileAccessRead, FileOpenExisting, FileShareRead), nullptr);
  FileClose(file);
  EXPECT_EQ(GetFile("qbob.tlm"), "header+new");

  FileHandle* reader = FileOpen("qbob.tlm", FileAccessRead, FileOpenExisting, FileShareRead);
  // A read-only handle is refused and the file is left as it was.
  EXPECT_FALSE(FileReplaceOpen(reader, "x", 1));  // needs write access
  FileClose(reader);
  EXPECT_EQ(GetFile("qbob.tlm"), "header+new");
}

TEST_F(ReplaceTest, RenameReplacesAnExistingFileOrChangesLetterCase) {
  PutFile("a.tmp", "new");
  PutFile("Target.TXT", "old");
  // The source name is found in any case, and the existing "Target.TXT" is overwritten under its
  // own spelling.
  ASSERT_TRUE(FileRename("A.TMP", "target.txt"));
  EXPECT_EQ(GetFile("Target.TXT"), "new");
  EXPECT_FALSE(FileExists("a.tmp"));
  // Renaming to a different case of the same name changes the stored spelling.
  ASSERT_TRUE(FileRename("target.txt", "TARGET.txt"));
  EXPECT_EQ(GetFile("TARGET.txt"), "new");
  EXPECT_EQ(GetFile("Target.TXT"), "<missing>");
  EXPECT_FALSE(FileRename("missing", "x"));
}

// A process that runs until the test ends it; with `lockedFile`, it first creates that file and
// holds its lock, as a writer between its temporary file and the rename does.
pid_t StartWriter(const char* lockedFile) {
  int ready[2];
  // The pipe makes the parent wait until the child has created and locked its file, so the sweep
  // cannot run before the lock is held.
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    if (lockedFile != nullptr) {
      char name[64];
      // The format gets the child's own pid, so the name equals TemporaryName(holding, 1).
      std::snprintf(name, sizeof name, lockedFile, static_cast<long>(getpid()));
      int fd = open(name, O_RDWR | O_CREAT, 0600);
      flock(fd, LOCK_EX);
    }
    (void)!write(ready[1], "x", 1);
    // The child sleeps until the test sends SIGKILL.
    pause();
    _exit(0);
  }
  char byte;
  (void)!read(ready[0], &byte, 1);
  close(ready[0]);
  close(ready[1]);
  return pid;
}

pid_t FinishedProcess() {
  // The child exits at once and is reaped, so the returned pid belongs to a process that has
  // ended.
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

std::string TemporaryName(long pid, int counter) {
  return "~zovaz-tmp-" + std::to_string(pid) + "-" + std::to_string(counter);
}

TEST_F(ReplaceTest, StartUpRemovesOnlyTemporaryFilesWhoseWriterIsGone) {
  pid_t dead = FinishedProcess();
  pid_t holding = StartWriter("~zovaz-tmp-%ld-1");
  pid_t running = StartWriter(nullptr);
  ASSERT_GT(holding, 0);
  ASSERT_GT(running, 0);
  const std::string removed[] = {TemporaryName(dead, 1), TemporaryName(getpid(), 99)};
  const std::string kept[] = {
      TemporaryName(holding, 1),         // its writer holds it
      TemporaryName(running, 2),         // its writer may be about to rename it
      TemporaryName(dead, 1) + ".dll",   "~zovaz-tmp-" + std::to_string(dead),
      "~zovaz-tmp-abc-1",                "zovaz-tmp-" + std::to_string(dead) + "-1",
      "quorven.tlm",
  };
  for (const std::string& name : removed) PutFile(name, "half a score file");
  for (const std::string& name : kept)
    if (name != TemporaryName(holding, 1)) PutFile(name, "data");
  // A folder with a dead writer's temporary name must survive the sweep.
  mkdir(TemporaryName(dead, 3).c_str(), 0700);

  RemoveStaleTemporaryFiles();

  for (const std::string& name : removed) EXPECT_EQ(GetFile(name), "<missing>") << name;
  for (const std::string& name : kept) EXPECT_NE(GetFile(name), "<missing>") << name;
  struct stat st;
  EXPECT_EQ(stat(TemporaryName(dead, 3).c_str(), &st), 0);
  rmdir(TemporaryName(dead, 3).c_str());
  for (pid_t pid : {holding, running}) {
    // Killing the children releases the held lock, which lets the second sweep remove that file.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  // Once its writer has died, the held file goes too.
  RemoveStaleTemporaryFiles();
  EXPECT_EQ(GetFile(TemporaryName(holding, 1)), "<missing>");
}

}  // namespace
