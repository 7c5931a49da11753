#pragma once
// Files in the working folder (the process's current folder). Every name is a plain name inside
// it, in the edition's code page: a name that is empty, ".", "..", longer than 255 bytes or holds
// '/' or '\\' is refused like a file that cannot be opened, so no plug-in string or setting can
// reach another folder. Names are looked up ignoring ASCII letter case; when a spelling exists
// exactly it wins, otherwise the first of the case-insensitive matches in byte order is used.
// A created file takes the name as given. Only regular files count: a folder, device or pipe of
// a matching name is refused. Every function here is for the program's one thread.

#include <cstddef>
#include <cstdint>

// One open file. Opaque; null is the invalid handle.
struct FileHandle;

enum FileAccess { FileAccessRead = 1, FileAccessWrite = 2, FileAccessReadWrite = 3 };

enum FileCreation {
  FileOpenExisting,  // fails when the file is missing
  FileCreateAlways,  // creates it, or cuts an existing one to 0 bytes once the share test passed
  FileOpenAlways,    // opens it, creating it when missing
  FileCreateNew,     // creates it, fails when it exists
};

// What other opens of the same file are allowed while this one lasts. Mapped to advisory flock
// locks: none, or write access without read-write sharing, takes the exclusive lock; the rest a
// shared one. A lock that cannot be had at once fails the open, like a sharing violation.
enum FileShare { FileShareNone = 0, FileShareRead = 1, FileShareReadWrite = 3 };

enum FileSeekFrom { FileSeekSet, FileSeekCurrent, FileSeekEnd };

// Opens `name`. Returns null when the name is not plain, the file is missing (FileOpenExisting),
// exists (FileCreateNew), is no regular file, or another open's share mode forbids this one.
// The caller owns the handle and closes it with FileClose. The position starts at 0.
FileHandle* FileOpen(const char* name, FileAccess access, FileCreation creation, FileShare share);

// Closes the handle and drops its lock. Null is ignored.
void FileClose(FileHandle* file);

// Reads up to `size` bytes at the position and advances it. Returns the count read (short at the
// end of the file), -1 on error or without read access.
int64_t FileRead(FileHandle* file, void* buffer, size_t size);

// Writes `size` bytes at the position and advances it. Returns the count written, -1 on error or
// without write access.
int64_t FileWrite(FileHandle* file, const void* data, size_t size);

// Moves the position; returns the new position from the start, or -1 (position unchanged) when
// the result would be negative.
int64_t FileSeek(FileHandle* file, int64_t offset, FileSeekFrom from);

// The file's size in bytes, or -1 on error.
int64_t FileSize(FileHandle* file);

// The device and inode of the open file: equal for two names of the same file, whatever their
// letter case. False on error.
bool FileIdentity(FileHandle* file, uint64_t* device, uint64_t* inode);

// Cuts (or extends with zero bytes) the file at the position. Needs write access.
bool FileTruncateHere(FileHandle* file);

// Deletes the file `name`. False when it is missing, not plain, or open with a lock that a
// deleting open would conflict with (any open: a file in use cannot be deleted).
bool FileDelete(const char* name);

// Renames `from` to `to`, replacing a file of that name (looked up ignoring case). False when
// either name is not plain, `from` is missing, or either file is open by someone else.
bool FileRename(const char* from, const char* to);

// True when a regular file of that name exists.
bool FileExists(const char* name);

// Replaces the whole content of `name` with `size` bytes, or creates it: the bytes go to a
// temporary file in the working folder, are flushed, and the temporary is renamed over the old
// file, so a reader sees the old file or the new one and a failure leaves the old one intact.
// False (and nothing changed) when the name is not plain or the file is open by someone else.
bool FileReplace(const char* name, const void* data, size_t size);

// Like FileReplace for a file the caller holds open in `file` with write access: the handle is
// then moved to the new file, keeps its lock and is positioned at its end. On failure the handle
// still refers to the old, unchanged file.
bool FileReplaceOpen(FileHandle* file, const void* data, size_t size);

// Removes the temporary files that a replacement of an earlier process left behind when that
// process died between writing and renaming. A file whose writer may still run is kept, and no
// other file is touched. Called at start-up.
void RemoveStaleTemporaryFiles();

// Reads the whole file `name` (opened for reading, others may read) into a new buffer of
// `*size` bytes that the caller frees with FileFreeBuffer. Null when it cannot be opened or read
// whole, or is larger than `maxSize` bytes.
uint8_t* FileReadAll(const char* name, size_t maxSize, size_t* size);

// Frees a buffer of FileReadAll. Null is ignored.
void FileFreeBuffer(uint8_t* buffer);

// Search of the working folder's regular files whose names match `pattern` the way the original
// platform's search does: '*' any run, '?' one byte, both also across the special rules for dots
// (see files_match.cpp); letters compared ignoring ASCII case. Names come in ascending order,
// ignoring case; names that do not fit the caller's buffer or are not plain are left out.
struct FileSearch;

// Starts a search and gives the first name in `name` (at most `nameSize` bytes with the
// terminator). Null when nothing matches; otherwise the caller ends it with FileFindClose.
FileSearch* FileFindFirst(const char* pattern, char* name, size_t nameSize);

// Gives the next name; false when there is none left.
bool FileFindNext(FileSearch* search, char* name, size_t nameSize);

// Ends a search. Null is ignored.
void FileFindClose(FileSearch* search);

// True when `name` matches `pattern` by the search's rules. For tests and callers that filter.
bool FileNameMatches(const char* pattern, const char* name);
