#pragma once
// What the drawing reads from, and calls in, the parts of the program above it: the settings, the
// player, the current game, and the boxes that later screens own. The shell fills the table at
// start-up; an empty slot does nothing, and a query gives the default named beside it (the
// settings' own defaults), so the drawing runs headless in tests. The sound and number-display
// settings, the screen on show and the stored best of a level come through the engine's upward
// table instead (engine/upcalls.h).

#include <cstdint>

struct GameData;

struct RenderHooks {
    // Settings "zarn mode" (default 0), "draw controls" (1), "expert mode" (0), "view hidden" (1),
    // "master color" (palette index, 4), "normal color" (0x00BBGGRR, 0x0050A0).
    int (*blackBackground)();
    int (*drawControls)();
    int (*expertMode)();
    int (*viewHidden)();
    int (*masterColor)();
    uint32_t (*normalColor)();
    // The magic display mode 0..2 that a key cycles (default 0).
    int (*magicDisplayMode)();
    // The current player's count of solved levels (default 0).
    int (*solvedCount)();
    // The current game's record, valid while it is current (default: the engine's levelGame).
    const GameData* (*currentGame)();
    // The current player's name as files carry it (default "").
    const char* (*playerName)();
    // UpdateTeleporterState: runs right after the board's cell size is computed and may replace
    // cellSize on the teleporter level.
    void (*updateTeleporterState)();
    // DrawTeleporter: the teleporter picture beside the board.
    void (*drawTeleporter)();
    // ShowPartFoundPopup and ShowMilestoneMessage: draw their boxes again over the board.
    void (*showPartFoundPopup)();
    void (*showMilestoneMessage)();
    // Calls the re-show routine that ShowPrompt stored; the prompt box is already hidden.
    void (*reshowPrompt)();
};

// The table; zero-initialised. The shell fills it once at start-up; tests fill what they need.
extern RenderHooks renderHooks;

// Calls into the table that fall back to the defaults when a slot is empty.
int GetBlackBackground();
int GetDrawControls();
int GetExpertMode();
int GetViewHidden();
int GetMasterColor();
uint32_t GetNormalColor();
int GetMagicDisplayMode();
int GetSolvedCount();
const GameData* GetCurrentGame();
const char* GetPlayerName();
void CallUpdateTeleporterState();
void CallDrawTeleporter();
void CallShowPartFoundPopup();
void CallShowMilestoneMessage();
void CallReshowPrompt();
