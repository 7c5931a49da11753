/*
 * Makes a level current and runs the level-step buttons. SelectLevel sets the board dimensions and
 * cell size, resets the panel buttons, decodes the level, and loads a stored best when the score
 * header has one. The step actions wrap through GetLevelCount, which caps the game's count at
 * kScoreSlots so that every level has a score slot.
 */
#include "shell/level_select.h"

#include <initializer_list>

#include "engine/board.h"
#include "engine/decode.h"
#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "plugin/game_data.h"
#include "games/game_load.h"
#include "games/saved_board.h"
#include "games/score_header.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "shell/replay_panel.h"
#include "shell/screens.h"

namespace {

bool HasStoredBest(int index)
{
    // A stored best is a nonzero move count in the level's score slot.
    return index >= 0 && index < kScoreSlots && scoreHeader.levelScores[index].moves != 0;
}

int EnabledWhen(bool condition)
{
    return condition ? Enabled : Disabled;
}

void SetLevelButtons(int index)
{
    // Every button from BtnResetBoard to BtnReplayCurrent is disabled first; only REPLAY BEST and
    // LOAD BOARD are then enabled, each on its own condition.
    for (int button = BtnResetBoard; button <= BtnReplayCurrent; ++button)
        SetButtonState(button, Disabled);
    SetButtonState(BtnReplayBest, EnabledWhen(HasStoredBest(index)));
    SetButtonState(BtnLoadBoard, EnabledWhen(OpenSavedBoardFile(index, SavedBoardExists) != 0));
}

// The level `delta` levels away from the current one, wrapping in both directions.
void StepLevel(int delta)
{
    const int count = GetLevelCount();
    if (count == 0) return;
    // The second modulo makes negative steps wrap. Example: index 3, delta −10, 48 levels gives
    // (−7 % 48 + 48) % 48 = 41.
    SelectLevel(((levelIndex + delta) % count + count) % count);
}

}  // namespace

int GetLevelCount()
{
    if (!gameData || gameData->levelCount < 0) return 0;
    return gameData->levelCount < kScoreSlots ? gameData->levelCount : kScoreSlots;
}

void SelectLevel(int index)
{
    // All checks come before any state changes, so a refused call leaves the current level exactly
    // as it was.
    if (IsEngineWaiting() || !levelTable || index < 0 || index >= GetLevelCount()) return;
    const GameLevel& level = levelTable[index];
    levelIndex = uint8_t(index);
    boardWidth = level.width;
    boardHeight = level.height;
    // A cell count of 0 tells the teleporter check that a level is being set up.
    cellCount = 0;
    ComputeCellSize();
    SizeBoard(level.width, level.height);
    screen = ScreenMain;
    moveEnd = 0;
    SetLevelButtons(index);
    DecodeLevel(&level, 1);
    // Runs after DecodeLevel, so the best solution is loaded onto the freshly decoded board.
    if (HasStoredBest(index)) {
        ReplayBestSolution();
        QuitReplay();
    }
    DrawLevelTitle();
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
}

void StepLevelBack10() { StepLevel(-10); }
void StepLevelBack1() { StepLevel(-1); }
void StepLevelForward1() { StepLevel(1); }
void StepLevelForward10() { StepLevel(10); }

void ResetBoard()
{
    // levelIndex is unsigned, so only the upper bound needs checking.
    if (IsEngineWaiting() || !levelTable || levelIndex >= GetLevelCount()) return;
    DecodeLevel(&levelTable[levelIndex], 0);
    for (int button : {BtnResetBoard, BtnSaveBoard, BtnUndoStep, BtnUndoMove})
        SetButtonState(button, Disabled);
    UpRedrawBoardArea(0);
    UpDrawMoveStatus();
}
