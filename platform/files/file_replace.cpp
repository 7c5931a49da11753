// Deleting, renaming and the atomic replacement of whole files in the working folder.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/files/file_handle.h"
#include "platform/files/files.h"
#include "platform/files/names.h"

namespace {

// Opens `spelling` and takes the exclusive lock that a file in use refuses; -1 when it cannot.
int LockForRemoval(const char* spelling) {
  int fd = OpenRegular(spelling, O_RDONLY);
  if (fd >= 0 && !TakeLock(fd, LOCK_EX)) {
    close(fd);
    return -1;
  }
  return fd;
}

bool WriteAll(int fd, const void* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    size_t chunk = size - done < SSIZE_MAX ? size - done : SSIZE_MAX;
    ssize_t put = write(fd, static_cast<const char*>(data) + done, chunk);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

void SyncWorkingFolder() {
  int dir = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

// Writes `data` to a new temporary file with the permissions `mode`, flushed to disk, and leaves
// it open read-write in `*fd`; its name goes to `temporary` (64 bytes).
bool WriteTemporary(const void* data, size_t size, mode_t mode, char* temporary, int* fd) {
  // A name left behind by an earlier process of the same id is passed over.
  *fd = -1;
  for (int attempt = 0; attempt < 100 && *fd < 0; ++attempt) {
    MakeTemporaryName(temporary);
    *fd = open(temporary, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (*fd < 0 && errno != EEXIST) return false;
  }
  if (*fd < 0) return false;
  // Held until the file is renamed or removed: it tells RemoveStaleTemporaryFiles that the
  // writer is alive.
  TakeLock(*fd, LOCK_EX);
  if (fchmod(*fd, mode) == 0 && WriteAll(*fd, data, size) && fsync(*fd) == 0) return true;
  close(*fd);
  unlink(temporary);
  return false;
}

// The permissions of the replaced file open in `fd`, 0644 for a new file (`fd` -1); -1 when the
// old file is read-only.
int ReplacedFileMode(int fd, const char* spelling) {
  struct stat st;
  if (fd < 0) return 0644;
  if (fstat(fd, &st) != 0 || IsReadOnly(fd, spelling)) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// True when no running process can still be writing the temporary file `name`: the process
// named in it is gone (or is this one, whose writes all hold their lock) and nobody holds the
// file's lock. Then the file is removed under that lock.
void RemoveIfStale(const char* name) {
  long pid = 0;
  unsigned long counter = 0;
  int end = 0;
  if (std::sscanf(name, "~zovaz-tmp-%ld-%lu%n", &pid, &counter, &end) != 2 || name[end] != '\0' ||
      pid <= 0 || pid > INT_MAX)
    return;
  bool writerGone = pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
  if (!writerGone) return;
  int fd = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && TakeLock(fd, LOCK_EX)) unlink(name);
  close(fd);
}

}  // namespace

void RemoveStaleTemporaryFiles() {
  DIR* dir = opendir(".");
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir))
    if (IsTemporaryName(entry->d_name)) RemoveIfStale(entry->d_name);
  closedir(dir);
}

bool FileDelete(const char* name) {
  char spelling[kMaxPlainName + 1];
  if (!FindExistingName(name, spelling)) return false;
  int fd = LockForRemoval(spelling);
  if (fd < 0) return false;
  bool done = !IsReadOnly(fd, spelling) && unlink(spelling) == 0;
  close(fd);
  return done;
}

bool FileRename(const char* from, const char* to) {
  char fromSpelling[kMaxPlainName + 1];
  char toSpelling[kMaxPlainName + 1];
  if (!IsPlainName(to) || !FindExistingName(from, fromSpelling)) return false;
  int fromFd = LockForRemoval(fromSpelling);
  if (fromFd < 0) return false;
  // A file that differs only in case from `from` is `from` itself: the rename changes its case.
  bool replaces = FindExistingName(to, toSpelling) && CompareIgnoringCase(to, from) != 0;
  int toFd = replaces ? LockForRemoval(toSpelling) : -1;
  bool done = (!replaces || toFd >= 0) && rename(fromSpelling, replaces ? toSpelling : to) == 0;
  if (toFd >= 0) close(toFd);
  close(fromFd);
  return done;
}

bool FileReplace(const char* name, const void* data, size_t size) {
  char spelling[kMaxPlainName + 1];
  if (!IsPlainName(name)) return false;
  bool exists = FindExistingName(name, spelling);
  int oldFd = exists ? LockForRemoval(spelling) : -1;
  int mode = ReplacedFileMode(oldFd, spelling);
  char temporary[64];
  int fd = -1;
  bool done = (!exists || oldFd >= 0) && mode >= 0 &&
              WriteTemporary(data, size, static_cast<mode_t>(mode), temporary, &fd);
  if (done) {
    close(fd);
    done = rename(temporary, exists ? spelling : name) == 0;
    if (!done) unlink(temporary);
    else SyncWorkingFolder();
  }
  if (oldFd >= 0) close(oldFd);
  return done;
}

bool FileReplaceOpen(FileHandle* file, const void* data, size_t size) {
  if (file == nullptr || (file->access & FileAccessWrite) == 0) return false;
  struct stat st;
  if (fstat(file->fd, &st) != 0) return false;
  char temporary[64];
  int fd = -1;
  if (!WriteTemporary(data, size, st.st_mode & 07777, temporary, &fd)) return false;
  if (!TakeLock(fd, file->lock) || rename(temporary, file->name) != 0) {
    close(fd);
    unlink(temporary);
    return false;
  }
  SyncWorkingFolder();
  close(file->fd);
  file->fd = fd;
  lseek(fd, 0, SEEK_END);
  return true;
}
