/*
 * Each accessor reads one slot of the zero-initialised renderHooks table. An empty slot gives the
 * fixed default shown, or does nothing, so drawing works before the shell fills the table.
 */
#include "render/render_hooks.h"

#include "engine/level_state.h"

RenderHooks renderHooks;

int GetBlackBackground()
{
    return renderHooks.blackBackground ? renderHooks.blackBackground() : 0;
}

int GetDrawControls()
{
    return renderHooks.drawControls ? renderHooks.drawControls() : 1;
}

int GetExpertMode()
{
    return renderHooks.expertMode ? renderHooks.expertMode() : 0;
}

int GetViewHidden()
{
    return renderHooks.viewHidden ? renderHooks.viewHidden() : 1;
}

int GetMasterColor()
{
    // The default 4 is PalDarkRed in the palette's index order.
    return renderHooks.masterColor ? renderHooks.masterColor() : 4;
}

uint32_t GetNormalColor()
{
    // The default is in 0x00BBGGRR form: red 0xA0, green 0x50, blue 0x00.
    return renderHooks.normalColor ? renderHooks.normalColor() : 0x0050A0;
}

int GetMagicDisplayMode()
{
    return renderHooks.magicDisplayMode ? renderHooks.magicDisplayMode() : 0;
}

int GetSolvedCount()
{
    return renderHooks.solvedCount ? renderHooks.solvedCount() : 0;
}

const GameData* GetCurrentGame()
{
    // Without a hook, the engine's levelGame is the current game; it may itself be null.
    return renderHooks.currentGame ? renderHooks.currentGame() : levelGame;
}

const char* GetPlayerName()
{
    // A missing hook and a hook that returns null both give "", so callers never receive null.
    const char* name = renderHooks.playerName ? renderHooks.playerName() : nullptr;
    return name ? name : "";
}

void CallUpdateTeleporterState()
{
    if (renderHooks.updateTeleporterState)
        renderHooks.updateTeleporterState();
}

void CallDrawTeleporter()
{
    if (renderHooks.drawTeleporter)
        renderHooks.drawTeleporter();
}

void CallShowPartFoundPopup()
{
    if (renderHooks.showPartFoundPopup)
        renderHooks.showPartFoundPopup();
}

void CallShowMilestoneMessage()
{
    if (renderHooks.showMilestoneMessage)
        renderHooks.showMilestoneMessage();
}

void CallReshowPrompt()
{
    if (renderHooks.reshowPrompt)
        renderHooks.reshowPrompt();
}
