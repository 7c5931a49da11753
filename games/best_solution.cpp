/*
 * Keeps the current level's best solution in the player's score file. SaveBestSolution updates the
 * level's record and the running total, writes the list with the indexed or the legacy writer,
 * then announces the result. ClearBestSolution takes the record back out and deletes the file once
 * no record holds a solution. LoadBestSolution reads the stored bytes and performs them through
 * ApplyMoveList. All of them work on the shared scoreHeader, whose magic chooses between per-level
 * offset and length records and fixed-size blocks.
 */
#include "games/best_solution.h"

#include <cstdio>
#include <cstdlib>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/sound.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/milestone.h"
#include "games/move_list_layouts.h"
#include "games/player_files_hooks.h"
#include "games/players.h"
#include "games/score_file.h"
#include "games/shell_hooks.h"
#include "platform/files/files.h"
#include "texts/texts.h"

namespace {

// The prompt keeps showing this text while it is up.
char clearPromptText[256];

bool IsIndexedFile()
{
    // Only the header's magic marks the indexed layout; any other value means fixed-size legacy
    // blocks.
    return scoreHeader.magic == kScoreFileMagic;
}

LevelScoreRecord& CurrentRecord()
{
    // This is a reference into the shared header, so a change made through it is seen by every
    // later caller; levelIndex must lie within levelScores.
    return scoreHeader.levelScores[levelIndex];
}

void AnnounceFirstSolve()
{
    PlayerFilesAnnounceTeleporterPart();
    // Counts the level as newly solved; when the count reaches the game's level count, the
    // all-solved button is enabled.
    ++solvedCount;
    if (solvedCount == gameData->levelCount)
        UpSetButtonState(ButtonAllSolved, ButtonEnabled);
}

void AnnounceBetterTotal(int32_t oldTotal)
{
    int32_t threshold = gameData->scoreThreshold;
    // Crossing the threshold with this save takes the place of the sound: with a threshold of
    // 1000, an old total of 990 and a new total of 1005, only the milestone message appears.
    if (oldTotal < threshold && totalScore >= threshold) {
        ShowMilestoneMessage();
        return;
    }
    const uint16_t* records = gameData->recordMoves.get();
    // The record sound needs both conditions: moves at or below the game's record count for the
    // level, and a total that actually rose. Otherwise the new-best sound plays.
    bool record = moveCount <= records[levelIndex] && totalScore > oldTotal;
    PlaySoundNumber(record ? SoundRecord : SoundNewBest);
}

// The stored list of the current level from the open file, in a new buffer (free()).
uint8_t* ReadStoredList(FileHandle* file, size_t* size)
{
    int64_t fileSize = FileSize(file);
    uint64_t offset = 0;
    uint64_t length = 0;
    if (IsIndexedFile()) {
        offset = CurrentRecord().offset;
        length = CurrentRecord().length;
    } else {
        // In a one-level game the single block of kLegacyOneBlockSize bytes sits at offset 0;
        // otherwise level i occupies kLegacyBlockSize bytes from i times that size, so level 3
        // starts at 3 * kLegacyBlockSize.
        offset = gameData->levelCount == 1 ? 0 : uint64_t(levelIndex) * kLegacyBlockSize;
        length = gameData->levelCount == 1 ? kLegacyOneBlockSize : kLegacyBlockSize;
    }
    // Rejects a failed size query and any range that runs past the end of the file.
    if (fileSize < 0 || offset + length > uint64_t(fileSize))
        return nullptr;
    // A non-empty indexed range may not start inside the header.
    if (IsIndexedFile() && length != 0 && offset < uint64_t(kScoreHeaderSize))
        return nullptr;
    // One byte beyond the length is requested, so an empty stored list never asks for zero bytes.
    uint8_t* data = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size_t(length) + 1));
    // A short seek or read frees the buffer and reports failure as null.
    if (FileSeek(file, int64_t(offset), FileSeekSet) != int64_t(offset) ||
        FileRead(file, data, size_t(length)) != int64_t(length)) {
        std::free(data);
        return nullptr;
    }
    *size = size_t(length);
    return data;
}

}  // namespace

int SaveBestSolution()
{
    EnsurePlayerName();
    FileHandle* file = OpenScoreFile(ScoreFileUpdate);
    if (!file)
        return 0;
    LevelScoreRecord& record = CurrentRecord();
    // A move count of zero marks a level that has no stored solution.
    bool first = record.moves == 0;
    int32_t oldTotal = totalScore;
    // The old record's moves leave the total before the new count is added, so each level is
    // counted once.
    if (!first)
        AddLevelScore(&totalScore, -int32_t(record.moves));
    AddLevelScore(&totalScore, moveCount);
    // Both counts are narrowed to the record's 16 bits.
    record.moves = uint16_t(moveCount);
    record.steps = uint16_t(stepCount);
    int written = IsIndexedFile() ? WriteIndexedSolution(file) : WriteLegacySolution(file);
    FileClose(file);
    // When the write fails, the record is marked empty again and nothing is announced.
    if (!written) {
        CurrentRecord().moves = 0;
        return 0;
    }
    if (first)
        AnnounceFirstSolve();
    AnnounceBetterTotal(oldTotal);
    UpSetButtonState(ButtonReplayBest, ButtonEnabled);
    return 1;
}

void AskClearBestSolution()
{
    // A level without a stored solution gets no prompt.
    if (CurrentRecord().moves == 0)
        return;
    const PromptTexts& texts = edition->prompts;
    char line[128];
    // The level number shown is one-based.
    std::snprintf(line, sizeof line, texts.forLevelFromDisk, int(levelIndex) + 1);
    std::snprintf(clearPromptText, sizeof clearPromptText, "%s\n\n%s", texts.deleteBestSolution,
                  line);
    // Passing this function as the re-show callback lets the prompt rebuild its text.
    ShellShowPrompt(clearPromptText, 1, 21, ClearBestSolution, AskClearBestSolution);
}

void ClearBestSolution()
{
    FileHandle* file = OpenScoreFile(ScoreFileUpdate);
    if (!file) {
        ShowError(edition->messages.scoreFileWriteError);
        return;
    }
    LevelScoreRecord& record = CurrentRecord();
    // Only a record that holds moves changes the total and the solved count; otherwise the file is
    // still opened and closed, and it may still be deleted.
    if (record.moves != 0) {
        AddLevelScore(&totalScore, -int32_t(record.moves));
        record.moves = 0;
        record.steps = 0;
        // An indexed file rewrites the emptied record; a one-level legacy file skips the block
        // clearing.
        if (IsIndexedFile())
            WriteIndexedSolution(file);
        else if (gameData->levelCount != 1)
            ClearLegacySolution(file);
        --solvedCount;
    }
    FileClose(file);
    // Records the game does not count may still hold solutions; the file goes only with the last.
    if (!AnyScoreRecordHeld())
        OpenScoreFile(ScoreFileDelete);
    // The all-solved button is hidden and REPLAY BEST is disabled whether or not a record changed.
    UpSetButtonState(ButtonAllSolved, ButtonHidden);
    UpSetButtonState(ButtonReplayBest, ButtonDisabled);
    UpDrawMoveStatus();
    UpRedrawBoardArea(0);
}

int LoadBestSolution(int quiet)
{
    // The position is reset before any failure return, so even a failed load leaves the replay at
    // position 0.
    movePosition = 0;
    const MessageTexts& messages = edition->messages;
    FileHandle* file = OpenScoreFile(ScoreFileRead);
    if (!file) {
        if (!quiet)
            ShowError(messages.scoreFileReadError);
        return 0;
    }
    size_t size = 0;
    uint8_t* data = ReadStoredList(file, &size);
    FileClose(file);
    if (!data) {
        if (!quiet)
            ShowError(messages.scoreFileReadError);
        return 0;
    }
    // The bytes are read in the layout that matches the kind of file.
    int layout = IsIndexedFile() ? Internal : Legacy;
    int solved = ApplyMoveList(data, size, messages.sourceBestSolution, layout, quiet);
    std::free(data);
    return solved;
}
