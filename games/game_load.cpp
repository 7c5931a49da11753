/*
 * Loads a game plug-in as the current game. The library is loaded and its record checked first;
 * only then is the old lock closed, the new file opened for reading and the old game unloaded.
 * Next gameModule, gameData, levelTable, levelGame and currentGame are pointed at the new record
 * and the fixups are applied. The grid size, level buttons, settings, window title and perfect
 * score then follow from the record before the title screen is shown. Unloading works in the
 * reverse order: fixups undone, records saved, library released, then the globals cleared.
 */
#include "games/game_load.h"

#include <cstring>

#include "engine/error_box.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/plugin_check.h"
#include "games/record_fixups.h"
#include "games/records.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "games/shell_hooks.h"
#include "games/stats_file.h"
#include "platform/files/files.h"
#include "platform/loader/library.h"
#include "platform/window/window.h"
#include "texts/texts.h"

LibModule* gameModule;
GameData* gameData;
GameLevel* levelTable;
FileHandle* gameFileLock;
int32_t gridSize;
int32_t perfectScore;

namespace {

// The title that makes a game the teleporter game, compared ignoring letter case.
constexpr const char* teleporterGameTitle = "Ridav AZ";
constexpr int kTeleporterAllSolvedY = 32;  // design y of the all-solved button beside it
// Design y of the all-solved button in every other game.
constexpr int kAllSolvedY = 2;

// Closes the current game, whose file lock is closed: the record as the plug-in gave it, edited
// record move counts written back, the library released.
void UnloadCurrentGame()
{
    // Without a loaded game there is nothing to unload.
    if (gameModule == nullptr) return;
    UndoRecordFixups();
    SaveRecordsAndUnloadGame();
    // The globals are cleared so that no pointer into the released library remains.
    gameData = nullptr;
    levelTable = nullptr;
    levelGame = nullptr;
}

void MakeCurrent(GameItem* item, LibModule* module, GameData* record)
{
    gameModule = module;
    gameData = record;
    levelTable = record->levels.get();
    levelGame = record;
    currentGame = item;
    levelSolved = 0;
    // The score header is zeroed so that nothing from the previous game's scores carries over.
    std::memset(&scoreHeader, 0, sizeof scoreHeader);
}

void ShowLevelButtons(int32_t levelCount)
{
    // More than ten levels show the ten-step buttons, and more than one level shows the
    // single-step and level buttons; a game of 8 levels hides the former and shows the latter.
    int tens = levelCount > 10 ? ButtonEnabled : ButtonHidden;
    int ones = levelCount > 1 ? ButtonEnabled : ButtonHidden;
    UpSetButtonState(ButtonLevelBack10, tens);
    UpSetButtonState(ButtonLevelForward10, tens);
    UpSetButtonState(ButtonLevelBack1, ones);
    UpSetButtonState(ButtonLevel, ones);
    UpSetButtonState(ButtonLevelForward1, ones);
}

}  // namespace

int32_t GridSizeForLevelCount(int32_t levelCount)
{
    // A game of 12 levels gets a 4 × 4 overview, and one of 17 or more gets 5 × 5.
    if (levelCount > 16) return 5;
    if (levelCount >= 10) return 4;
    if (levelCount >= 5) return 3;
    if (levelCount >= 2) return 2;
    return 0;
}

void LoadGame(GameItem* item)
{
    LibModule* module = LibLoad(item->fileName);
    if (module == nullptr) {
        ShowError(edition->messages.gameLoadFailed);
        return;
    }
    // A module equal to the current one means the game is already loaded, so the second load is
    // released and only the title screen is shown.
    if (module == gameModule) {
        LibRelease(module);
        ShowGameTitle();
        return;
    }
    GameData* record = GetValidGameData(module);
    // An invalid record leaves the current game untouched.
    if (record == nullptr) {
        LibRelease(module);
        ShowError(edition->messages.gameLoadFailed);
        return;
    }

    // From here on the old game is replaced: its lock is closed, the new file is locked for
    // reading and the old library is unloaded.
    FileClose(gameFileLock);
    gameFileLock = FileOpen(item->fileName, FileAccessRead, FileOpenExisting, FileShareRead);
    UnloadCurrentGame();
    MakeCurrent(item, module, record);
    ApplyRecordFixups(record);

    // A one-level game keeps the previous grid size and layout.
    if (record->levelCount > 1) {
        gridSize = GridSizeForLevelCount(record->levelCount);
        ShellComputeLevelGridLayout();
    }
    ShowLevelButtons(record->levelCount);
    ReadGameSettings(item->title, record->filePrefix.get());
    WinSetTitle(record->title.get());
    ComputePerfectScore();
    ShowGameTitle();
}

void SwitchGame(GameItem* item)
{
    SavePlayerSetting();
    SaveScoreboardSetting();
    WriteStatsFile();
    LoadGame(item);
}

void ShowGameTitle()
{
    ShellSetScreen(ScreenTitle);
    levelIndex = 0;
    for (int button = 5; button <= 16; ++button) UpSetButtonState(button, ButtonEnabled);
    for (int button = 17; button < ButtonTableSize; ++button)
        ShellStoreButtonState(button, ButtonHidden);
    ShellDrawTitleScreen();

    // The title match decides whether the teleporter button is shown and where the all-solved
    // button sits.
    bool teleporterGame = CompareTextsIgnoringCase(gameData->title.get(), teleporterGameTitle) == 0;
    ShellStoreButtonState(ButtonTeleporter, teleporterGame ? ButtonEnabled : ButtonHidden);
    ShellSetButtonDesignY(ButtonAllSolved, teleporterGame ? kTeleporterAllSolvedY : kAllSolvedY);
}

void ComputePerfectScore()
{
    perfectScore = 0;
    const uint16_t* records = gameData->recordMoves.get();
    // Each level's record count is added through AddLevelScore.
    for (int32_t i = 0; i < gameData->levelCount; ++i) AddLevelScore(&perfectScore, records[i]);
}

void CloseCurrentGame()
{
    FileClose(gameFileLock);
    // The handle is cleared so that no closed handle stays in the global.
    gameFileLock = nullptr;
    UnloadCurrentGame();
}
