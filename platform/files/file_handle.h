#pragma once
// The open file behind a FileHandle, and the open and lock steps that the file functions of this
// folder share.

#include "platform/files/files.h"
#include "platform/files/names.h"

struct FileHandle {
  int fd;                         // holds the share-mode lock for as long as it is open
  FileAccess access;              // what reads and writes are allowed
  int lock;                       // LOCK_SH or LOCK_EX
  char name[kMaxPlainName + 1];   // the spelling it was opened under
};

// Opens the regular file `spelling` with the open(2) `flags`; -1 for anything else or failure.
int OpenRegular(const char* spelling, int flags);

// True for a file that carries no write permission for anyone, or none for us: the original
// platform's read-only attribute, which refuses writing, replacing and deleting even for an
// administrator.
bool IsReadOnly(int fd, const char* spelling);

// Takes the flock `lock` without waiting; false when another open holds a conflicting one.
bool TakeLock(int fd, int lock);
