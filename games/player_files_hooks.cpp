#include "games/player_files_hooks.h"

PlayerFilesHooks playerFilesHooks;

void CallDrawLabelBox(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                      const char* text, int textSize, int textColor)
{
    if (playerFilesHooks.drawLabelBox)
        playerFilesHooks.drawLabelBox(x, y, w, h, textDx, textDy, faceColor, text, textSize,
                                      textColor);
}

void CallDrawTextCentered(int x, int y, const char* text, int size, int colorIndex,
                          bool scalePosition)
{
    if (playerFilesHooks.drawTextCentered)
        playerFilesHooks.drawTextCentered(x, y, text, size, colorIndex, scalePosition);
}

int GetClientWidth()
{
    return playerFilesHooks.clientWidth ? playerFilesHooks.clientWidth() : 640;
}

int GetDesignOriginX()
{
    return playerFilesHooks.designOriginX ? playerFilesHooks.designOriginX() : 0;
}

int GetDesignOriginY()
{
    return playerFilesHooks.designOriginY ? playerFilesHooks.designOriginY() : 0;
}

void CallAnnounceTeleporterPart()
{
    if (playerFilesHooks.announceTeleporterPart) playerFilesHooks.announceTeleporterPart();
}

void CallUpdateTeleporterState()
{
    if (playerFilesHooks.updateTeleporterState) playerFilesHooks.updateTeleporterState();
}

void CallReplayBestSolution()
{
    if (playerFilesHooks.replayBestSolution) playerFilesHooks.replayBestSolution();
}

void CallQuitReplay()
{
    if (playerFilesHooks.quitReplay) playerFilesHooks.quitReplay();
}
