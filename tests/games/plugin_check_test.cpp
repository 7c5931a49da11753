// Getting and checking a plug-in's record: the validity rule through real libraries, and records
// whose strings, arrays or levels leave the plug-in's image, which are refused like invalid ones.

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "plugin/game_data.h"
#include "games/plugin_check.h"
#include "platform/loader/library.h"
#include "tests/games/plugin_folder.h"

namespace {

constexpr uint32_t kFarAway = 0x7FFE0000;  // never inside a test image

// Each test gets a folder holding the sample plug-in and six test libraries.
class PluginCheckTest : public PluginFolderTest {
protected:
    void SetUp() override
    {
        PluginFolderTest::SetUp();
        CopySamplePlugin();
        for (const char* name : {"record_v0.dll", "record_v1.dll", "record_v6.dll", "record_v7.dll",
                                 "record_outside.dll", "record_null.dll"})
            CopyTestPlugin(name);
    }
};

TEST_F(PluginCheckTest, AcceptsOnlyValidRecordsInsideTheirImage)
{
    struct Case {
        const char* file;
        bool accepted;
    } cases[] = {
        {"record_v0.dll", false},      {"record_v1.dll", true},      {"record_v6.dll", true},
        {"record_v7.dll", false},      {"record_outside.dll", false}, {"record_null.dll", false},
        {"quorven.dll", true},         {"missing.dll", false},
    };
    // A missing file must fail like an invalid record, leaving both the module and the record
    // null.
    for (const Case& c : cases) {
        GameData* record = nullptr;
        LibModule* module = LoadGamePlugin(c.file, &record);
        EXPECT_EQ(module != nullptr, c.accepted) << c.file;
        EXPECT_EQ(record != nullptr, c.accepted) << c.file;
        // For an accepted plug-in, the record's first 0x74 bytes lie within the image and its
        // title is not empty.
        if (module != nullptr) {
            EXPECT_TRUE(LibContains(module, uint32_t(reinterpret_cast<uintptr_t>(record)), 0x74));
            EXPECT_STRNE(record->title.get(), "");
        }
        LibRelease(module);
    }
}

// A refused plug-in keeps no reference: once the test drops its own, the image is gone.
TEST_F(PluginCheckTest, RefusedPluginIsReleased)
{
    for (const char* file : {"record_v7.dll", "record_outside.dll", "record_null.dll"}) {
        // The test takes its own reference first, so the image stays mapped for GetValidGameData.
        // Once that reference is dropped, an unreadable base shows that neither call kept one.
        LibModule* held = LibLoad(file);
        ASSERT_NE(held, nullptr) << file;
        uint32_t base = LibImageBase(held);
        GameData* record = nullptr;
        EXPECT_EQ(LoadGamePlugin(file, &record), nullptr) << file;
        EXPECT_EQ(GetValidGameData(held), nullptr) << file;
        LibRelease(held);
        EXPECT_FALSE(LibIsReadable(base, 1)) << file;
    }
}

// The sample game's record, loaded fresh for each case and then changed in place (the image is
// the program's own writable copy), so that one field at a time points somewhere else.
struct Sample {
    LibModule* module;
    GameData* record;
    uint32_t begin;  // the image's first address
    uint32_t end;    // one past its last
    // The image's first byte as a host pointer, used to write at offsets counted from begin.
    uint8_t* image;
    GameLevel& level() { return record->levels.get()[0]; }
    // Room inside the image that nothing uses: the sample's empty level slots.
    uint32_t spare(int slot) { return record->levels.address + slot * uint32_t(sizeof(GameLevel)); }
    // Turns a 32-bit image address into a host pointer of type T.
    template <typename T>
    T* at(uint32_t address) { return Ptr32<T>{address}.get(); }
};

// Converts a host pointer into the 32-bit address form the record's fields hold.
uint32_t AddressOf(const void* p)
{
    return uint32_t(reinterpret_cast<uintptr_t>(p));
}

// A help page in spare slot 2 showing level 0 with one line and one label, all inside the image.
void AddHelpPage(Sample& s)
{
    // The label's text reuses the title string, which already passes the check, so the mutations
    // below vary only the page's own fields and pointers.
    auto* page = s.at<HelpPage>(s.spare(2));
    *page = HelpPage{0, 4, {0, 0}, 1, {s.spare(4)}, 1, {s.spare(5)}};
    *s.at<HelpLine>(s.spare(4)) = HelpLine{1, 2, 3, 4};
    *s.at<ScreenText>(s.spare(5)) = ScreenText{10, 10, 7, 0, {0, 0}, s.record->title.address};
    s.record->helpPageCount = 1;
    s.record->helpPages.address = s.spare(2);
}

HelpPage& Page(Sample& s)
{
    return *s.record->helpPages.get();
}

// Copies the record into spare slots 10.. as a version-5 record whose legacy-level list is
// `legacyLevels`, and checks the copy.
bool CheckVersion5Copy(Sample& s, uint32_t legacyLevels)
{
    // The copy starts from an accepted record, so only its version and its legacy-level pointer
    // differ from a record that passes.
    auto* copy = s.at<GameDataV5>(s.spare(10));
    copy->common = *s.record;
    copy->common.version = 5;
    copy->legacyLevels.address = legacyLevels;
    return CheckGameData(s.module, s.spare(10));
}

// Fills the image's last bytes with non-zero ones, so that a string starting there never ends.
uint32_t UnterminatedTail(Sample& s)
{
    // Writes 'x' over the last 8 bytes. A string starting there reaches the image's end without a
    // terminator, so the check has to stop at the end rather than read on.
    std::memset(s.image + (s.end - s.begin) - 8, 'x', 8);
    return s.end - 8;
}

struct Mutation {
    const char* name;
    bool (*apply)(Sample&);  // changes the record; gives the result of a check it ran itself
    bool accepted;
};

// Most mutations only change the record and let the test check it afterwards.
#define CHANGE(body) [](Sample& s) { body; return CheckGameData(s.module, AddressOf(s.record)); }

// Each case is applied to a freshly loaded sample, and the check's answer is compared with
// accepted. Neighbouring cases, such as items that end at the image end against items 4 bytes
// further, pin each bound exactly.
const Mutation kMutations[] = {
    {"unchanged", CHANGE((void)s), true},
    {"record outside", [](Sample& s) { return CheckGameData(s.module, kFarAway); }, false},
    {"record null", [](Sample& s) { return CheckGameData(s.module, 0); }, false},
    {"record misaligned", [](Sample& s) { return CheckGameData(s.module, s.spare(10) + 2); }, false},
    {"record past the image end",
     [](Sample& s) {
         // The copy's first bytes are readable, but the record runs past the image's end, so it is
         // refused.
         std::memcpy(s.image + (s.end - s.begin) - 0x70, s.record, 0x70);
         return CheckGameData(s.module, s.end - 0x70);
     },
     false},
    {"version 5 with its list", [](Sample& s) { return CheckVersion5Copy(s, s.record->title.address); }, true},
    {"version 5 without a list", [](Sample& s) { return CheckVersion5Copy(s, 0); }, true},
    {"version 5 list outside", [](Sample& s) { return CheckVersion5Copy(s, kFarAway); }, false},
    {"version 5 ending past the image",
     [](Sample& s) {
         std::memcpy(s.image + (s.end - s.begin) - 0x74, s.record, 0x74);
         // Raising the version to 5 makes the record longer than the 0x74 bytes left before the
         // end.
         s.at<GameData>(s.end - 0x74)->version = 5;
         return CheckGameData(s.module, s.end - 0x74);
     },
     false},
    {"title null", CHANGE(s.record->title.address = 0), false},
    {"title outside", CHANGE(s.record->title.address = s.end), false},
    {"title before the image", CHANGE(s.record->title.address = s.begin - 1), false},
    {"title never ends", CHANGE(s.record->title.address = UnterminatedTail(s)), false},
    {"file prefix null", CHANGE(s.record->filePrefix.address = 0), false},
    {"file prefix outside", CHANGE(s.record->filePrefix.address = kFarAway), false},
    {"title items negative", CHANGE(s.record->titleTextCount = -1), false},
    {"title items too many", CHANGE(s.record->titleTextCount = 0x10000000), false},
    {"title items null", CHANGE(s.record->titleTexts.address = 0), false},
    {"title items none and null", CHANGE(s.record->titleTextCount = 0; s.record->titleTexts.address = 0), true},
    {"title items misaligned", CHANGE(s.record->titleTexts.address += 2), false},
    {"title items end at the image end", CHANGE(s.record->titleTexts.address = s.end - 14 * 12), true},
    {"title items pass the image end", CHANGE(s.record->titleTexts.address = s.end - 14 * 12 + 4), false},
    {"title item text outside", CHANGE(s.record->titleTexts.get()[13].text = kFarAway), false},
    {"title item text 2047", CHANGE(s.record->titleTexts.get()[13].text = 2047), true},
    {"title item text 2048", CHANGE(s.record->titleTexts.get()[13].text = 2048), false},
    {"info items outside", CHANGE(s.record->infoTexts.address = kFarAway), false},
    {"info item text never ends", CHANGE(s.record->infoTexts.get()[0].text = UnterminatedTail(s)), false},
    {"help page", CHANGE(AddHelpPage(s)), true},
    {"help pages null", CHANGE(AddHelpPage(s); s.record->helpPages.address = 0), false},
    {"help pages negative", CHANGE(AddHelpPage(s); s.record->helpPageCount = -1), false},
    {"help page cell 0", CHANGE(AddHelpPage(s); Page(s).cell = 0), false},
    {"help page level not in the game", CHANGE(AddHelpPage(s); Page(s).level = 1), false},
    {"help page lines negative", CHANGE(AddHelpPage(s); Page(s).lineCount = -1), false},
    {"help page lines outside", CHANGE(AddHelpPage(s); Page(s).lines.address = s.end - 4), false},
    {"help page labels outside", CHANGE(AddHelpPage(s); Page(s).texts.address = kFarAway), false},
    {"help page label text outside", CHANGE(AddHelpPage(s); Page(s).texts.get()->text = kFarAway), false},
    {"level count 0", CHANGE(s.record->levelCount = 0), false},
    {"level count 49", CHANGE(s.record->levelCount = 49), false},
    {"level count 48 with empty slots", CHANGE(s.record->levelCount = 48), false},
    {"record moves null", CHANGE(s.record->recordMoves.address = 0), false},
    {"record moves misaligned", CHANGE(s.record->recordMoves.address += 1), false},
    {"record moves pass the image end", CHANGE(s.record->recordMoves.address = s.end - 1), false},
    {"levels null", CHANGE(s.record->levels.address = 0), false},
    {"levels outside", CHANGE(s.record->levels.address = kFarAway), false},
    {"level name null", CHANGE(s.level().name.address = 0), false},
    {"level map outside", CHANGE(s.level().map.address = kFarAway), false},
    {"level pieces pass the image end", CHANGE(s.level().pieces.address = s.end - 100), false},
    {"level too large for its layers", CHANGE(s.level().width = 255; s.level().height = 255), false},
    {"title picture null", CHANGE(s.record->titlePicture.address = 0), true},
    {"title picture outside", CHANGE(s.record->titlePicture.address = kFarAway), false},
    {"title picture too large", CHANGE(s.record->titlePicWidth = 255; s.record->titlePicHeight = 255), false},
    {"all-solved text outside", CHANGE(s.record->allSolvedText = kFarAway), false},
    {"all-solved text a string", CHANGE(s.record->allSolvedText = s.record->title.address), true},
    {"threshold text outside", CHANGE(s.record->thresholdText = s.end), false},
    {"statistics file name", CHANGE(s.record->statsFileName = s.record->filePrefix), true},
    {"statistics file name outside", CHANGE(s.record->statsFileName.address = kFarAway), false},
    {"extra text outside", CHANGE(s.record->extraText.address = s.end), false},
};

TEST_F(PluginCheckTest, RefusesRecordsThatLeaveTheImage)
{
    for (const Mutation& m : kMutations) {
        Sample s{};
        s.module = LoadGamePlugin("quorven.dll", &s.record);
        ASSERT_NE(s.module, nullptr);
        // begin and end bracket the image. image gives write access for UnterminatedTail and for
        // the copies placed at the end.
        s.begin = LibImageBase(s.module);
        s.end = s.begin + LibImageSize(s.module);
        s.image = Ptr32<uint8_t>{s.begin}.get();
        EXPECT_EQ(m.apply(s), m.accepted) << m.name;
        LibRelease(s.module);  // the next case starts again from the file
    }
}

// What the program may read through an accepted record, walked range by range with the loader's
// own containment test: independent of the check, and deliberately naive.
struct Walk {
    const LibModule* module;
    // Cleared by the first read that leaves the image and never set back, so later calls can only
    // add refusals.
    bool inside = true;

    // Zero or negative counts read nothing. The size is computed in 64 bits so that, for example,
    // 0x10000000 items of 16 bytes give 2^32 and fail instead of wrapping to 0.
    void Range(uint32_t address, int64_t count, uint32_t itemSize)
    {
        uint64_t bytes = uint64_t(count) * itemSize;
        if (count > 0 && (bytes > UINT32_MAX || !LibContains(module, address, uint32_t(bytes))))
            inside = false;
    }
    // Steps byte by byte and stops at the terminator. A byte outside the image clears inside
    // first, which also ends the loop.
    void String(uint32_t address)
    {
        for (; inside; ++address) {
            if (!LibContains(module, address, 1)) inside = false;
            else if (*Ptr32<const char>{address}.get() == '\0') return;
        }
    }
    // A reference that IsTextNumber classes as a number is never read; any other reference is
    // followed as a string.
    void Text(TextRef ref)
    {
        if (!IsTextNumber(ref)) String(ref);
    }
    // The whole array must fit first. Then each item's text is walked, stopping at the first item
    // that leaves the image.
    void Items(Ptr32<ScreenText> items, int32_t count)
    {
        Range(items.address, count, sizeof(ScreenText));
        for (int32_t i = 0; inside && i < count; ++i) Text(items.get()[i].text);
    }
};

// The record is measured at the size its own version gives, before any of its fields are followed.
bool WalkRecord(const LibModule* module, const GameData& r)
{
    Walk w{module};
    w.Range(AddressOf(&r), 1, GetGameDataSize(r.version));
    w.String(r.title.address);
    w.String(r.filePrefix.address);
    w.Items(r.titleTexts, r.titleTextCount);
    w.Items(r.infoTexts, r.infoTextCount);
    w.Range(r.helpPages.address, r.helpPageCount, sizeof(HelpPage));
    for (int32_t i = 0; w.inside && i < r.helpPageCount; ++i) {
        const HelpPage& page = r.helpPages.get()[i];
        // A help page naming a level beyond levelCount counts as a read outside.
        if (page.level >= r.levelCount) w.inside = false;
        w.Range(page.lines.address, page.lineCount, sizeof(HelpLine));
        if (w.inside) w.Items(page.texts, page.textCount);
    }
    // Two bytes per level.
    w.Range(r.recordMoves.address, r.levelCount, 2);
    // The title picture is optional. When present, it spans width times height bytes.
    if (r.titlePicture) w.Range(r.titlePicture.address, r.titlePicWidth * r.titlePicHeight, 1);
    w.Text(r.allSolvedText);
    w.Text(r.thresholdText);
    if (r.statsFileName) w.String(r.statsFileName.address);
    if (r.extraText) w.String(r.extraText.address);
    // The legacy-level list is read as a string, and only when GetLegacyLevels returns one for
    // this record.
    if (const char* legacy = GetLegacyLevels(&r)) w.String(AddressOf(legacy));
    w.Range(r.levels.address, r.levelCount, sizeof(GameLevel));
    for (int32_t i = 0; w.inside && i < r.levelCount; ++i) {
        const GameLevel& level = r.levels.get()[i];
        w.String(level.name.address);
        // Map and pieces each hold one byte per cell.
        w.Range(level.map.address, level.width * level.height, 1);
        w.Range(level.pieces.address, level.width * level.height, 1);
    }
    return w.inside;
}

// Random changes to the sample's data, biased towards the values that sit at the edges: every
// record the check accepts must keep every read inside the image.
TEST_F(PluginCheckTest, AcceptedRecordsNeverLeadOutOfTheImage)
{
    GameData* record = nullptr;
    LibModule* module = LoadGamePlugin("quorven.dll", &record);
    ASSERT_NE(module, nullptr);
    uint32_t begin = LibImageBase(module), end = begin + LibImageSize(module);
    uint32_t first = AddressOf(record);
    // Every mutation falls within this span, from the record's first byte to 286 bytes past the
    // first level's pieces. original restores the span before each round.
    uint32_t dataSize = record->levels.get()[0].pieces.address + 286 - first;
    auto* data = Ptr32<uint8_t>{first}.get();
    const std::vector<uint8_t> original(data, data + dataSize);
    // Values at the edges the check must judge: small counts, 2047 and 2048, addresses around the
    // image's begin and end, and far-away or all-ones words.
    const uint32_t words[] = {0,       1,       5,       6,        48,      49,      2047,
                              2048,    begin - 1, begin, end - 1,  end - 2, end - 4, end - 12,
                              end,     0x7FFE0000, 0x7FFFFFFF, 0xFFFFFFFF};
    const uint8_t bytes[] = {0, 1, 2, 5, 6, 0x20, 0x30, 0x7F, 0xFF};

    // A fixed seed makes every run produce the same changes, so a failing round number can be
    // reproduced.
    std::mt19937 random(20261217);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::copy(original.begin(), original.end(), data);
        int changes = 1 + int(random() % 3);
        for (int i = 0; i < changes; ++i) {
            uint32_t offset = random() % dataSize;
            // A word write needs four bytes left and is aligned down to a multiple of four. For
            // example, offset 7 writes bytes 4 to 7. One word write in four uses a random address
            // inside the image instead of the table.
            if (random() % 2 == 0 && offset + 4 <= dataSize) {
                uint32_t value = random() % 4 == 0 ? begin + random() % (end - begin)
                                                   : words[random() % std::size(words)];
                std::memcpy(data + (offset & ~3u), &value, 4);
            } else {
                data[offset] = bytes[random() % std::size(bytes)];
            }
        }
        // Refused records need no walk; only accepted ones must keep every read inside the image.
        if (!CheckGameData(module, first)) continue;
        ++accepted;
        ASSERT_TRUE(WalkRecord(module, *record)) << "round " << round;
    }
    EXPECT_GT(accepted, 1000);  // the changes leave many records valid, so the walk is exercised
    // Puts the sample's original bytes back before the module is released.
    std::copy(original.begin(), original.end(), data);
    LibRelease(module);
}

}  // namespace
