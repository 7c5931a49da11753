/*
 * Points the upward tables of the engine, the games side, the drawing and the player files at
 * shell routines and at small adapters that read the shell's globals at call time.
 * FillUpwardTables runs the four fills; after that, the lower code reaches window invalidation,
 * sound, settings, screens and teleporter updates only through these pointers.
 */
#include "shell/upward_tables.h"

#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/milestone.h"
#include "games/player.h"
#include "games/player_files_hooks.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "games/shell_hooks.h"
#include "platform/files/ticks.h"
#include "platform/window/sound.h"
#include "platform/window/window.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/startup.h"
#include "render/view_areas.h"
#include "shell/drag.h"
#include "shell/layout.h"
#include "shell/prompt.h"
#include "shell/replay_panel.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "shell/teleporter.h"

namespace {

void InvalidateWindow()
{
    WinInvalidate(nullptr);
}

void InvalidateRect(int left, int top, int right, int bottom)
{
    WinRect rect{left, top, right, bottom};
    WinInvalidate(&rect);
}

void InvalidateBoardArea()
{
    InvalidateRect(boardArea.left, boardArea.top, boardArea.right, boardArea.bottom);
}

int IsDragging()
{
    return dragging;
}

void PlayWave(const char* fileName)
{
    SoundPlayFile(fileName);
}

// Levels outside the score file's slots have no stored best.
void ReadStoredBest(int level, int32_t* moves, int32_t* steps)
{
    // A level of -1 or of kScoreSlots reads as 0 moves and 0 steps.
    bool inside = level >= 0 && level < kScoreSlots;
    *moves = inside ? scoreHeader.levelScores[level].moves : 0;
    *steps = inside ? scoreHeader.levelScores[level].steps : 0;
}

int GetSoundOn() { return soundOn; }
// replayDelay is converted to int for the table's int getter.
int GetReplayDelay() { return int(replayDelay); }
int GetNumberDisplay() { return numberDisplay; }
int GetScreen() { return screen; }

void FillEngineUpcalls()
{
    // The assignments below come after the drawing upcalls, so for any field both set, the value
    // given here is the one that stands.
    FillEngineDrawingUpcalls();
    upcalls.invalidateWindow = InvalidateWindow;
    upcalls.invalidateRect = InvalidateRect;
    upcalls.invalidateBoardArea = InvalidateBoardArea;
    upcalls.updateWindow = WinUpdateNow;
    upcalls.tickCount = TickCount;
    upcalls.isDragging = IsDragging;
    upcalls.endDrag = EndDrag;
    upcalls.playWave = PlayWave;
    upcalls.drawReplayCounter = DrawReplayCounter;
    upcalls.beginAutoReplayHold = BeginAutoReplayHold;
    upcalls.endAutoReplayHold = EndAutoReplayHold;
    upcalls.readStoredBest = ReadStoredBest;
    upcalls.soundOn = GetSoundOn;
    upcalls.replayDelay = GetReplayDelay;
    upcalls.numberDisplay = GetNumberDisplay;
    upcalls.screen = GetScreen;
}

void SetScreen(int value)
{
    screen = value;
}

bool IsButtonIndex(int button)
{
    return button >= 0 && button < buttonCount;
}

void StoreButtonState(int button, int state)
{
    // A button index out of range is ignored. The state is cut to 8 bits.
    if (IsButtonIndex(button)) buttons[button].state = uint8_t(state);
}

// The design position moves with the screen position, so a later layout keeps the move.
void SetButtonDesignY(int button, int designY)
{
    if (!IsButtonIndex(button)) return;
    buttons[button].designY = int16_t(designY);
    // Example: designY 200 at window scale 2 gives y 400, both stored as 16-bit values.
    buttons[button].y = int16_t(designY * windowScale);
}

void FillGamesHooks()
{
    gamesHooks.storeButtonState = StoreButtonState;
    gamesHooks.setButtonDesignY = SetButtonDesignY;
    gamesHooks.setScreen = SetScreen;
    gamesHooks.drawTitleScreen = DrawTitleScreen;
    gamesHooks.computeLevelGridLayout = ComputeLevelGridLayout;
    gamesHooks.drawScoreboardView = DrawScoreboardView;
    gamesHooks.showPrompt = ShowPrompt;
}

int GetBlackBackgroundSetting() { return blackBackground; }
int GetDrawControlsSetting() { return drawControls; }
int GetExpertModeSetting() { return expertMode; }
int GetViewHiddenSetting() { return viewHidden; }
int GetMasterColorSetting() { return masterColor; }
uint32_t GetNormalColorSetting() { return normalColor; }
const GameData* GetGameData() { return gameData; }
const char* GetPlayerNameSetting() { return playerName; }
int GetSolvedCount() { return solvedCount; }

void FillRenderHooks()
{
    renderHooks.blackBackground = GetBlackBackgroundSetting;
    renderHooks.drawControls = GetDrawControlsSetting;
    renderHooks.expertMode = GetExpertModeSetting;
    renderHooks.viewHidden = GetViewHiddenSetting;
    renderHooks.masterColor = GetMasterColorSetting;
    renderHooks.normalColor = GetNormalColorSetting;
    renderHooks.currentGame = GetGameData;
    renderHooks.playerName = GetPlayerNameSetting;
    renderHooks.solvedCount = GetSolvedCount;
    renderHooks.showMilestoneMessage = ShowMilestoneMessage;
    renderHooks.updateTeleporterState = UpdateTeleporterState;
    renderHooks.drawTeleporter = DrawTeleporter;
    renderHooks.showPartFoundPopup = ShowPartFoundPopup;
    renderHooks.reshowPrompt = ReshowPrompt;
}

// The client width is read as the window area's right edge.
int GetClientWidth() { return windowArea.right; }
int GetOriginX() { return originX; }
int GetOriginY() { return originY; }

void FillPlayerFilesHooks()
{
    playerFilesHooks.drawLabelBox = DrawLabelBox;
    playerFilesHooks.drawTextCentered = DrawTextCentered;
    playerFilesHooks.clientWidth = GetClientWidth;
    playerFilesHooks.designOriginX = GetOriginX;
    playerFilesHooks.designOriginY = GetOriginY;
    playerFilesHooks.announceTeleporterPart = AnnounceTeleporterPart;
    playerFilesHooks.updateTeleporterState = UpdateTeleporterState;
    playerFilesHooks.replayBestSolution = ReplayBestSolution;
    playerFilesHooks.quitReplay = QuitReplay;
}

}  // namespace

void FillUpwardTables()
{
    FillEngineUpcalls();
    FillGamesHooks();
    FillRenderHooks();
    FillPlayerFilesHooks();
}
