// The original platform's name matching for file searches.
//
// Its search rewrites the pattern before it matches, and we model that rewrite:
//   '*' right before a '.'            becomes a star that stops at the name's last dot,
//   '.' right before '?' or '*', or at the pattern's end, becomes a dot that also matches the
//                                    end of the name,
//   every '?'                          becomes a mark that matches one byte, but no byte when it
//                                    meets a dot or the end of the name.
// So "*.t??" finds "a.tlm", "a.t 3", "a.t1" and "a.t", but not "a.tlmx" or "a.tlm.bak"; "*." finds
// names without a dot; "x*.*" finds "x" too. Short 8.3 aliases, through which the original also
// finds "a.tlmx" for "*.t??", do not exist here and are not modelled.
#include <cstring>

#include "platform/files/files.h"
#include "platform/files/names.h"

namespace {

enum : char {
  kAnyRun = 1,        // '*'
  kRunToLastDot = 2,  // '*' before '.'
  kOneOrNone = 3,     // '?'
  kDotOrEnd = 4,      // '.' before a wildcard or at the end
};

constexpr size_t kMaxPattern = 512;

// Rewrites `pattern` into tokens; false when it is too long or holds a byte we use as a token.
bool TranslatePattern(const char* pattern, char* tokens, size_t* count) {
  size_t length = strnlen(pattern, kMaxPattern + 1);
  if (length > kMaxPattern) return false;
  for (size_t i = 0; i < length; ++i) {
    char c = pattern[i];
    char next = pattern[i + 1];
    if (c >= kAnyRun && c <= kDotOrEnd) return false;
    if (c == '*') tokens[i] = next == '.' ? kRunToLastDot : kAnyRun;
    else if (c == '?') tokens[i] = kOneOrNone;
    else if (c == '.' && (next == '?' || next == '*' || next == '\0')) tokens[i] = kDotOrEnd;
    else tokens[i] = FoldAsciiCase(c);
  }
  *count = length;
  return true;
}

}  // namespace

bool FileNameMatches(const char* pattern, const char* name) {
  char tokens[kMaxPattern];
  size_t patternLength = 0;
  size_t nameLength = strnlen(name, kMaxPlainName + 1);
  if (nameLength > kMaxPlainName || !TranslatePattern(pattern, tokens, &patternLength)) {
    return false;
  }
  const char* lastDot = std::strrchr(name, '.');
  size_t lastDotAt = lastDot != nullptr ? static_cast<size_t>(lastDot - name) : nameLength;
  // below[j]: tokens from i + 1 on match name from j on; here[j]: the same from token i on.
  bool below[kMaxPlainName + 2];
  bool here[kMaxPlainName + 2];
  for (size_t j = 0; j <= nameLength; ++j) below[j] = j == nameLength;
  for (size_t i = patternLength; i-- > 0;) {
    char t = tokens[i];
    for (size_t j = nameLength + 1; j-- > 0;) {
      bool atEnd = j == nameLength;
      char c = atEnd ? '\0' : FoldAsciiCase(name[j]);
      switch (t) {
        case kAnyRun: here[j] = below[j] || (!atEnd && here[j + 1]); break;
        case kRunToLastDot: here[j] = below[j] || (!atEnd && j != lastDotAt && here[j + 1]); break;
        case kOneOrNone: here[j] = (atEnd || c == '.') ? below[j] : below[j + 1]; break;
        case kDotOrEnd: here[j] = atEnd ? below[j] : c == '.' && below[j + 1]; break;
        default: here[j] = !atEnd && c == t && below[j + 1]; break;
      }
    }
    std::memcpy(below, here, sizeof below);
  }
  return below[0];
}
