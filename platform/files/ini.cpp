// The private-profile reader and writer over our own files.
#include "platform/files/ini.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/files/files.h"
#include "platform/files/names.h"

namespace {

// A settings file larger than this is not read, and not rewritten, which would lose its tail.
constexpr size_t kMaxIniFile = 16u << 20;

// Other covers blank lines, lines starting with ';', and lines with no '=' or with an empty name
// before it.
enum class LineKind { Other, Section, Key };

// One line of the file: `raw` holds its bytes with the line ending, `name` and `value` point into
// it (trimmed; the value with one pair of enclosing quotes taken off).
struct IniLine {
  std::string_view raw;
  LineKind kind;
  std::string_view name;
  std::string_view value;
};

// '\r' counts as blank, so the CR of a CRLF ending, left after '\n' is removed, is trimmed away.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
  }
  return true;
}

// Only one matching pair comes off: 'a' gives a, while "a' and a lone quote stay as they are.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The section test comes first: trimmed text that starts with '[' and holds a ']' is a header
// named by what lies up to the last ']'. So "[ Main ] ; x" gives Main and "[a=b]" is a section.
// Otherwise a key needs an '=' and a non-empty name before it, and a leading ';' marks a comment.
IniLine ClassifyLine(std::string_view raw) {
  IniLine line{.raw = raw, .kind = LineKind::Other, .name = {}, .value = {}};
  std::string_view text = raw;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  text = Trim(text);
  size_t close = text.rfind(']');
  if (!text.empty() && text.front() == '[' && close != std::string_view::npos) {
    line.kind = LineKind::Section;
    line.name = Trim(text.substr(1, close - 1));
    return line;
  }
  size_t equals = text.find('=');
  if (text.empty() || text.front() == ';' || equals == std::string_view::npos) return line;
  line.name = Trim(text.substr(0, equals));
  line.value = Unquote(Trim(text.substr(equals + 1)));
  if (!line.name.empty()) line.kind = LineKind::Key;
  return line;
}

// Gives the line that starts at `*offset` and moves the offset past it.
IniLine NextLine(std::string_view content, size_t* offset) {
  // A last line without '\n' runs to the end of the content.
  size_t end = content.find('\n', *offset);
  end = end == std::string_view::npos ? content.size() : end + 1;
  IniLine line = ClassifyLine(content.substr(*offset, end - *offset));
  *offset = end;
  return line;
}

// Where a section and a key lie in the content, as byte offsets; npos when missing.
struct IniPlace {
  size_t sectionStart = std::string_view::npos;  // the section's header line
  size_t sectionEnd = std::string_view::npos;    // just past its last non-blank line
  size_t keyStart = std::string_view::npos;      // the key's line
  IniLine key{};
};

// Only the first section with a matching name is entered, and the scan stops at the next header
// after it, so later sections of that name are never searched. Keys before any header are never
// matched because `inside` starts false.
IniPlace FindPlace(std::string_view content, std::string_view section, std::string_view key) {
  IniPlace place;
  bool inside = false;
  for (size_t offset = 0; offset < content.size();) {
    size_t start = offset;
    IniLine line = NextLine(content, &offset);
    if (line.kind == LineKind::Section) {
      if (inside) break;
      inside = place.sectionStart == std::string_view::npos && EqualIgnoringCase(line.name, section);
      if (inside) place.sectionStart = start;
    }
    if (!inside) continue;
    // `raw` always holds at least one byte here. The header line itself is non-blank, so
    // sectionEnd is set as soon as the section is found, and trailing blank lines stay after any
    // key inserted later.
    if (!Trim(line.raw.substr(0, line.raw.size() - (line.raw.back() == '\n'))).empty()) {
      place.sectionEnd = offset;
    }
    if (line.kind == LineKind::Key && place.keyStart == std::string_view::npos &&
        EqualIgnoringCase(line.name, key)) {
      place.keyStart = start;
      place.key = line;
    }
  }
  return place;
}

// Reads the whole file; a missing file is empty. False when it exists but cannot be read.
bool LoadIniFile(const char* fileName, std::string* content) {
  content->clear();
  // A missing file reads as empty, but a name that is not plain still fails, so a write never
  // tries to create it.
  if (!FileExists(fileName)) return IsPlainName(fileName);
  size_t size = 0;
  uint8_t* data = FileReadAll(fileName, kMaxIniFile, &size);
  if (data == nullptr) return false;
  content->assign(reinterpret_cast<const char*>(data), size);
  FileFreeBuffer(data);
  return true;
}

bool LookUp(const char* fileName, const char* section, const char* key, std::string* content,
            std::string_view* value) {
  // Section and key are trimmed before the search, so " Main " finds [Main].
  if (section == nullptr || key == nullptr || !LoadIniFile(fileName, content)) return false;
  IniPlace place = FindPlace(*content, Trim(section), Trim(key));
  if (place.keyStart == std::string_view::npos) return false;
  *value = place.key.value;
  return true;
}

bool IsWritableName(std::string_view name, const char* forbidden) {
  name = Trim(name);
  return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos;
}

}  // namespace

// A missing file, section or key, or an unreadable file, gives the default. `value` points into
// `content`, which lives until the copy is done. For example, "abcdef" into a 4-byte buffer copies
// "abc" and returns 3.
size_t IniReadString(const char* fileName, const char* section, const char* key,
                     const char* defaultValue, char* buffer, size_t bufferSize) {
  std::string content;
  std::string_view value;
  if (!LookUp(fileName, section, key, &content, &value)) {
    value = defaultValue != nullptr ? defaultValue : "";
  }
  if (bufferSize == 0) return 0;
  size_t length = value.size() < bufferSize - 1 ? value.size() : bufferSize - 1;
  std::memcpy(buffer, value.data(), length);
  buffer[length] = '\0';
  return length;
}

uint32_t IniReadInt(const char* fileName, const char* section, const char* key,
                    uint32_t defaultValue) {
  std::string content;
  std::string_view value;
  if (!LookUp(fileName, section, key, &content, &value)) return defaultValue;
  // The value is already trimmed. Digits stop at the first non-digit, so "12ab" gives 12. Overflow
  // wraps modulo 2^32, and a minus sign negates modulo 2^32, so "-1" gives 0xFFFFFFFF.
  bool negative = !value.empty() && value.front() == '-';
  if (!value.empty() && (value.front() == '-' || value.front() == '+')) value.remove_prefix(1);
  if (value.empty() || value.front() < '0' || value.front() > '9') return defaultValue;
  uint32_t result = 0;
  for (size_t i = 0; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    result = result * 10u + static_cast<uint32_t>(value[i] - '0');
  }
  return negative ? 0u - result : result;
}

// These checks refuse what would read back differently: a ']' would end the header early, a '='
// would split the key, and a key starting with '[' or ';' would read as a header or a comment.
bool IniWriteString(const char* fileName, const char* section, const char* key, const char* value) {
  if (section == nullptr || key == nullptr || !IsWritableName(section, "]\r\n") ||
      !IsWritableName(key, "=\r\n") || Trim(key).front() == '[' || Trim(key).front() == ';' ||
      (value != nullptr && std::strpbrk(value, "\r\n") != nullptr)) {
    return false;
  }
  std::string content;
  if (!LoadIniFile(fileName, &content)) return false;
  IniPlace place = FindPlace(content, Trim(section), Trim(key));
  // A null value builds an empty line, so the replace below deletes the key's whole line, ending
  // included.
  std::string keyLine = value != nullptr ? std::string(Trim(key)) + "=" + value + "\r\n" : "";
  if (place.keyStart != std::string_view::npos) {
    // The key keeps its spelling and its line its ending.
    const IniLine& old = place.key;
    // `nameAt` is where the old key name starts in `content`. The bytes from the line start up to
    // it are copied back in front of the new line, so leading blanks survive.
    size_t nameAt = static_cast<size_t>(old.name.data() - content.data());
    std::string ending = old.raw.back() == '\n' ? (old.raw.ends_with("\r\n") ? "\r\n" : "\n") : "";
    std::string line = value != nullptr ? std::string(old.name) + "=" + value + ending : "";
    if (value != nullptr) line.insert(0, content, place.keyStart, nameAt - place.keyStart);
    content.replace(place.keyStart, old.raw.size(), line);
  } else if (value == nullptr) {
    return true;
  } else if (place.sectionStart != std::string_view::npos) {
    size_t at = place.sectionEnd;
    // When the section's last non-blank line is the end of the file and lacks '\n', a CRLF goes in
    // first so the new key starts its own line.
    if (content[at - 1] != '\n') {
      content.insert(at, "\r\n");
      at += 2;
    }
    content.insert(at, keyLine);
  } else {
    // The new section header likewise starts on a fresh line.
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    content += "[" + std::string(Trim(section)) + "]\r\n" + keyLine;
  }
  // The whole content goes back through FileReplace, even for a change of one line.
  return FileReplace(fileName, content.data(), content.size());
}
