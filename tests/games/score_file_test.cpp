// Score files: the indexed layout the program creates and the earlier edition's two fixed
// layouts, read and updated in their own layout; damaged files; the milestone message.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/level_state.h"
#include "engine/move_list.h"
#include "games/best_solution.h"
#include "games/milestone.h"
#include "games/score_file.h"
#include "platform/files/files.h"
#include "tests/games/score_game_fixture.h"

namespace {

using ScoreFileTest = PlayerFilesTest;

// The name the tests expect for the score file: the game's file prefix "zz" that UseGame sets,
// then the player "alice" that it selects.
const char* const kFile = "zzalice.tlm";

// The caller keeps offset + length within `file`; the iterators are not checked, so a damaged
// record must not be passed through here.
Bytes Slice(const Bytes& file, uint32_t offset, uint32_t length)
{
    return Bytes(file.begin() + offset, file.begin() + offset + length);
}

// Reads the level's header record and returns the bytes it points at, so the record must point
// inside the file.
Bytes StoredList(const Bytes& file, int level)
{
    RecordFields record = ReadScoreRecord(file, level);
    return Slice(file, record.offset, record.length);
}

// A 48-level file of the earlier layout with the legacy lists of `blocks` (level, list) and the
// big-endian counts of `counts` (level, moves).
Bytes BuildLegacyFile(const std::vector<std::pair<int, Bytes>>& blocks,
                      const std::vector<std::pair<int, uint16_t>>& counts, size_t size = 96096)
{
    // Each of the 48 levels owns a 2000-byte list block at 2000 * level, and the 96 bytes at 96000
    // hold one 2-byte count per level: 48 * 2000 + 48 * 2 = 96096, the default size.
    Bytes file(size, 0);
    for (const auto& [level, list] : blocks)
        std::copy(list.begin(), list.end(), file.begin() + 2000 * level);
    for (const auto& [level, moves] : counts) {
        // Big-endian, high byte first: a count of 3 for level 3 gives 00 03 at 96006 and 96007.
        file[96000 + 2 * level] = uint8_t(moves >> 8);
        file[96000 + 2 * level + 1] = uint8_t(moves);
    }
    return file;
}

// Loads the file again and performs the level's stored solution on the level afresh.
int ReplayStored(int level)
{
    PlayerFilesTest::EnterLevel(level);
    // A result of 1 is what every test expects when the stored list replays to a solved level.
    return LoadBestSolution(0);
}

TEST_F(ScoreFileTest, FirstSolveCreatesAnIndexedFileWithTheListEndingInTheSolvedMark)
{
    PlayLongSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    Bytes file = ReadFile(kFile);
    // The header is four magic bytes plus one 12-byte record (moves, steps, offset, length) for
    // each of the 48 levels, 4 + 576 = 580 bytes, so the single list starts at 580 and the file is
    // 580 + 19 bytes.
    ASSERT_EQ(file.size(), 580 + LongSolutionInternal().size());
    EXPECT_EQ(Slice(file, 0, 4), (Bytes{0xFF, 'T', 'L', 'M'}));
    RecordFields record = ReadScoreRecord(file, 0);
    EXPECT_EQ(record.moves, 3);
    EXPECT_EQ(record.steps, 12);
    EXPECT_EQ(record.offset, 580u);
    EXPECT_EQ(StoredList(file, 0), LongSolutionInternal());
    EXPECT_EQ(solvedCount, 1);
    EXPECT_EQ(totalScore, 997);
    EXPECT_EQ(filesSeen.buttons[11], 0);  // REPLAY BEST
    // The sound is chosen from the move count against the level's record of 2 moves that
    // GameOptions gives every level.
    EXPECT_EQ(filesSeen.sounds, (std::vector<std::string>{"zovaz12.wav"}));  // 3 moves, record 2

    EXPECT_EQ(ReplayStored(0), 1);
    EXPECT_EQ(Recorded(), LongSolutionInternal());
    EXPECT_TRUE(filesSeen.messages.empty());
}

TEST_F(ScoreFileTest, BetterSolutionMovesLaterListsDownAndGoesLast)
{
    // Stored out of level order: level 5, then 3, then 1.
    Bytes fiveList = LongSolutionInternal();
    Bytes threeList = LongSolutionInternal();
    Bytes oneList = ShortSolutionInternal();
    // Levels are 0-based, so 4, 2 and 0 are levels 5, 3 and 1. Lists follow the header in argument
    // order: 19 bytes at 580, 19 at 599 and 11 at 618.
    WriteFile(kFile, BuildIndexedFile({{4, 3, 12, fiveList}, {2, 3, 12, threeList},
                                       {0, 1, 9, oneList}}));
    EnterLevel(2);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);

    Bytes file = ReadFile(kFile);
    // Level 2's old list at 599 is cut out, level 0's 11 bytes move up from 618 to 599, and the
    // new 11-byte list goes last at 610, for 621 bytes in all.
    EXPECT_EQ(ReadScoreRecord(file, 4).offset, 580u);
    EXPECT_EQ(ReadScoreRecord(file, 0).offset, 580u + fiveList.size());
    EXPECT_EQ(ReadScoreRecord(file, 2).offset, 580u + fiveList.size() + oneList.size());
    EXPECT_EQ(file.size(), 580u + fiveList.size() + oneList.size() + ShortSolutionInternal().size());
    EXPECT_EQ(StoredList(file, 4), fiveList);
    EXPECT_EQ(StoredList(file, 0), oneList);
    EXPECT_EQ(StoredList(file, 2), ShortSolutionInternal());
    EXPECT_EQ(ReadScoreRecord(file, 2).moves, 1);
    // Improving an already solved level adds nothing: the three stored levels stay three.
    EXPECT_EQ(solvedCount, 3);

    EXPECT_EQ(ReplayStored(4), 1);
    EXPECT_EQ(Recorded(), fiveList);
    EXPECT_EQ(ReplayStored(2), 1);
    EXPECT_EQ(Recorded(), ShortSolutionInternal());
}

TEST_F(ScoreFileTest, ListsOfAForeignFileWithGapsSurviveAStore)
{
    // Level 2's list lies after a gap of stray bytes: moving the later lists down by the old
    // list's length alone would cut into it.
    Bytes file = BuildIndexedFile({{0, 3, 12, LongSolutionInternal()}});
    // Level 0's list fills 580 to 598, so these five stray bytes lie at 599 to 603.
    file.insert(file.end(), {7, 7, 7, 7, 7});
    uint32_t offset = uint32_t(file.size());
    Bytes two = ShortSolutionInternal();
    file.insert(file.end(), two.begin(), two.end());
    // Level 1's record points past the gap at offset 604 (580 + 19 + 5).
    PutScoreRecord(file, 1, {1, 9, offset, uint32_t(two.size())});
    WriteFile(kFile, file);

    EnterLevel(0);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    file = ReadFile(kFile);
    EXPECT_EQ(StoredList(file, 1), two);
    EXPECT_EQ(StoredList(file, 0), ShortSolutionInternal());
    EXPECT_EQ(ReplayStored(1), 1);
}

TEST_F(ScoreFileTest, StoringWritesANewFileInsteadOfIntoTheOldOne)
{
    // A reader of the old file keeps reading the old content whole: the new content went to
    // another file that took the old one's name, so a crash in between leaves one or the other.
    Bytes old = BuildIndexedFile({{1, 3, 12, LongSolutionInternal()}, {2, 1, 9, ShortSolutionInternal()}});
    WriteFile(kFile, old);
    // Opened before the store and read only after it. Equality with `old` shows that this stream
    // still sees the replaced content.
    std::ifstream reader(kFile, std::ios::binary);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    Bytes seen((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, old);
    // The current level is 0 from SetUp, so the 11-byte short list is added to the file.
    EXPECT_EQ(ReadFile(kFile).size(), old.size() + ShortSolutionInternal().size());
}

TEST_F(ScoreFileTest, ClearingARecordWithoutAListKeepsTheOtherLists)
{
    Bytes file = BuildIndexedFile({{0, 3, 12, LongSolutionInternal()},
                                   {1, 1, 9, ShortSolutionInternal()}});
    PutScoreRecord(file, 2, {4, 20, 0, 0});  // moves but no stored list
    WriteFile(kFile, file);
    EnterLevel(2);
    // Opening and closing the file for reading loads its header into scoreHeader, which the clear
    // then works from.
    FileClose(OpenScoreFile(ScoreFileRead));
    ClearBestSolution();

    Bytes after = ReadFile(kFile);
    // Level 2 had no list bytes, so clearing it frees nothing and the size stays the same.
    ASSERT_EQ(after.size(), file.size());
    EXPECT_EQ(StoredList(after, 0), LongSolutionInternal());
    EXPECT_EQ(StoredList(after, 1), ShortSolutionInternal());
    EXPECT_EQ(ReadScoreRecord(after, 2).moves, 0);
    EXPECT_EQ(solvedCount, 2);
}

TEST_F(ScoreFileTest, ClearingCutsTheListOutAndDeletesTheFileWithTheLastSolution)
{
    WriteFile(kFile, BuildIndexedFile({{0, 3, 12, LongSolutionInternal()},
                                       {5, 1, 9, ShortSolutionInternal()}}));
    EnterLevel(0);
    FileClose(OpenScoreFile(ScoreFileRead));
    AskClearBestSolution();
    // The prompt numbers levels from 1, so index 0 shows as "level 1". The suffix is the prompt's
    // size and top as RecordPrompt records them.
    ASSERT_EQ(filesSeen.prompts, (std::vector<std::string>{"Delete BEST SOLUTION\n\nfor level 1 from disk? @1,21"}));
    ClearBestSolution();
    Bytes file = ReadFile(kFile);
    // The 19-byte long list is cut out, leaving only level 5's 11 bytes after the header.
    EXPECT_EQ(file.size(), 580u + ShortSolutionInternal().size());
    EXPECT_EQ(StoredList(file, 5), ShortSolutionInternal());
    EXPECT_EQ(filesSeen.buttons[11], 1);
    EXPECT_EQ(filesSeen.buttons[47], 2);

    EnterLevel(5);
    FileClose(OpenScoreFile(ScoreFileRead));
    ClearBestSolution();
    // Clearing the last stored solution removes the file rather than leaving an empty header.
    EXPECT_FALSE(Exists(kFile));
}

TEST_F(ScoreFileTest, RecordsBeyondTheLevelCountKeepTheFile)
{
    UseGame({.levelCount = 10});
    WriteFile(kFile, BuildIndexedFile({{0, 1, 9, ShortSolutionInternal()},
                                       {20, 3, 12, LongSolutionInternal()}}));
    FileClose(OpenScoreFile(ScoreFileRead));
    EXPECT_EQ(solvedCount, 1);  // level 21 is carried along, not counted
    ClearBestSolution();
    // No counted level is still solved, yet level 20's record holds a list, so the file stays.
    ASSERT_TRUE(Exists(kFile));
    Bytes file = ReadFile(kFile);
    EXPECT_EQ(ReadScoreRecord(file, 20).moves, 3);
    EXPECT_EQ(StoredList(file, 20), LongSolutionInternal());
}

TEST_F(ScoreFileTest, DamagedFilesLoadAndClearingTheLevelRepairsThem)
{
    struct Case {
        const char* what;
        uint32_t offset, length;  // 0: as written
        size_t cut;               // bytes removed from the end
    } cases[] = {
        {"list cut short", 0, 0, 5},
        {"offset past the end", 100000, 0, 0},
        {"length past the end", 0, 0xFFFFFFF0u, 0},
        {"offset inside the header", 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 1's list is the last in the file.
        Bytes file = BuildIndexedFile({{1, 1, 9, ShortSolutionInternal()},
                                       {0, 3, 12, LongSolutionInternal()}});
        // The damaged record is level 0's, and its list was written second, at 591 after level 1's
        // 11 bytes. Cutting 5 bytes from the end therefore shortens that list. The "length past
        // the end" case also wraps in 32 bits: 591 + 0xFFFFFFF0 gives 575.
        RecordFields record = ReadScoreRecord(file, 0);
        // A zero in the case leaves the written field unchanged.
        record.offset = c.offset ? c.offset : record.offset;
        record.length = c.length ? c.length : record.length;
        PutScoreRecord(file, 0, record);
        file.resize(file.size() - c.cut);
        WriteFile(kFile, file);
        // Resets the header and counters and enters level 0 again, so the load reads the damaged
        // file from disk.
        UseGame({});
        EXPECT_EQ(LoadBestSolution(0), 0);
        EXPECT_EQ(filesSeen.messages, (std::vector<std::string>{"Error reading solution from scorefile"}));
        EXPECT_EQ(movePosition, 0);
        ClearBestSolution();
        Bytes repaired = ReadFile(kFile);
        EXPECT_EQ(ReadScoreRecord(repaired, 0).moves, 0);
        EXPECT_EQ(ReadScoreRecord(repaired, 0).offset, 0u);
        EXPECT_EQ(ReadScoreRecord(repaired, 0).length, 0u);
        // Only level 0's list region goes, and level 1's 11 bytes stay directly after the header.
        EXPECT_EQ(repaired.size(), 580u + ShortSolutionInternal().size());
        EXPECT_EQ(ReplayStored(1), 1);
    }
}

TEST_F(ScoreFileTest, FilesWithNeitherLayoutAreRefusedAndKept)
{
    struct Case {
        const char* what;
        int levelCount;
        size_t size;
    } cases[] = {
        {"shorter than a header", 48, 579},
        {"48 levels, one byte short", 48, 96095},
        {"one level, one byte short", 1, 32003},
        {"a level count without a legacy layout", 10, 96096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseGame({.levelCount = c.levelCount});
        // The bytes 0x11 do not form the indexed magic, and each size misses the legacy sizes.
        // These are 96096 for 48 levels and 32004 for one level (a 32000-byte list, then 2-byte
        // moves and steps). A header needs at least 580 bytes.
        Bytes file(c.size, 0x11);
        WriteFile(kFile, file);
        EXPECT_EQ(OpenScoreFile(ScoreFileRead), nullptr);
        PlayShortSolution();
        EXPECT_EQ(SaveBestSolution(), 0);
        // A refused file is left byte for byte as it was.
        EXPECT_EQ(ReadFile(kFile), file);
        ClearBestSolution();
        EXPECT_EQ(filesSeen.messages.back(), "Error writing to score file");
    }
}

TEST_F(ScoreFileTest, LegacyFileOf48LevelsIsReadAndUpdatedInItsOwnLayout)
{
    Bytes level7(30, 0);  // steps but no solved mark: unsolved whatever its count says
    level7[0] = 0x31 + 53;
    level7[1] = 2;
    level7[2] = 2;
    Bytes file = BuildLegacyFile({{0, LongSolutionLegacy()}, {3, ShortSolutionLegacy()}, {6, level7}},
                                 {{0, 3}, {3, 1}, {6, 5}, {9, 4}}, 96100);
    WriteFile(kFile, file);
    FileHandle* opened = OpenScoreFile(ScoreFileRead);
    ASSERT_NE(opened, nullptr);
    FileClose(opened);
    // A zero magic in the loaded header marks a file read in the legacy layout.
    EXPECT_EQ(scoreHeader.magic, 0u);
    EXPECT_EQ(scoreHeader.levelScores[0].moves, 3);
    EXPECT_EQ(scoreHeader.levelScores[0].steps, 12);  // counted from the list
    EXPECT_EQ(scoreHeader.levelScores[3].steps, 9);
    EXPECT_EQ(scoreHeader.levelScores[6].moves, 0);
    EXPECT_EQ(scoreHeader.levelScores[9].moves, 0);  // a count without a list
    // Only levels 0 and 3 hold lists with the solved mark, and their scores give 997 + 999.
    EXPECT_EQ(solvedCount, 2);
    EXPECT_EQ(totalScore, 997 + 999);

    EXPECT_EQ(ReplayStored(0), 1);
    EXPECT_EQ(Recorded(), LongSolutionInternal());

    EnterLevel(0);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    Bytes after = ReadFile(kFile);
    ASSERT_EQ(after.size(), 96100u);
    Bytes expected = file;
    Bytes block = ShortSolutionLegacy();
    // A legacy update fills the whole 2000-byte block, so the bytes the longer old list left
    // behind become zeros.
    block.resize(2000, 0);
    std::copy(block.begin(), block.end(), expected.begin());
    // The new count of 1 is stored big-endian at level 0's slot.
    expected[96000] = 0;
    expected[96001] = 1;
    EXPECT_EQ(after, expected);

    EXPECT_EQ(ReplayStored(0), 1);
    EXPECT_EQ(Recorded(), ShortSolutionInternal());
    EXPECT_EQ(scoreHeader.levelScores[0].steps, 9);

    ClearBestSolution();
    after = ReadFile(kFile);
    ASSERT_EQ(after.size(), 96100u);
    EXPECT_EQ(Slice(after, 0, 2000), Bytes(2000, 0));
    EXPECT_EQ(Slice(after, 96000, 2), (Bytes{0, 0}));
    // Level 6's block at 6000 is untouched, and level 3 still holds a solution, so the file is
    // kept.
    EXPECT_EQ(Slice(after, 6000, 2000), Slice(file, 6000, 2000));
}

TEST_F(ScoreFileTest, LegacyFileOfOneLevelIsReadUpdatedAndDeletedWhenCleared)
{
    UseGame({.levelCount = 1});
    Bytes file(32004, 0);
    Bytes list = LongSolutionLegacy();
    std::copy(list.begin(), list.end(), file.begin());
    // These are the low bytes of the big-endian moves at 32000 and the big-endian steps at 32002.
    file[32001] = 3;
    file[32003] = 12;
    WriteFile(kFile, file);
    EXPECT_EQ(ReplayStored(0), 1);
    EXPECT_EQ(scoreHeader.levelScores[0].moves, 3);
    EXPECT_EQ(scoreHeader.levelScores[0].steps, 12);

    EnterLevel(0);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    Bytes after = ReadFile(kFile);
    ASSERT_EQ(after.size(), 32004u);
    Bytes expected(32004, 0);
    list = ShortSolutionLegacy();
    std::copy(list.begin(), list.end(), expected.begin());
    expected[32001] = 1;
    expected[32003] = 9;
    EXPECT_EQ(after, expected);

    ClearBestSolution();
    // With its single level cleared, a one-level legacy file is deleted.
    EXPECT_FALSE(Exists(kFile));
}

TEST_F(ScoreFileTest, AListTooLongForALegacyBlockKeepsTheOldSolution)
{
    UseGame({.levelCount = 1});
    Bytes file(32004, 0);
    file[32001] = 3;
    file[32003] = 12;
    WriteFile(kFile, file);
    // 31999 step bytes, then a piece above 199 that needs the escape: 32001 encoded bytes.
    movePosition = 0;
    for (int i = 0; i < 32001; ++i) {
        // Called before each write so that the move list grows to hold 32001 entries.
        EnsureMoveListRoom();
        moveList[movePosition++] = i == 0 ? 0xD2 : 1;
    }
    moveCount = 2;
    stepCount = 32000;
    // The save still reports 1, but the message explains that nothing was written.
    EXPECT_EQ(SaveBestSolution(), 1);
    EXPECT_EQ(filesSeen.messages, (std::vector<std::string>{
                                 "You exceeded the 32000 byte limit\nfrom DOS tolms, I can't write your\n"
                                 "solution to the score file, but you\ncan save it with SAVE BOARD"}));
    // The file keeps the old 3-move solution byte for byte.
    EXPECT_EQ(ReadFile(kFile), file);
    EXPECT_EQ(scoreHeader.levelScores[0].moves, 2);  // until the file is loaded again
}

TEST_F(ScoreFileTest, CrossingTheThresholdShowsTheMilestoneInsteadOfTheSound)
{
    UseGame({.thresholdText = 59, .scoreThreshold = 1500});  // "...%s...%s..." prefix, player
    WriteFile(kFile, BuildIndexedFile({{1, 3, 12, LongSolutionInternal()}}));
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    // The stored level 1 took 3 moves and level 0 is solved in 1, the pair the legacy test totals
    // as 997 + 999. That passes the threshold of 1500, so buttons 48 and 49 are set to 0 while the
    // milestone shows.
    EXPECT_EQ(filesSeen.buttons[48], 0);
    EXPECT_EQ(filesSeen.buttons[49], 0);
    EXPECT_EQ(filesSeen.sounds, (std::vector<std::string>{"zovaz13.wav"}));
    ASSERT_EQ(filesSeen.drawings.size(), 1u);
    // The milestone text is drawn centred at (251, 196) and names the file prefix and the player.
    EXPECT_EQ(filesSeen.drawings[0].rfind("centred 251 196 ", 0), 0u) << filesSeen.drawings[0];
    EXPECT_NE(filesSeen.drawings[0].find("zz"), std::string::npos);
    EXPECT_NE(filesSeen.drawings[0].find("alice"), std::string::npos);

    // Already above the threshold: a better solution only sounds.
    filesSeen.sounds.clear();
    // Set back to -1 so that the check below can see whether the milestone is shown again.
    filesSeen.buttons[48] = -1;
    EnterLevel(1);
    PlayShortSolution();
    ASSERT_EQ(SaveBestSolution(), 1);
    EXPECT_EQ(filesSeen.buttons[48], -1);
    EXPECT_EQ(filesSeen.sounds, (std::vector<std::string>{"zovaz13.wav"}));  // at the record, total rose

    CloseMilestoneMessage();
    // Closing the milestone message sets both buttons to 2.
    EXPECT_EQ(filesSeen.buttons[48], 2);
    EXPECT_EQ(filesSeen.buttons[49], 2);
}

TEST_F(ScoreFileTest, APluginThresholdTextNamesOnlyThePlayer)
{
    // Only the first %s takes the player and %% gives one percent sign. Other conversions stay as
    // text, and a second %s prints nothing.
    UsePluginThresholdText("Well done %s! 100%% %i %n %s");
    char text[kMilestoneTextSize];
    FormatMilestoneText(text, sizeof text);
    EXPECT_STREQ(text, "Well done alice! 100% %i %n ");
}

}  // namespace
