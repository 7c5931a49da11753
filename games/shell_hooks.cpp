/*
 * Forwards each shell call to its slot in the global gamesHooks table with its arguments
 * unchanged. A slot that is still null makes the call return without effect, so the games side can
 * call these before, or without, the shell filling the table.
 */
#include "games/shell_hooks.h"

// Having static storage and no initialiser, the table starts zero-initialised, so every slot is
// null until assigned.
GamesShellHooks gamesHooks;

void ShellSetScreen(int screen)
{
    if (gamesHooks.setScreen) gamesHooks.setScreen(screen);
}

void ShellStoreButtonState(int button, int state)
{
    if (gamesHooks.storeButtonState) gamesHooks.storeButtonState(button, state);
}

void ShellSetButtonDesignY(int button, int designY)
{
    if (gamesHooks.setButtonDesignY) gamesHooks.setButtonDesignY(button, designY);
}

void ShellDrawTitleScreen()
{
    if (gamesHooks.drawTitleScreen) gamesHooks.drawTitleScreen();
}

void ShellComputeLevelGridLayout()
{
    if (gamesHooks.computeLevelGridLayout) gamesHooks.computeLevelGridLayout();
}

void ShellDrawScoreboardView(int view)
{
    if (gamesHooks.drawScoreboardView) gamesHooks.drawScoreboardView(view);
}

void ShellShowPrompt(const char* text, int textSize, int textTop, void (*yes)(), void (*reshow)())
{
    if (gamesHooks.showPrompt) gamesHooks.showPrompt(text, textSize, textTop, yes, reshow);
}
