#include "games/plugin_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/loader/library.h"
#include "texts/texts.h"

namespace {

// A numbered text is formatted into a buffer of 1024 bytes before it is drawn.
constexpr uint64_t kLongestFormattedText = 1023;
// What a numbered text may put in besides the game's strings: the player's name, a date, numbers.
constexpr uint64_t kOtherInsertedText = 64;

// What one record check knows of the plug-in's image.
struct ImageCheck {
    const LibModule* module;
    uint64_t begin;          // first address of the image
    uint64_t lastZero;       // address of the image's last zero byte; 0 when it has none
    uint64_t insertedText;   // the most a numbered text can get from the game's strings and more
};

ImageCheck StartImageCheck(const LibModule* module)
{
    ImageCheck c{module, LibImageBase(module), 0, 0};
    const uint8_t* first = Ptr32<const uint8_t>{LibImageBase(module)}.get();
    const uint8_t* last = first + LibImageSize(module);
    auto zero = std::find(std::make_reverse_iterator(last), std::make_reverse_iterator(first), 0);
    if (zero != std::make_reverse_iterator(first)) c.lastZero = c.begin + (zero.base() - 1 - first);
    return c;
}

// A string that starts inside the image ends inside it exactly when a zero byte follows its start.
bool HoldsString(const ImageCheck& c, uint32_t address)
{
    return address >= c.begin && address <= c.lastZero;
}

// Takes the characters the item text `ref` can show from what its screen has `left`; false when
// they do not fit or the text leaves the image.
bool TakeScreenText(const ImageCheck& c, TextRef ref, uint32_t* left)
{
    uint64_t length = 0;
    if (IsTextNumber(ref)) {
        const char* text =
            edition && ref < uint32_t(textTableSize) ? edition->textTable[ref] : nullptr;
        length = std::min(kLongestFormattedText, (text ? std::strlen(text) : 0) + c.insertedText);
    } else {
        if (!HoldsString(c, ref)) return false;
        const char* text = Ptr32<const char>{ref}.get();
        const uint64_t room = std::min<uint64_t>(c.lastZero - ref + 1, uint64_t{*left} + 1);
        const void* end = std::memchr(text, 0, size_t(room));
        if (end == nullptr) return false;
        length = uint64_t(static_cast<const char*>(end) - text);
    }
    if (length > *left) return false;
    *left -= uint32_t(length);
    return true;
}

uint64_t OptionalStringLength(Ptr32<const char> text)
{
    return text ? std::strlen(text.get()) : 0;
}

bool HoldsOptionalString(const ImageCheck& c, uint32_t address)
{
    return address == 0 || HoldsString(c, address);
}

bool HoldsTextRef(const ImageCheck& c, TextRef ref)
{
    return IsTextNumber(ref) || HoldsString(c, ref);
}

// `count` items of `itemSize` bytes at `address`; an empty array is never read, so any address does.
bool HoldsArray(const ImageCheck& c, uint32_t address, int64_t count, uint32_t itemSize,
                uint32_t alignment)
{
    if (count < 0) return false;
    if (count == 0) return true;
    uint64_t bytes = uint64_t(count) * itemSize;
    return address % alignment == 0 && bytes <= UINT32_MAX &&
           LibContains(c.module, address, uint32_t(bytes));
}

// The items of one screen: at most `limit` of them, none larger than kMaxTextSize, and no more
// than kMaxScreenText characters among them.
bool HoldsTextItems(const ImageCheck& c, Ptr32<ScreenText> items, int32_t count, int32_t limit)
{
    if (count > limit ||
        !HoldsArray(c, items.address, count, sizeof(ScreenText), alignof(ScreenText)))
        return false;
    uint32_t left = kMaxScreenText;
    for (int32_t i = 0; i < count; ++i) {
        const ScreenText& item = items.get()[i];
        if (item.size > kMaxTextSize || !TakeScreenText(c, item.text, &left)) return false;
    }
    return true;
}

bool HoldsHelpPages(const ImageCheck& c, const GameData& record)
{
    int32_t count = record.helpPageCount;
    if (count > kMaxHelpPages ||
        !HoldsArray(c, record.helpPages.address, count, sizeof(HelpPage), alignof(HelpPage)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const HelpPage& page = record.helpPages.get()[i];
        if (page.cell == 0 || page.level >= record.levelCount || page.lineCount > kMaxHelpLines)
            return false;
        if (!HoldsArray(c, page.lines.address, page.lineCount, sizeof(HelpLine), alignof(HelpLine)))
            return false;
        if (!HoldsTextItems(c, page.texts, page.textCount, kMaxHelpLabels)) return false;
    }
    return true;
}

bool HoldsLevels(const ImageCheck& c, const GameData& record)
{
    if (!HoldsArray(c, record.levels.address, record.levelCount, sizeof(GameLevel),
                    alignof(GameLevel)))
        return false;
    for (int32_t i = 0; i < record.levelCount; ++i) {
        const GameLevel& level = record.levels.get()[i];
        int cells = level.width * level.height;
        if (!HoldsString(c, level.name.address) || !HoldsArray(c, level.map.address, cells, 1, 1) ||
            !HoldsArray(c, level.pieces.address, cells, 1, 1))
            return false;
    }
    return true;
}

bool HoldsRecordHeader(const LibModule* module, uint32_t address)
{
    if (address == 0 || address % alignof(GameData) != 0) return false;
    constexpr uint32_t kHeaderSize = offsetof(GameData, version) + sizeof(int32_t);
    if (!LibContains(module, address, kHeaderSize)) return false;
    const GameData* record = Ptr32<const GameData>{address}.get();
    return IsValidGameData(record) && LibContains(module, address, GetGameDataSize(record->version));
}

}  // namespace

bool CheckGameData(const LibModule* module, uint32_t address)
{
    if (module == nullptr || !HoldsRecordHeader(module, address)) return false;
    const GameData& record = *Ptr32<const GameData>{address}.get();
    if (record.levelCount < 1 || record.levelCount > kMaxLevelCount) return false;
    ImageCheck c = StartImageCheck(module);
    if (!HoldsString(c, record.title.address) || !HoldsString(c, record.filePrefix.address) ||
        !HoldsOptionalString(c, record.statsFileName.address) ||
        !HoldsOptionalString(c, record.extraText.address))
        return false;
    c.insertedText = std::strlen(record.title.get()) + std::strlen(record.filePrefix.get()) +
                     OptionalStringLength(record.statsFileName) +
                     OptionalStringLength(record.extraText) + kOtherInsertedText;
    int pictureCells = record.titlePicWidth * record.titlePicHeight;
    return HoldsTextItems(c, record.titleTexts, record.titleTextCount, kMaxScreenTexts) &&
           HoldsTextItems(c, record.infoTexts, record.infoTextCount, kMaxScreenTexts) &&
           HoldsHelpPages(c, record) &&
           HoldsArray(c, record.recordMoves.address, record.levelCount, sizeof(uint16_t),
                      alignof(uint16_t)) &&
           (!record.titlePicture || HoldsArray(c, record.titlePicture.address, pictureCells, 1, 1)) &&
           HoldsTextRef(c, record.allSolvedText) && HoldsTextRef(c, record.thresholdText) &&
           HoldsLevels(c, record) &&
           HoldsOptionalString(c, uint32_t(reinterpret_cast<uintptr_t>(GetLegacyLevels(&record))));
}

GameData* GetValidGameData(const LibModule* module)
{
    uint32_t entry = LibGetExport(module, "GetGameData");
    uint32_t address = 0;
    if (entry == 0 || !LibCall(module, entry, nullptr, 0, &address)) return nullptr;
    // Nothing runs between the check and the seal, so what was checked is what stays.
    if (!CheckGameData(module, address) || !LibSeal(module)) return nullptr;
    return Ptr32<GameData>{address}.get();
}

LibModule* LoadGamePlugin(const char* fileName, GameData** record)
{
    LibModule* module = LibLoad(fileName);
    if (module == nullptr) return nullptr;
    GameData* found = GetValidGameData(module);
    if (found == nullptr) {
        LibRelease(module);
        return nullptr;
    }
    *record = found;
    return module;
}
