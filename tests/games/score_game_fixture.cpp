/*
 * Builds a game record inside a mapped low-memory block so that the score-file code runs against
 * real files in a test folder. SetUp maps the block and routes message boxes, button states,
 * sounds, prompts and drawings into filesSeen. UseGame then fills the block with the record, its
 * strings, per-level record moves and one level shared by all levels, resets the score state and
 * enters a level. Step and Click play through the engine's interactive paths and keep moveEnd at
 * movePosition. The byte helpers build and read indexed score headers field by field in
 * little-endian order. EnterLevel reads levelTable, so UseGame must run first.
 */
#include "tests/games/score_game_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/resolver.h"
#include "engine/step.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/score_file.h"
#include "games/shell_hooks.h"
#include "platform/loader/low_memory.h"
#include "platform/window/message_box.h"

// UseGame empties the lists and sets every button to -1, so each test sees only its own effects.
FilesSeen filesSeen;

namespace {

// Offsets within the 64 KiB block: record at 0, title and prefix at 0x200 and 0x210, threshold
// text at 0x300, record moves at 0x400, level table at 0x500, map at 0x1000 and pieces at 0x3000.
// Record moves take 2 bytes per level below 0x500, so at most 128 levels.
constexpr uint32_t kMemorySize = 0x10000;
constexpr uint32_t kStrings = 0x200;
constexpr uint32_t kThresholdString = 0x300;
constexpr uint32_t kRecords = 0x400;
constexpr uint32_t kLevels = 0x500;
constexpr uint32_t kMap = 0x1000;
constexpr uint32_t kPieces = 0x3000;

// The block's base as MapLowMemory returns it; SetUp treats 0 as failure.
uint32_t memory;

int RecordMessage(const MsgBox& box)
{
    filesSeen.messages.emplace_back(box.text);
    // Error boxes get OK and every other box gets Yes, so any question the code asks is accepted.
    return box.kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxYes;
}

void RecordButton(int button, int state)
{
    // Indices outside the 52-entry array are ignored.
    if (button >= 0 && button < 52)
        filesSeen.buttons[button] = state;
}

void RecordWave(const char* name)
{
    filesSeen.sounds.emplace_back(name);
}

int SoundIsOn()
{
    // Always on, so every sound the code plays reaches RecordWave.
    return 1;
}

void RecordLabel(int x, int y, int w, int h, int, int, int, const char* text, int, int)
{
    std::ostringstream out;
    // A null text is recorded as empty.
    out << "label " << x << ' ' << y << ' ' << w << ' ' << h << ' ' << (text ? text : "");
    filesSeen.drawings.push_back(out.str());
}

void RecordCentred(int x, int y, const char* text, int, int, bool)
{
    std::ostringstream out;
    out << "centred " << x << ' ' << y << ' ' << text;
    filesSeen.drawings.push_back(out.str());
}

void RecordPrompt(const char* text, int size, int top, void (*)(), void (*)())
{
    // Only the text, size and top are kept; the two callbacks are never called. For example
    // "...from disk? @1,21".
    filesSeen.prompts.push_back(std::string(text) + " @" + std::to_string(size) + "," + std::to_string(top));
}

char* At(uint32_t offset)
{
    // Turns an offset within the block into a host pointer.
    return reinterpret_cast<char*>(LowMemoryPointer(memory + offset));
}

void PutLevel(const Rows& rows, int* width, int* height)
{
    *height = int(rows.size());
    *width = 0;
    // Cells are stored row-major and consecutively, so a row's cells follow the previous row's.
    // The width left at the end is the last row's count.
    int cell = 0;
    for (const std::string& row : rows) {
        std::istringstream cells(row);
        std::string token;
        int columns = 0;
        while (cells >> token) {
            // The first two characters are the hexadecimal map code: "40.21" gives code 0x40 with
            // piece 0x21, and "20" gives code 0x20 with no piece.
            uint8_t code = uint8_t(std::stoi(token.substr(0, 2), nullptr, 16));
            uint8_t id = NoPiece;
            if (token.size() >= 5 && token[2] == '.')
                id = uint8_t(std::stoi(token.substr(3, 2), nullptr, 16));
            else if (token.size() == 3)
                code = uint8_t(token[2]);
            At(kMap)[cell] = char(code);
            At(kPieces)[cell] = char(id);
            ++cell;
            ++columns;
        }
        *width = columns;
    }
}

}  // namespace

const Rows& StandardLevelRows()
{
    static const Rows rows{
        "40.21 20 20 20 20 20 20 20 20 20!",
        "40.31 20 20 20 20 20 20 20 20 20",
        "40.D2 20 20 20 20 20 20 20 20 20",
        "20 20 40.32 20 20 12 11 20 20 20",
    };
    return rows;
}

void PlayerFilesTest::SetUp()
{
    PluginFolderTest::SetUp();
    memory = MapLowMemory(0, kMemorySize);
    ASSERT_NE(memory, 0u);
    MsgBoxSetHook(RecordMessage);
    upcalls = {};
    upcalls.setButtonState = RecordButton;
    upcalls.playWave = RecordWave;
    upcalls.soundOn = SoundIsOn;
    playerFilesHooks = {};
    playerFilesHooks.drawLabelBox = RecordLabel;
    playerFilesHooks.drawTextCentered = RecordCentred;
    gamesHooks = {};
    gamesHooks.showPrompt = RecordPrompt;
    UseGame(GameOptions{});
}

void PlayerFilesTest::TearDown()
{
    MsgBoxSetHook(nullptr);
    upcalls = {};
    playerFilesHooks = {};
    gamesHooks = {};
    gameData = nullptr;
    levelTable = nullptr;
    levelGame = nullptr;
    UnmapLowMemory(memory, kMemorySize);
    PluginFolderTest::TearDown();
}

void PlayerFilesTest::UseGame(const GameOptions& options, const Rows& rows, int level)
{
    // Clears the whole block so that nothing of a previous game stays.
    std::memset(At(0), 0, kMemorySize);
    auto* record = reinterpret_cast<GameData*>(At(0));
    record->magic = kGameDataMagic;
    record->version = options.version;
    std::strcpy(At(kStrings), "Test");
    std::strcpy(At(kStrings + 16), "zz");
    record->title.address = memory + kStrings;
    record->filePrefix.address = memory + kStrings + 16;
    record->levelCount = options.levelCount;
    record->scoreFactor = options.scoreFactor;
    record->thresholdText = options.thresholdText;
    record->scoreThreshold = options.scoreThreshold;
    auto* records = reinterpret_cast<uint16_t*>(At(kRecords));
    for (int i = 0; i < options.levelCount; ++i)
        records[i] = options.recordMoves;
    record->recordMoves.address = memory + kRecords;
    int width = 0;
    int height = 0;
    PutLevel(rows, &width, &height);
    auto* levels = reinterpret_cast<GameLevel*>(At(kLevels));
    // Every level points at the same name, map and pieces, so each level decodes to the same
    // board.
    for (int i = 0; i < options.levelCount; ++i) {
        levels[i].name.address = memory + kStrings;
        levels[i].width = uint8_t(width);
        levels[i].height = uint8_t(height);
        levels[i].map.address = memory + kMap;
        levels[i].pieces.address = memory + kPieces;
    }
    record->levels.address = memory + kLevels;
    gameData = record;
    levelTable = levels;
    levelGame = record;
    // The score header and counters start empty, so the next file open decides what is loaded.
    std::memset(&scoreHeader, 0, sizeof scoreHeader);
    totalScore = 0;
    solvedCount = 0;
    SetPlayer("alice");
    EnterLevel(level);
    // Cleared after EnterLevel so that only the test's own actions are recorded.
    filesSeen.messages.clear();
    filesSeen.sounds.clear();
    filesSeen.drawings.clear();
    filesSeen.prompts.clear();
    std::fill(std::begin(filesSeen.buttons), std::end(filesSeen.buttons), -1);
}

void PlayerFilesTest::EnterLevel(int level)
{
    // Stored in 8 bits, so level numbers above 255 wrap.
    levelIndex = uint8_t(level);
    SizeBoard(levelTable[level].width, levelTable[level].height);
    DecodeLevel(&levelTable[level], 1);
    // Zero means nothing to redo and leaves the level as entered.
    moveEnd = 0;
}

void PlayerFilesTest::UsePluginThresholdText(const char* text)
{
    std::strcpy(At(kThresholdString), text);
    // Replaces the option's text number with the string's address.
    gameData->thresholdText = memory + kThresholdString;
}

void PlayerFilesTest::SetPlayer(const char* name)
{
    // A name longer than the buffer is cut to fit.
    std::snprintf(playerName, sizeof playerName, "%s", name);
    playerNumber = ParsePlayerNumber(playerName);
}

bool PlayerFilesTest::Step(uint8_t piece, int direction, int count)
{
    selectedPiece = piece;
    for (int i = 0; i < count; ++i) {
        // Stops at the first refused step and returns false, keeping the steps already made in the
        // list.
        if (!StepSelectedPiece(direction, Interactive))
            return false;
        // Drops the redo part after each step, as a drag would.
        moveEnd = movePosition;
    }
    return true;
}

bool PlayerFilesTest::Click(int x, int y)
{
    if (!RemoveBarrierAt(x, y, Interactive))
        return false;
    moveEnd = movePosition;
    return true;
}

void PlayerFilesTest::PlayLongSolution()
{
    ASSERT_TRUE(Step(0x31, DirRight, 2));
    ASSERT_TRUE(Step(0xD2, DirRight));
    ASSERT_TRUE(Click(5, 3));
    ASSERT_TRUE(Step(0x21, DirRight, 9));
    ASSERT_TRUE(levelSolved);
    ASSERT_EQ(moveCount, 3);
    ASSERT_EQ(stepCount, 12);
    // Forgets the steps' sounds so that tests see only those of the later save.
    filesSeen.sounds.clear();
}

void PlayerFilesTest::PlayShortSolution()
{
    ASSERT_TRUE(Step(0x21, DirRight, 9));
    ASSERT_TRUE(levelSolved);
    filesSeen.sounds.clear();
}

Bytes PlayerFilesTest::Recorded()
{
    return Bytes(moveList, moveList + movePosition);
}

std::string PlayerFilesTest::PiecePositions()
{
    std::string text;
    for (int y = 0; y < boardHeight; ++y) {
        for (int x = 0; x < boardWidth; ++x) {
            char cell[4];
            // "%02X " takes three characters plus the terminator, filling the 4-byte cell.
            std::snprintf(cell, sizeof cell, "%02X ", pieceLayer[x + y * boardWidth]);
            text += cell;
        }
        text += '\n';
    }
    return text;
}

void PlayerFilesTest::WriteFile(const std::string& name, const Bytes& bytes)
{
    // The truncating open replaces the whole file.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes PlayerFilesTest::ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    // A missing file gives an empty byte list.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PlayerFilesTest::Exists(const std::string& name)
{
    return std::filesystem::exists(name);
}

static void PutLittle(Bytes& bytes, size_t at, uint32_t value, int size)
{
    // Least significant byte first: 0x244 written with size 4 gives 44 02 00 00. `bytes` must
    // already reach at + size.
    for (int i = 0; i < size; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

static uint32_t GetLittle(const Bytes& bytes, size_t at, int size)
{
    uint32_t value = 0;
    // Reads from the highest byte down: 44 02 gives 0x0244.
    for (int i = size; i-- > 0;)
        value = value << 8 | bytes[at + size_t(i)];
    return value;
}

RecordFields ReadScoreRecord(const Bytes& file, int level)
{
    // Records follow the 4-byte magic at 12 bytes each: level 2 starts at 28.
    size_t at = 4 + 12 * size_t(level);
    return {uint16_t(GetLittle(file, at, 2)), uint16_t(GetLittle(file, at + 2, 2)),
            GetLittle(file, at + 4, 4), GetLittle(file, at + 8, 4)};
}

void PutScoreRecord(Bytes& file, int level, const RecordFields& record)
{
    size_t at = 4 + 12 * size_t(level);
    PutLittle(file, at, record.moves, 2);
    PutLittle(file, at + 2, record.steps, 2);
    PutLittle(file, at + 4, record.offset, 4);
    PutLittle(file, at + 8, record.length, 4);
}

Bytes BuildIndexedFile(const std::vector<StoredSolution>& solutions)
{
    Bytes file(580, 0);
    PutLittle(file, 0, kScoreFileMagic, 4);
    for (const StoredSolution& s : solutions) {
        // An empty list is recorded with offset 0 and length 0. Other lists follow the header in
        // argument order, not level order.
        uint32_t offset = s.list.empty() ? 0 : uint32_t(file.size());
        PutScoreRecord(file, s.level, {s.moves, s.steps, offset, uint32_t(s.list.size())});
        file.insert(file.end(), s.list.begin(), s.list.end());
    }
    return file;
}

Bytes LongSolutionInternal()
{
    // 19 bytes; the short list below is 11.
    return {0x31, 1, 1, 0xD2, 1, 0xFD, 5, 3, 0x21, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0xFE};
}

Bytes LongSolutionLegacy()
{
    return {0x31 + 53, 2, 2, 0xFF, 0xD2, 2, 0xFD, 6, 4, 0x21, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0xFE};
}

Bytes ShortSolutionInternal()
{
    return {0x21, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0xFE};
}

Bytes ShortSolutionLegacy()
{
    return {0x21 + 53, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0xFE};
}
