/*
 * Saves and restores a player's board for one level. FormatSavedBoardName builds the file name
 * from the game's file prefix, the player name and the 1-based level, and OpenSavedBoardFile
 * opens, creates, deletes or tests the file with that name. SaveBoard encodes the moves up to
 * movePosition in the earlier byte form and replaces the file whole. LoadBoard decodes the level
 * afresh, reads the file into memory, performs it as a legacy move list and redraws. A save
 * enables LOAD BOARD, and a failed load disables it.
 */
#include "games/saved_board.h"

#include <cstdio>
#include <cstdlib>

#include "engine/decode.h"
#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/move_list_layouts.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/players.h"
#include "games/shell_hooks.h"
#include "games/score_file.h"
#include "platform/files/files.h"
#include "texts/texts.h"

namespace {

// A name that does not fit in this is refused by FormatSavedBoardName, not cut short.
constexpr size_t kSavedBoardNameSize = 64;

// A saved board beyond this holds no list the engine could have recorded; it is not read.
constexpr size_t kMaxSavedBoardSize = size_t{16} << 20;

int32_t LegacyFillSize()
{
    // A one-level game pads a legacy save to the single 32000-byte block, and any other game to
    // one 2000-byte block.
    return gameData->levelCount == 1 ? kLegacyOneBlockSize : kLegacyBlockSize;
}

void ReportLoadFailure()
{
    ShowError(edition->messages.savedBoardLoadError);
    UpSetButtonState(ButtonLoadBoard, ButtonDisabled);
}

void ShowLoadedBoard()
{
    // Dropping everything past the reached position leaves nothing to redo after a load.
    moveEnd = movePosition;
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
    UpInvalidateBoardArea();
}

}  // namespace

bool FormatSavedBoardName(int level, char* name, size_t size)
{
    // "%2i" pads with a space, so level 0 gives ".t 1" and level 9 gives ".t10".
    int length = std::snprintf(name, size, "%s%s.t%2i", gameData->filePrefix.get(), playerName,
                               level + 1);
    // snprintf returns the length it wanted, so a length of `size` or more means the name was cut,
    // and a negative one means it failed.
    return length > 0 && size_t(length) < size;
}

int OpenSavedBoardFile(int level, int mode, FileHandle** file)
{
    char name[kSavedBoardNameSize];
    if (!FormatSavedBoardName(level, name, sizeof name))
        return 0;
    switch (mode) {
    case SavedBoardRead:
    case SavedBoardCreate: {
        FileHandle* opened =
            mode == SavedBoardRead
                ? FileOpen(name, FileAccessRead, FileOpenExisting, FileShareRead)
                : FileOpen(name, FileAccessWrite, FileCreateAlways, FileShareNone);
        // Without a place for the handle, the file is closed at once, so Read only tests that it
        // opens and Create leaves an empty file.
        if (file)
            *file = opened;
        else
            FileClose(opened);
        return opened ? 1 : 0;
    }
    case SavedBoardDelete:
        return FileDelete(name) ? 1 : 0;
    default:
        // Covers SavedBoardExists and any value outside the listed modes.
        return FileExists(name) ? 1 : 0;
    }
}

void SaveBoard()
{
    EnsurePlayerName();
    char name[kSavedBoardNameSize];
    if (!FormatSavedBoardName(levelIndex, name, sizeof name)) {
        ShowError(edition->messages.savedBoardSaveError);
        return;
    }
    // A negative position stores no moves.
    size_t size = size_t(movePosition > 0 ? movePosition : 0);
    if (legacyMode && size < size_t(LegacyFillSize()))
        size = size_t(LegacyFillSize());
    uint8_t* buffer = static_cast<uint8_t*>(ReallocOrQuit(nullptr, size + 1));
    size += size_t(EncodeMoveListLegacy(buffer, size + 1));
    bool saved = FileReplace(name, buffer, size);
    std::free(buffer);
    if (!saved) {
        ShowError(edition->messages.savedBoardSaveError);
        return;
    }
    UpSetButtonState(ButtonLoadBoard, ButtonEnabled);
}

void LoadBoard()
{
    // A step suspended in its slides owns the board until it returns.
    if (IsEngineWaiting())
        return;
    FileHandle* file = nullptr;
    if (!OpenSavedBoardFile(levelIndex, SavedBoardRead, &file)) {
        ReportLoadFailure();
        return;
    }
    // The level is reset before reading, so the failed-read path below still shows a fresh level.
    DecodeLevel(&levelTable[levelIndex], 1);
    size_t size = 0;
    // Files over 16 MiB are refused here and treated like unreadable ones.
    uint8_t* data = ReadOpenFile(file, kMaxSavedBoardSize, &size);
    FileClose(file);
    if (!data) {
        ReportLoadFailure();
        ShowLoadedBoard();
        return;
    }
    ApplyMoveList(data, size, edition->messages.sourceSavedBoard, Legacy, 0);
    std::free(data);
    ShowLoadedBoard();
}
