// The sample game QUORVEN, loaded through the plug-in loader and read in place.

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plugin/game_data.h"
#include "games/plugin_check.h"
#include "platform/loader/library.h"
#include "tests/games/plugin_folder.h"

namespace {

// The image base the sample plug-in asks for; the blocker test loads record_v6.dll there first so
// that the sample has to be relocated.
constexpr uint32_t kPreferredBase = 0x10000000;

// The level's element layer: 15 rows of 19 cells, one byte per cell. The image holds one more zero
// byte after it, so 285 cells plus one give the 286 bytes compared.
const std::vector<std::string> kElementMap = {
    "6A 63 63 63 63 63 6B 63 63 63 63 63 6B 63 63 63 63 63 69",
    "6C F0 40 51 E0 70 6C 28 28 26 28 28 6C 48 E0 21 E0 48 6C",
    "6C 40 51 2A 51 E0 6C 28 28 28 28 28 6C 4C 21 21 21 4C 6C",
    "6C 51 2A 48 2A 51 6C 24 23 23 23 24 6C 44 E0 21 E0 44 6C",
    "6C 2A 42 45 48 2A 6C 24 23 23 23 24 6C 54 54 54 54 54 6C",
    "6C 42 43 41 46 41 6C 5A 5B 5B 5B 59 6C 42 49 27 4A 41 6C",
    "6C 48 42 49 42 49 6C 5E 5F 5F 5F 5D 6C 48 44 3F 44 40 6C",
    "6C 46 41 46 41 44 6C 56 57 57 57 55 6C 44 42 41 42 41 6C",
    "6C 27 32 33 31 27 6C 27 32 33 31 27 6C 27 32 33 31 27 6C",
    "6C 5A 59 5A 59 48 64 20 52 20 52 20 64 20 51 20 51 20 6C",
    "6C 56 55 56 55 46 41 51 20 51 20 51 48 52 20 52 20 52 6C",
    "6C 51 48 20 51 5A 59 20 B2 B3 B1 20 44 20 B2 B3 B1 20 6C",
    "6C 42 4F 41 20 56 55 51 20 51 20 51 48 52 20 52 20 52 6C",
    "6C F0 44 20 51 42 41 20 52 20 52 20 44 20 51 20 51 20 6C",
    "66 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 63 65",
};

// The piece layer of the same 19 by 15 level, parsed and compared in the same way as the element
// layer.
const std::vector<std::string> kPieceLayer = {
    "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20",
    "20 31 32 33 34 35 20 20 20 71 20 20 20 36 37 20 38 39 20",
    "20 3A 3B 20 3C 3D 20 20 20 20 20 20 20 36 20 20 20 39 20",
    "20 3E 20 3F 20 40 20 20 20 20 20 20 20 36 41 20 42 39 20",
    "20 20 3F 3F 43 20 20 20 20 20 20 20 20 44 44 44 44 44 20",
    "20 45 45 45 43 43 20 46 46 46 46 46 20 47 47 20 48 48 20",
    "20 49 4A 4A 4B 4B 20 46 46 46 46 46 20 4C 47 4D 48 4E 20",
    "20 49 49 4A 4A 4B 20 46 46 46 46 46 20 4C 4F 4F 50 50 20",
    "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20",
    "20 51 51 52 52 53 20 20 54 20 55 20 20 20 56 20 57 20 20",
    "20 51 51 52 52 53 53 58 20 59 20 5A 5B 5C 20 5D 20 5E 20",
    "20 5F 30 20 60 61 61 20 62 62 62 20 5B 20 63 63 63 20 20",
    "20 30 30 30 20 61 61 64 20 65 20 66 72 67 20 68 20 69 20",
    "20 6A 30 20 6B 6C 6C 20 6D 20 6E 20 72 20 6F 20 70 20 20",
    "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20",
};

// A text item as expected: the text is a number below 2048, or kString for a plug-in string.
struct ExpectedItem {
    // Position, colour and size, matched field for field against ScreenText.
    int x, y, color, size;
    uint32_t text;
};
// All bits set, a value no number below 2048 can equal, so it marks items whose text must be a
// pointer into the image.
constexpr uint32_t kString = ~0u;

// All fourteen title items, in record order; they all share x -251 and size 1, and only y, colour
// and text vary.
const ExpectedItem kTitleItems[] = {
    {-251, 120, 8, 1, 22},       {-251, 132, 8, 1, 23},       {-251, 152, 7, 1, 24},
    {-251, 184, 7, 1, 34},       {-251, 313, 6, 1, kString},  {-251, 325, 6, 1, kString},
    {-251, 214, 16, 1, kString}, {-251, 226, 16, 1, kString}, {-251, 238, 16, 1, kString},
    {-251, 250, 16, 1, kString}, {-251, 262, 16, 1, kString}, {-251, 274, 16, 1, kString},
    {-251, 286, 16, 1, kString}, {-251, 350, 12, 1, 26},
};

const ExpectedItem kInfoItems[] = {
    {25, 217, 8, 0, 50},
    {25, 257, 7, 0, 51},
    {25, 347, 12, 0, 54},
};

// Only the first byte is checked against the image before it is dereferenced, so a pointer outside
// the image gives a marker string instead of a read through it.
std::string ReadString(const LibModule* module, Ptr32<const char> text)
{
    if (!LibContains(module, text.address, 1)) return "<outside>";
    return text.get();
}

void ExpectItems(const LibModule* module, const ScreenText* items, const ExpectedItem* expected,
                 int count)
{
    for (int i = 0; i < count; ++i) {
        // Numbered from 1, so a failure names the item as a person counts it.
        SCOPED_TRACE("item " + std::to_string(i + 1));
        const ScreenText& item = items[i];
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.color, expected[i].color);
        EXPECT_EQ(item.size, expected[i].size);
        // Both unused bytes must be zero.
        EXPECT_EQ(item.unused[0] | item.unused[1], 0);
        // Numbered texts compare by value; string texts must not read as numbers and must point
        // into the image.
        if (expected[i].text != kString) {
            EXPECT_EQ(item.text, expected[i].text);
        } else {
            EXPECT_FALSE(IsTextNumber(item.text));
            EXPECT_TRUE(LibContains(module, item.text, 1));
        }
    }
}

// An empty vector when the span leaves the image, which then fails against the non-empty expected
// bytes.
std::vector<uint8_t> ReadBytes(const LibModule* module, Ptr32<const uint8_t> from, uint32_t size)
{
    if (!LibContains(module, from.address, size)) return {};
    return std::vector<uint8_t>(from.get(), from.get() + size);
}

// Every field of the sample record, read in place in `module`'s image.
void ExpectSampleRecord(const LibModule* module, const GameData& record)
{
    // Kept as an integer so the level table's address can be compared with the end of the record.
    uint32_t recordAddress = uint32_t(reinterpret_cast<uintptr_t>(&record));
    EXPECT_EQ(record.magic, 0xF99AB99Du);
    EXPECT_EQ(record.version, 6);
    EXPECT_EQ(ReadString(module, record.title), "QUORVEN");
    EXPECT_EQ(ReadString(module, record.filePrefix), "qvn_");
    EXPECT_EQ(record.helpPageCount, 0);
    EXPECT_EQ(record.helpPages.address, 0u);
    for (int32_t threshold : record.rankThresholds) EXPECT_EQ(threshold, 0);
    EXPECT_EQ(record.levelCount, 1);
    EXPECT_EQ(record.scoreFactor, 1);
    EXPECT_EQ(record.titlePicWidth, 26);
    EXPECT_EQ(record.titlePicHeight, 6);
    EXPECT_EQ(record.titlePicCell, 15);
    // A 26 by 6 picture at one byte per cell needs 156 bytes inside the image.
    EXPECT_TRUE(LibContains(module, record.titlePicture.address, 26 * 6));
    EXPECT_EQ(record.allSolvedText, 68u);
    EXPECT_EQ(record.statsFileName.address, 0u);
    EXPECT_EQ(record.thresholdText, 0u);
    EXPECT_EQ(record.scoreThreshold, 1);
    EXPECT_EQ(record.deadlineDay, 0);
    EXPECT_EQ(record.deadlineMonth, 0);
    EXPECT_EQ(record.year, 0);
    EXPECT_EQ(record.extraText.address, 0u);

    // ASSERT rather than EXPECT, because a wrong count would make the next lines read past the
    // table.
    ASSERT_EQ(record.titleTextCount, 14);
    ASSERT_TRUE(LibContains(module, record.titleTexts.address, 14 * sizeof(ScreenText)));
    ExpectItems(module, record.titleTexts.get(), kTitleItems, 14);
    const ScreenText* title = record.titleTexts.get();
    // Items 7 to 13 each hold a single space.
    for (int i = 6; i < 13; ++i) EXPECT_EQ(ReadString(module, {title[i].text}), " ");
    // Items 5 and 6 hold the credits in two languages; they must differ, yet both must contain the
    // same two names.
    std::string portuguese = ReadString(module, {title[4].text});
    std::string english = ReadString(module, {title[5].text});
    EXPECT_NE(portuguese, english);
    for (const std::string& credit : {portuguese, english}) {
        EXPECT_NE(credit.find("Murvel"), std::string::npos) << credit;
        EXPECT_NE(credit.find("Helder Ostrowan"), std::string::npos) << credit;
    }
    ASSERT_EQ(record.infoTextCount, 3);
    ASSERT_TRUE(LibContains(module, record.infoTexts.address, 3 * sizeof(ScreenText)));
    ExpectItems(module, record.infoTexts.get(), kInfoItems, 3);

    // The record move counts and the level table have a slot for every level of a score file.
    ASSERT_TRUE(LibContains(module, record.recordMoves.address, 48 * 2));
    EXPECT_EQ(record.recordMoves.get()[0], 999);
    for (int i = 1; i < 48; ++i) EXPECT_EQ(record.recordMoves.get()[i], 0) << i;

    // The level table starts right after the record in memory.
    EXPECT_EQ(record.levels.address, recordAddress + sizeof(GameData));
    ASSERT_TRUE(LibContains(module, record.levels.address, 48 * sizeof(GameLevel)));
    const GameLevel& level = record.levels.get()[0];
    EXPECT_EQ(ReadString(module, level.name), "QUORVEN");
    EXPECT_EQ(level.width, 19);
    EXPECT_EQ(level.height, 15);
    EXPECT_EQ(level.unused[0] | level.unused[1], 0);
    std::vector<uint8_t> map = ParseHexRows(kElementMap), pieces = ParseHexRows(kPieceLayer);
    // The trailing zero that the image stores after each 285-cell layer.
    map.push_back(0);
    pieces.push_back(0);
    EXPECT_EQ(ReadBytes(module, level.map, 286), map);
    EXPECT_EQ(ReadBytes(module, level.pieces, 286), pieces);
    // Slots 2 to 48, 47 entries in all, must be zero in every byte.
    const auto* emptySlots = reinterpret_cast<const uint8_t*>(&record.levels.get()[1]);
    EXPECT_EQ(std::vector<uint8_t>(emptySlots, emptySlots + 47 * sizeof(GameLevel)),
              std::vector<uint8_t>(47 * sizeof(GameLevel), 0));
}

// The title picture as text: '#' for a piece cell, '.' for an empty one.
std::vector<std::string> RenderPicture(const GameData& record)
{
    std::vector<std::string> rows;
    const uint8_t* cells = record.titlePicture.get();
    for (int y = 0; y < record.titlePicHeight; ++y) {
        std::string row;
        for (int x = 0; x < record.titlePicWidth; ++x)
            row += cells[y * record.titlePicWidth + x] == 0x20 ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Marks every cell joined to (x, y) with `piece`, following the join bits.
void FollowJoins(const GameData& record, std::vector<int>& pieceOf, int x, int y, int piece)
{
    // Depth-first fill. A cell that already has a piece number returns at once, so joins that
    // point back at each other end the recursion. The low four bits join left (1), right (2), up
    // (4) and down (8), and the bounds checks stop joins at the picture's edge.
    int w = record.titlePicWidth, h = record.titlePicHeight;
    if (pieceOf[y * w + x] != 0) return;
    pieceOf[y * w + x] = piece;
    uint8_t joins = record.titlePicture.get()[y * w + x] & 0x0F;
    if ((joins & 1) && x > 0) FollowJoins(record, pieceOf, x - 1, y, piece);
    if ((joins & 2) && x + 1 < w) FollowJoins(record, pieceOf, x + 1, y, piece);
    if ((joins & 4) && y > 0) FollowJoins(record, pieceOf, x, y - 1, piece);
    if ((joins & 8) && y + 1 < h) FollowJoins(record, pieceOf, x, y + 1, piece);
}

// Each test starts with both quorven.dll and record_v6.dll in the folder. TearDown releases both
// modules before the base TearDown removes the folder; a module stays null when a test did not
// load it.
class SampleGameTest : public PluginFolderTest {
protected:
    void SetUp() override
    {
        PluginFolderTest::SetUp();
        CopySamplePlugin();
        CopyTestPlugin("record_v6.dll");
    }
    void TearDown() override
    {
        LibRelease(sample_);
        LibRelease(blocker_);
        PluginFolderTest::TearDown();
    }

    // Loads quorven.dll and gets its checked record.
    GameData* LoadSample()
    {
        GameData* record = nullptr;
        // LoadGamePlugin returns the module and passes the checked record back through the
        // out-parameter; the module is kept in sample_ so TearDown can release it.
        sample_ = LoadGamePlugin("quorven.dll", &record);
        return record;
    }

    LibModule* sample_ = nullptr;
    LibModule* blocker_ = nullptr;
};

TEST_F(SampleGameTest, RecordPassesTheCheckAndHoldsEveryTableInPlace)
{
    GameData* record = LoadSample();
    ASSERT_NE(record, nullptr);
    // No other image holds the preferred base in this test, so the sample loads there.
    EXPECT_EQ(LibImageBase(sample_), kPreferredBase);
    ExpectSampleRecord(sample_, *record);
}

TEST_F(SampleGameTest, GetGameDataGivesTheSameAddressEveryTime)
{
    // Loaded raw, without the record check, so the export can be called directly.
    sample_ = LibLoad("quorven.dll");
    ASSERT_NE(sample_, nullptr);
    uint32_t entry = LibGetExport(sample_, "GetGameData");
    uint32_t first = 0, second = 0;
    // Called with no arguments; the 32-bit result is the record's address.
    ASSERT_TRUE(LibCall(sample_, entry, nullptr, 0, &first));
    ASSERT_TRUE(LibCall(sample_, entry, nullptr, 0, &second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(CheckGameData(sample_, first));

    // The record opens the data section that also holds the record move counts, which the
    // program writes back into the file at the place the section table gives.
    int recordSection = -1, movesSection = -2;
    uint32_t recordOffset = 1, movesOffset = 0;
    ASSERT_TRUE(LibFindSection(sample_, first, &recordSection, &recordOffset));
    const GameData* record = Ptr32<const GameData>{first}.get();
    ASSERT_TRUE(LibFindSection(sample_, record->recordMoves.address, &movesSection, &movesOffset));
    EXPECT_EQ(recordOffset, 0u);
    EXPECT_EQ(movesSection, recordSection);
}

// Edited record move counts go back into the file at the place its section table gives.
TEST_F(SampleGameTest, RecordMovesLieInTheFileWhereTheSectionTableSays)
{
    GameData* record = LoadSample();
    ASSERT_NE(record, nullptr);
    int section = -1;
    uint32_t offset = 0, rawOffset = 0, rawSize = 0;
    ASSERT_TRUE(LibFindSection(sample_, record->recordMoves.address, &section, &offset));
    std::ifstream in("quorven.dll", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    // Turns the section number into that section's byte offset and byte count in the file.
    ASSERT_TRUE(PeSectionFileOffset(file.data(), file.size(), section, &rawOffset, &rawSize));
    // All 96 bytes of the table must lie within the section's file bytes; the 64-bit sum cannot
    // wrap.
    ASSERT_LE(uint64_t(offset) + 96, rawSize);
    const uint8_t* moves = file.data() + rawOffset + offset;
    // Little-endian: 999 is stored as 0xE7 then 0x03.
    EXPECT_EQ(moves[0] | moves[1] << 8, 999);
    EXPECT_EQ(std::vector<uint8_t>(moves + 2, moves + 96), std::vector<uint8_t>(94, 0));
}

TEST_F(SampleGameTest, ReadsTheSameWhenItsPreferredBaseIsTaken)
{
    // The blocker takes the preferred base first, so the sample must load elsewhere; the full
    // record check then shows that every pointer still resolves inside the moved image.
    blocker_ = LibLoad("record_v6.dll");
    ASSERT_NE(blocker_, nullptr);
    ASSERT_EQ(LibImageBase(blocker_), kPreferredBase);
    GameData* record = LoadSample();
    ASSERT_NE(record, nullptr);
    EXPECT_NE(LibImageBase(sample_), kPreferredBase);
    ExpectSampleRecord(sample_, *record);
}

TEST_F(SampleGameTest, TitlePictureSpellsZovazInFiveJoinedLetters)
{
    GameData* record = LoadSample();
    ASSERT_NE(record, nullptr);
    const std::vector<std::string> expected = {
        "####.####.#...#.#####.####",
        "...#.#..#.#...#.#...#....#",
        "..##.#..#.##.##.#...#...##",
        ".##..#..#..#.#..#####..##.",
        "##...#..#..###..#...#.##..",
        "####.####...#...#...#.####",
    };
    EXPECT_EQ(RenderPicture(*record), expected);

    // Standard-piece cells whose join bits name exactly their occupied neighbours, so each
    // letter is drawn as one piece.
    int w = record->titlePicWidth, h = record->titlePicHeight;
    const uint8_t* cells = record->titlePicture.get();
    // Cells outside the picture count as empty, so edge cells get no join bit toward the edge.
    auto occupied = [&](int x, int y) {
        return x >= 0 && x < w && y >= 0 && y < h && cells[y * w + x] != 0x20;
    };
    std::vector<int> pieceOf(w * h, 0);
    int pieces = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!occupied(x, y)) continue;
            // The bits are built in the same order FollowJoins reads them.
            int joins = (occupied(x - 1, y) ? 1 : 0) | (occupied(x + 1, y) ? 2 : 0) |
                        (occupied(x, y - 1) ? 4 : 0) | (occupied(x, y + 1) ? 8 : 0);
            EXPECT_EQ(cells[y * w + x], 0x40 | joins) << "cell " << x << "," << y;
            // Piece numbers start at 1, because 0 in pieceOf means the cell has not been visited
            // yet.
            if (pieceOf[y * w + x] == 0) FollowJoins(*record, pieceOf, x, y, ++pieces);
        }
    }
    EXPECT_EQ(pieces, 5);
}

}  // namespace
