// Opening, reading and writing files of the working folder, with share modes as flock locks.
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/files/file_handle.h"
#include "platform/files/names.h"

namespace {

// Picks the flock mode for an access and share pair. The lock is exclusive when nothing may share,
// or when this open writes but others may not also write; otherwise it is shared. For example,
// FileAccessWrite with FileShareRead gives LOCK_EX, and FileAccessRead with FileShareRead gives
// LOCK_SH.
int LockFor(FileAccess access, FileShare share) {
  bool writes = (access & FileAccessWrite) != 0;
  if (share == FileShareNone || (writes && share != FileShareReadWrite)) return LOCK_EX;
  return LOCK_SH;
}

// Any value outside the three enum members gives -1, which FileOpen treats as a refused open.
int OpenFlagsFor(FileAccess access) {
  switch (access) {
    case FileAccessRead: return O_RDONLY;
    case FileAccessWrite: return O_WRONLY;
    case FileAccessReadWrite: return O_RDWR;
  }
  return -1;
}

}  // namespace

// O_NONBLOCK keeps a pipe of that name from blocking the open before the type test refuses it.
int OpenRegular(const char* spelling, int flags) {
  // O_CLOEXEC keeps the descriptor from passing to child processes, and O_NOCTTY keeps a terminal
  // from becoming the controlling one. The mode 0644 applies only when the flags include O_CREAT.
  int fd = open(spelling, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat st;
  // The type test runs on the open descriptor, so it checks the very file that was opened, not
  // whatever the name points to later.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  // Blocking mode comes back once the file is known to be regular, so later reads and writes are
  // plain blocking calls.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// An open file counts as read-only when fstat fails, when its mode has no write bit for anyone, or
// when access() denies this process writing.
bool IsReadOnly(int fd, const char* spelling) {
  struct stat st;
  return fstat(fd, &st) != 0 || (st.st_mode & 0222) == 0 || access(spelling, W_OK) != 0;
}

// The lock is only tried, never waited for: a conflicting lock held by another open fails at once,
// and only EINTR leads to a retry.
bool TakeLock(int fd, int lock) {
  while (flock(fd, lock | LOCK_NB) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

FileHandle* FileOpen(const char* name, FileAccess access, FileCreation creation, FileShare share) {
  int flags = OpenFlagsFor(access);
  if (flags < 0 || !IsPlainName(name)) return nullptr;
  char spelling[kMaxPlainName + 1];
  // `spelling` receives the on-disk spelling of a case-insensitive match, and the creation checks
  // below use it. So "A.TXT" counts as existing when "a.txt" is present.
  bool exists = FindExistingName(name, spelling);
  if (exists && creation == FileCreateNew) return nullptr;
  if (!exists && creation == FileOpenExisting) return nullptr;
  // A new file is created with O_EXCL under the name as given, so a file that appears after the
  // lookup makes the open fail instead of being reused.
  int fd = exists ? OpenRegular(spelling, flags) : OpenRegular(name, flags | O_CREAT | O_EXCL);
  if (fd < 0) return nullptr;
  if (exists && flags != O_RDONLY && IsReadOnly(fd, spelling)) {
    close(fd);
    return nullptr;
  }
  // The old content is cut only after the lock shows that nobody else may object.
  if (!TakeLock(fd, LockFor(access, share)) ||
      (exists && creation == FileCreateAlways && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  // The handle keeps the existing file's spelling, or else the name as given; both have passed
  // IsPlainName.
  auto* file = new FileHandle{.fd = fd, .access = access, .lock = LockFor(access, share), .name = {}};
  std::strcpy(file->name, exists ? spelling : name);
  return file;
}

void FileClose(FileHandle* file) {
  if (file == nullptr) return;
  close(file->fd);
  delete file;
}

// Loops until `size` bytes are in or the end of the file is reached. Each read is capped at
// SSIZE_MAX so the count fits ssize_t, EINTR restarts the read, and a zero read ends the loop with
// a short count.
int64_t FileRead(FileHandle* file, void* buffer, size_t size) {
  if (file == nullptr || (file->access & FileAccessRead) == 0) return -1;
  size_t done = 0;
  while (done < size) {
    size_t chunk = size - done < SSIZE_MAX ? size - done : SSIZE_MAX;
    ssize_t got = read(file->fd, static_cast<char*>(buffer) + done, chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

int64_t FileWrite(FileHandle* file, const void* data, size_t size) {
  if (file == nullptr || (file->access & FileAccessWrite) == 0) return -1;
  size_t done = 0;
  while (done < size) {
    size_t chunk = size - done < SSIZE_MAX ? size - done : SSIZE_MAX;
    ssize_t put = write(file->fd, static_cast<const char*>(data) + done, chunk);
    if (put < 0 && errno == EINTR) continue;
    // A failure after some bytes were written reports those bytes, not -1, so the caller sees a
    // count below `size`.
    if (put <= 0) return done > 0 ? static_cast<int64_t>(done) : -1;
    done += static_cast<size_t>(put);
  }
  return static_cast<int64_t>(done);
}

int64_t FileSeek(FileHandle* file, int64_t offset, FileSeekFrom from) {
  if (file == nullptr) return -1;
  // Any value other than Set or Current seeks from the end.
  int whence = from == FileSeekSet ? SEEK_SET : from == FileSeekCurrent ? SEEK_CUR : SEEK_END;
  off_t result = lseek(file->fd, static_cast<off_t>(offset), whence);
  return result < 0 ? -1 : static_cast<int64_t>(result);
}

int64_t FileSize(FileHandle* file) {
  struct stat st;
  if (file == nullptr || fstat(file->fd, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool FileIdentity(FileHandle* file, uint64_t* device, uint64_t* inode) {
  struct stat st;
  if (file == nullptr || fstat(file->fd, &st) != 0) return false;
  *device = static_cast<uint64_t>(st.st_dev);
  *inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

bool FileTruncateHere(FileHandle* file) {
  if (file == nullptr || (file->access & FileAccessWrite) == 0) return false;
  off_t here = lseek(file->fd, 0, SEEK_CUR);
  // ftruncate at the current position extends the file with zero bytes when the position lies past
  // the end.
  return here >= 0 && ftruncate(file->fd, here) == 0;
}

bool FileExists(const char* name) {
  char spelling[kMaxPlainName + 1];
  return FindExistingName(name, spelling);
}

uint8_t* FileReadAll(const char* name, size_t maxSize, size_t* size) {
  // The read-only open with FileShareRead takes a shared lock, so it fails while another open
  // holds the exclusive one.
  FileHandle* file = FileOpen(name, FileAccessRead, FileOpenExisting, FileShareRead);
  if (file == nullptr) return nullptr;
  int64_t length = FileSize(file);
  uint8_t* buffer = nullptr;
  // An oversized file gives null. malloc gets at least one byte, so an empty file still gives a
  // non-null buffer with `*size` 0.
  if (length >= 0 && static_cast<uint64_t>(length) <= maxSize) {
    size_t bytes = static_cast<size_t>(length);
    buffer = static_cast<uint8_t*>(std::malloc(bytes > 0 ? bytes : 1));
    // A read shorter than the size fstat reported drops the buffer; `*size` is set only when the
    // read succeeds.
    if (buffer != nullptr && FileRead(file, buffer, bytes) != length) {
      std::free(buffer);
      buffer = nullptr;
    }
    if (buffer != nullptr) *size = bytes;
  }
  FileClose(file);
  return buffer;
}

void FileFreeBuffer(uint8_t* buffer) { std::free(buffer); }
