/*
 * Holds the hook table and the calls that forward into it. Each call checks its slot first; an
 * empty slot does nothing, or makes a query return its default, so the player files run with no
 * shell installed.
 */
#include "games/player_files_hooks.h"

PlayerFilesHooks playerFilesHooks;

void PlayerFilesDrawLabelBox(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                      const char* text, int textSize, int textColor)
{
    if (playerFilesHooks.drawLabelBox)
        playerFilesHooks.drawLabelBox(x, y, w, h, textDx, textDy, faceColor, text, textSize,
                                      textColor);
}

void PlayerFilesDrawTextCentered(int x, int y, const char* text, int size, int colorIndex,
                          bool scalePosition)
{
    if (playerFilesHooks.drawTextCentered)
        playerFilesHooks.drawTextCentered(x, y, text, size, colorIndex, scalePosition);
}

int PlayerFilesClientWidth()
{
    // With the slot empty the width is 640, and the design origin below is 0, 0, so design
    // coordinates are taken as pixels.
    return playerFilesHooks.clientWidth ? playerFilesHooks.clientWidth() : 640;
}

int PlayerFilesDesignOriginX()
{
    return playerFilesHooks.designOriginX ? playerFilesHooks.designOriginX() : 0;
}

int PlayerFilesDesignOriginY()
{
    return playerFilesHooks.designOriginY ? playerFilesHooks.designOriginY() : 0;
}

void PlayerFilesAnnounceTeleporterPart()
{
    // The teleporter and replay calls return nothing, so an empty slot simply skips the action.
    if (playerFilesHooks.announceTeleporterPart) playerFilesHooks.announceTeleporterPart();
}

void PlayerFilesUpdateTeleporterState()
{
    if (playerFilesHooks.updateTeleporterState) playerFilesHooks.updateTeleporterState();
}

void PlayerFilesReplayBestSolution()
{
    if (playerFilesHooks.replayBestSolution) playerFilesHooks.replayBestSolution();
}

void PlayerFilesQuitReplay()
{
    if (playerFilesHooks.quitReplay) playerFilesHooks.quitReplay();
}
