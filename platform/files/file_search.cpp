// File search over the working folder's regular files.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/names.h"

struct FileSearch {
  std::vector<std::string> names;  // ascending, ignoring case
  size_t next;
};

namespace {

bool IsCandidate(const char* name, const char* pattern) {
  struct stat st;
  return IsPlainName(name) && !IsTemporaryName(name) && FileNameMatches(pattern, name) &&
         stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// Case-insensitive order as the original file system lists names; byte order breaks ties.
bool ComesBefore(const std::string& a, const std::string& b) {
  int folded = CompareIgnoringCase(a.c_str(), b.c_str());
  return folded != 0 ? folded < 0 : a < b;
}

}  // namespace

FileSearch* FileFindFirst(const char* pattern, char* name, size_t nameSize) {
  if (pattern == nullptr || std::strpbrk(pattern, "/\\") != nullptr) return nullptr;
  DIR* dir = opendir(".");
  if (dir == nullptr) return nullptr;
  auto* search = new FileSearch{.names = {}, .next = 0};
  // No cut on the count: a search that stopped early would report files missing that exist.
  while (const dirent* entry = readdir(dir)) {
    if (IsCandidate(entry->d_name, pattern)) search->names.emplace_back(entry->d_name);
  }
  closedir(dir);
  std::sort(search->names.begin(), search->names.end(), ComesBefore);
  if (!FileFindNext(search, name, nameSize)) {
    FileFindClose(search);
    return nullptr;
  }
  return search;
}

bool FileFindNext(FileSearch* search, char* name, size_t nameSize) {
  if (search == nullptr) return false;
  while (search->next < search->names.size()) {
    const std::string& found = search->names[search->next++];
    if (found.size() < nameSize) {
      std::memcpy(name, found.c_str(), found.size() + 1);
      return true;
    }
  }
  return false;
}

void FileFindClose(FileSearch* search) { delete search; }
