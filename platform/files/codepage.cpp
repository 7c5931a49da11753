// Code-page conversions through tables that iconv fills once per code page.
#include "platform/files/codepage.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

namespace {

// A table is filled on its first lookup and then reused; upper holds only code points up to
// 0xFFFF.
struct CodePageTable {
  int codePage;
  const char* iconvName;
  bool filled;
  uint16_t upper[128];  // the code point of each byte 0x80..0xFF
};

CodePageTable tables[] = {
    {.codePage = 1250, .iconvName = "CP1250", .filled = false, .upper = {}},
    {.codePage = 1251, .iconvName = "CP1251", .filled = false, .upper = {}},
    {.codePage = 1252, .iconvName = "CP1252", .filled = false, .upper = {}},
};

// The code point of one byte; a byte that iconv cannot convert keeps its own number.
uint16_t ConvertByte(iconv_t converter, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* inPointer = in;
  char* outPointer = reinterpret_cast<char*>(out);
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  // Resets the converter's state before each byte, so the result for one byte never depends on the
  // byte before it.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // Success needs exactly four output bytes, one UTF-32LE character, which is then read back as
  // little-endian.
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) ||
      outLeft != 0) {
    return byte;
  }
  uint32_t point = out[0] | out[1] << 8 | out[2] << 16 | static_cast<uint32_t>(out[3]) << 24;
  return point <= 0xFFFF ? static_cast<uint16_t>(point) : byte;
}

const CodePageTable* FindTable(int codePage) {
  for (CodePageTable& table : tables) {
    if (table.codePage != codePage) continue;
    if (!table.filled) {
      // If iconv_open fails, the table maps each byte to the code point of the same number and is
      // still marked filled, so the open is not retried.
      iconv_t converter = iconv_open("UTF-32LE", table.iconvName);
      for (int byte = 0x80; byte <= 0xFF; ++byte) {
        table.upper[byte - 0x80] = converter == reinterpret_cast<iconv_t>(-1)
                                       ? static_cast<uint16_t>(byte)
                                       : ConvertByte(converter, static_cast<unsigned char>(byte));
      }
      if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
      table.filled = true;
    }
    return &table;
  }
  return nullptr;
}

// Handles only points up to 0xFFFF, which is all the tables hold; e.g. 0x20AC gives E2 82 AC.
size_t EncodeUtf8(uint32_t point, char* out) {
  if (point < 0x80) {
    out[0] = static_cast<char>(point);
    return 1;
  }
  if (point < 0x800) {
    out[0] = static_cast<char>(0xC0 | point >> 6);
    out[1] = static_cast<char>(0x80 | (point & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | point >> 12);
  out[1] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
  out[2] = static_cast<char>(0x80 | (point & 0x3F));
  return 3;
}

// Decodes one UTF-8 character at `text` (`size` > 0 bytes left). Gives its code point and length;
// a malformed, overlong or surrogate sequence gives 0xFFFFFFFF with length 1.
uint32_t DecodeUtf8(const unsigned char* text, size_t size, size_t* length) {
  *length = 1;
  unsigned char lead = text[0];
  if (lead < 0x80) return lead;
  // Leads 0x80–0xC1 (continuation bytes and overlong two-byte leads) and leads above 0xF4 get
  // count 0; a sequence cut short by the end of the text also fails here.
  size_t count = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead <= 0xF4 ? 4 : 0;
  if (count == 0 || count > size) return 0xFFFFFFFF;
  // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 2-, 3- or 4-byte sequences.
  uint32_t point = lead & (0x7F >> count);
  for (size_t i = 1; i < count; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0xFFFFFFFF;
    point = point << 6 | (text[i] & 0x3F);
  }
  static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms by the smallest value for each length, e.g. E0 80 80 decodes to 0,
  // which is below 0x800.
  if (point < kSmallest[count] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    return 0xFFFFFFFF;
  }
  *length = count;
  return point;
}

char ByteForPoint(const CodePageTable& table, uint32_t point) {
  if (point < 0x80) return static_cast<char>(point);
  // Searches linearly, so when two bytes share a code point the lower byte wins; a missing point
  // gives '?'.
  for (int i = 0; i < 128; ++i) {
    if (table.upper[i] == point) return static_cast<char>(0x80 + i);
  }
  return '?';
}

void Terminate(char* out, size_t outSize, size_t written) {
  // Relies on written ≤ outSize − 1, which both callers keep.
  if (outSize > 0) out[written] = '\0';
}

}  // namespace

bool IsKnownCodePage(int codePage) { return FindTable(codePage) != nullptr; }

size_t CodePageToUtf8(int codePage, const char* text, size_t size, char* out, size_t outSize) {
  const CodePageTable* table = FindTable(codePage);
  size_t written = 0;
  // For an unknown code page the loop never runs and out is only terminated.
  for (size_t i = 0; table != nullptr && i < size; ++i) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    char encoded[3];
    size_t length = EncodeUtf8(byte < 0x80 ? byte : table->upper[byte - 0x80], encoded);
    // A character that would not fit together with the terminator ends the conversion instead of
    // being split.
    if (outSize == 0 || length > outSize - 1 - written) break;
    std::memcpy(out + written, encoded, length);
    written += length;
  }
  Terminate(out, outSize, written);
  return written;
}

size_t Utf8ToCodePage(int codePage, const char* text, size_t size, char* out, size_t outSize) {
  const CodePageTable* table = FindTable(codePage);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t written = 0;
  // Each decoded character gives exactly one output byte, and a malformed byte advances by one and
  // gives one '?'.
  for (size_t i = 0; table != nullptr && i < size && outSize > 0 && written < outSize - 1;) {
    size_t length = 1;
    uint32_t point = DecodeUtf8(bytes + i, size - i, &length);
    out[written++] = point == 0xFFFFFFFF ? '?' : ByteForPoint(*table, point);
    i += length;
  }
  Terminate(out, outSize, written);
  return written;
}
