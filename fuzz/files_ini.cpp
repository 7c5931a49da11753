// Arbitrary settings-file content, then the reads and a write the program makes: no crash, and a
// write leaves every byte it had no reason to touch.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/files/files.h"
#include "platform/files/ini.h"

namespace {

char folder[64];

void RemoveFolder() { std::filesystem::remove_all(folder); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed when it can be: every run replaces the file several times, each flushed to disk.
  std::strcpy(folder, access("/dev/shm", W_OK) == 0 ? "/dev/shm/zovaz-fuzz-ini-XXXXXX"
                                                     : "/tmp/zovaz-fuzz-ini-XXXXXX");
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!FileReplace("zovaz.ini", data, size)) std::abort();
  char buffer[40];
  for (const char* key : {"window pos", "last game", "Quorven player", "", "="}) {
    size_t length = IniReadString("zovaz.ini", "wintlm", key, "", buffer, sizeof buffer);
    if (length >= sizeof buffer || buffer[length] != '\0') std::abort();
  }
  IniReadInt("zovaz.ini", "WINTLM", "replay delay", 100);
  IniReadInt("zovaz.ini", "", "sound", 0);
  if (!IniWriteString("zovaz.ini", "wintlm", "sound", "1")) std::abort();
  if (IniReadInt("zovaz.ini", "wintlm", "sound", 0) != 1) std::abort();
  // A key of its own, written and removed again, may add line breaks and a section header but
  // must leave every earlier byte where it was.
  if (!FileReplace("zovaz.ini", data, size)) std::abort();
  std::string original(reinterpret_cast<const char*>(data), size);
  for (char& c : original) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (original.find("probe") != std::string::npos) return 0;
  if (!IniWriteString("zovaz.ini", "wintlm", "probe", "x")) std::abort();
  if (!IniWriteString("zovaz.ini", "wintlm", "probe", nullptr)) std::abort();
  size_t after = 0;
  uint8_t* content = FileReadAll("zovaz.ini", 1 << 24, &after);
  if (content == nullptr) std::abort();
  size_t kept = 0;
  for (size_t i = 0; i < after && kept < size; ++i) kept += content[i] == data[kept];
  if (kept != size || std::string_view(reinterpret_cast<const char*>(content), after).find("probe") != std::string_view::npos) std::abort();
  FileFreeBuffer(content);
  return 0;
}
