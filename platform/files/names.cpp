/*
 * Checks and resolves names in the current folder. IsPlainName keeps names inside the folder, and
 * FindExistingName maps a requested name to an existing regular file's spelling by ASCII
 * case-insensitive comparison. The rest of the file names and recognises temporary files.
 */
#include "platform/files/names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// Our temporary files carry no dot, so that no extension pattern of the game ever matches them.
constexpr char kTemporaryPrefix[] = "~zovaz-tmp-";

bool IsRegularFile(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool IsPlainName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  // strnlen stops at kMaxPlainName + 1 bytes, so an overlong name is refused without measuring all
  // of it.
  size_t length = strnlen(name, kMaxPlainName + 1);
  if (length > kMaxPlainName) return false;
  return std::strpbrk(name, "/\\") == nullptr;
}

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folded bytes are compared as unsigned, so bytes above 0x7F sort after ASCII letters.
int CompareIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(FoldAsciiCase(*a));
    unsigned char cb = static_cast<unsigned char>(FoldAsciiCase(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

bool FindExistingName(const char* name, char* found) {
  if (!IsPlainName(name)) return false;
  if (IsRegularFile(name)) {
    std::strcpy(found, name);
    return true;
  }
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  bool any = false;
  while (const dirent* entry = readdir(dir)) {
    if (CompareIgnoringCase(entry->d_name, name) != 0) continue;
    // A later match replaces `found` only when it is smaller in byte order, so the result does not
    // depend on readdir's order.
    if (any && std::strcmp(entry->d_name, found) >= 0) continue;
    // The stat runs only for entries that match and would win.
    if (!IsRegularFile(entry->d_name)) continue;
    std::strcpy(found, entry->d_name);  // same length as `name`, so it fits
    any = true;
  }
  closedir(dir);
  return any;
}

bool IsTemporaryName(const char* name) {
  return std::strncmp(name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) == 0;
}

void MakeTemporaryName(char* out) {
  static unsigned counter = 0;
  // The process id and the counter together keep names distinct within this process and across
  // processes running at the same time.
  std::snprintf(out, 64, "%s%ld-%u", kTemporaryPrefix, static_cast<long>(getpid()), ++counter);
}
