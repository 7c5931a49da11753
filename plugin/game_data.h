#pragma once
// The record a game plug-in returns from GetGameData, with the level entries, text items and help
// pages it points to: the plug-in contract as the program sees it (game_record.h beside it is the
// same record for a plug-in's C source). The engine decodes its levels and the games layer loads
// and checks it, so it lives below both. The program reads all of it in place inside the plug-in's
// image, so every type here has exactly the byte layout of the plug-in's 32-bit data.

#include <cstddef>
#include <cstdint>

// A 32-bit address inside a plug-in image. Plug-in images are mapped below 4 GiB, so the address
// is also the host pointer; get() is only meaningful after the record passed CheckGameData.
template <typename T>
struct Ptr32 {
    uint32_t address;

    T* get() const { return reinterpret_cast<T*>(static_cast<uintptr_t>(address)); }
    explicit operator bool() const { return address != 0; }

    // Points this field at `target`; false, leaving the field as it was, when `target` lies at or
    // above 4 GiB (blocks the program puts into a record must come from low memory).
    bool set(T* target)
    {
        uintptr_t value = reinterpret_cast<uintptr_t>(target);
        if (value > UINT32_MAX) return false;
        address = static_cast<uint32_t>(value);
        return true;
    }
};
static_assert(sizeof(Ptr32<char>) == 4 && alignof(Ptr32<char>) == 4);

// Below kFirstTextAddress a text of the program's numbered table, otherwise the address of a
// zero-terminated string in the plug-in.
using TextRef = uint32_t;
constexpr TextRef kFirstTextAddress = 2048;

constexpr uint32_t kGameDataMagic = 0xF99AB99D;
constexpr int32_t kFirstGameDataVersion = 1;
constexpr int32_t kLastGameDataVersion = 6;
constexpr int32_t kLegacyLevelsVersion = 5;  // the only version whose record has legacyLevels
constexpr int32_t kMaxLevelCount = 48;       // the score file has 48 slots

// A positioned text item of the title, info and help screens.
struct ScreenText {
    int16_t x;  // design units; on the title and info screens negative centres on -x
    int16_t y;
    int8_t color;  // palette index
    int8_t size;   // text size
    uint8_t unused[2];
    TextRef text;
};

// One line of a help page, end points in design units.
struct HelpLine {
    int16_t x1;
    int16_t y1;
    int16_t x2;
    int16_t y2;
};

struct HelpPage {
    uint8_t level;  // index into levels of the page's picture
    uint8_t cell;   // the cell size the page's coordinates assume, at least 1
    uint8_t unused[2];
    int32_t lineCount;
    Ptr32<HelpLine> lines;
    int32_t textCount;
    Ptr32<ScreenText> texts;
};

struct GameLevel {
    Ptr32<const char> name;
    uint8_t width;
    uint8_t height;
    uint8_t unused[2];
    Ptr32<const uint8_t> map;     // width x height cell codes, row-major
    Ptr32<const uint8_t> pieces;  // width x height piece ids, row-major
};

// Every version's record holds these fields; a version-5 record is GameDataV5.
struct GameData {
    uint32_t magic;
    int32_t version;
    Ptr32<const char> title;
    Ptr32<const char> filePrefix;
    int32_t titleTextCount;
    Ptr32<ScreenText> titleTexts;
    int32_t infoTextCount;
    Ptr32<ScreenText> infoTexts;
    int32_t helpPageCount;
    Ptr32<HelpPage> helpPages;
    int32_t rankThresholds[8];
    int32_t levelCount;
    Ptr32<uint16_t> recordMoves;  // levelCount entries, written back into the plug-in file
    uint8_t scoreFactor;
    uint8_t titlePicWidth;
    uint8_t titlePicHeight;
    uint8_t titlePicCell;
    Ptr32<const uint8_t> titlePicture;  // null allowed from version 4 on
    TextRef allSolvedText;
    Ptr32<const char> statsFileName;  // null: no statistics file
    TextRef thresholdText;
    int32_t scoreThreshold;
    Ptr32<GameLevel> levels;
    int8_t deadlineDay;
    int8_t deadlineMonth;  // 0..11
    int16_t year;
    Ptr32<const char> extraText;
};

// A version-5 record: the common fields, then the legacy-level list. Reach it only through
// GetLegacyLevels, which reads it from version-5 records alone.
struct GameDataV5 {
    GameData common;
    Ptr32<const char> legacyLevels;  // 1-based level numbers as bytes, zero-terminated; null: none
};

static_assert(sizeof(ScreenText) == 12 && offsetof(ScreenText, x) == 0x0 &&
              offsetof(ScreenText, y) == 0x2 && offsetof(ScreenText, color) == 0x4 &&
              offsetof(ScreenText, size) == 0x5 && offsetof(ScreenText, text) == 0x8);
static_assert(sizeof(HelpLine) == 8 && offsetof(HelpLine, y1) == 2 && offsetof(HelpLine, x2) == 4 &&
              offsetof(HelpLine, y2) == 6);
static_assert(sizeof(HelpPage) == 20 && offsetof(HelpPage, level) == 0x00 &&
              offsetof(HelpPage, cell) == 0x01 && offsetof(HelpPage, lineCount) == 0x04 &&
              offsetof(HelpPage, lines) == 0x08 && offsetof(HelpPage, textCount) == 0x0C &&
              offsetof(HelpPage, texts) == 0x10);
static_assert(sizeof(GameLevel) == 16 && offsetof(GameLevel, name) == 0x0 &&
              offsetof(GameLevel, width) == 0x4 && offsetof(GameLevel, height) == 0x5 &&
              offsetof(GameLevel, map) == 0x8 && offsetof(GameLevel, pieces) == 0xC);
static_assert(offsetof(GameData, magic) == 0x00 && offsetof(GameData, version) == 0x04 &&
              offsetof(GameData, title) == 0x08 && offsetof(GameData, filePrefix) == 0x0C &&
              offsetof(GameData, titleTextCount) == 0x10 && offsetof(GameData, titleTexts) == 0x14 &&
              offsetof(GameData, infoTextCount) == 0x18 && offsetof(GameData, infoTexts) == 0x1C &&
              offsetof(GameData, helpPageCount) == 0x20 && offsetof(GameData, helpPages) == 0x24 &&
              offsetof(GameData, rankThresholds) == 0x28 && offsetof(GameData, levelCount) == 0x48 &&
              offsetof(GameData, recordMoves) == 0x4C && offsetof(GameData, scoreFactor) == 0x50 &&
              offsetof(GameData, titlePicWidth) == 0x51 &&
              offsetof(GameData, titlePicHeight) == 0x52 &&
              offsetof(GameData, titlePicCell) == 0x53 && offsetof(GameData, titlePicture) == 0x54 &&
              offsetof(GameData, allSolvedText) == 0x58 &&
              offsetof(GameData, statsFileName) == 0x5C &&
              offsetof(GameData, thresholdText) == 0x60 &&
              offsetof(GameData, scoreThreshold) == 0x64 && offsetof(GameData, levels) == 0x68 &&
              offsetof(GameData, deadlineDay) == 0x6C && offsetof(GameData, deadlineMonth) == 0x6D &&
              offsetof(GameData, year) == 0x6E && offsetof(GameData, extraText) == 0x70);
static_assert(sizeof(GameData) == 0x74 && alignof(GameData) == 4);
static_assert(offsetof(GameDataV5, legacyLevels) == 0x74 && sizeof(GameDataV5) == 0x78);

// True when `ref` names a text of the numbered table (whether or not that number has a text).
constexpr bool IsTextNumber(TextRef ref) { return ref < kFirstTextAddress; }

// The plug-in string `ref` addresses, or null when it is a text number.
inline const char* GetTextRefString(TextRef ref)
{
    return IsTextNumber(ref) ? nullptr : Ptr32<const char>{ref}.get();
}

// The size in bytes of `record`'s version: 0x78 for version 5, 0x74 for every other.
constexpr uint32_t GetGameDataSize(int32_t version)
{
    return version == kLegacyLevelsVersion ? sizeof(GameDataV5) : sizeof(GameData);
}

// The plug-in contract's validity rule: a record, the kind tag and a version of 1..6. Reads only
// magic and version; `record` may be null.
inline bool IsValidGameData(const GameData* record)
{
    return record != nullptr && record->magic == kGameDataMagic &&
           record->version >= kFirstGameDataVersion && record->version <= kLastGameDataVersion;
}

// `record`'s legacy-level list, or null when there is none; reads the field only when the record
// is a version-5 record, so a record of another version is never read past extraText.
inline const char* GetLegacyLevels(const GameData* record)
{
    if (record == nullptr || record->version != kLegacyLevelsVersion) return nullptr;
    // The common fields are the first member of a version-5 record, so the two addresses agree.
    return reinterpret_cast<const GameDataV5*>(record)->legacyLevels.get();
}
