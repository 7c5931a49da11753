#pragma once
// What the player files ask of the drawing, the replay panel and the teleporter feature, which are
// built on top of them. The shell fills the table at start-up; an empty slot does nothing (a query
// gives the default named beside it), so score files, players and move lists run headless in
// tests. Button states, board redraws, the move status and invalidation go through the engine's
// upward table; prompts through the games' shell hooks.

struct PlayerFilesHooks {
    // DrawLabelBox: fills (x, y, w, h) pixels with palette colour faceColor and centres `text` on
    // x + w / 2 + (textDx + 1) × s, top y + textDy × s, at font size textSize × s in textColor.
    void (*drawLabelBox)(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                         const char* text, int textSize, int textColor);
    // DrawTextCentered: each line of `text` centred on x, first line's top at y (pixels unless
    // scalePosition), font size size × s, palette colour colorIndex.
    void (*drawTextCentered)(int x, int y, const char* text, int size, int colorIndex,
                             bool scalePosition);
    // The client width in pixels (default 640) and the client pixel of the centred design area's
    // top-left corner (default 0, 0).
    int (*clientWidth)();
    int (*designOriginX)();
    int (*designOriginY)();
    // AnnounceTeleporterPart: the part-found box on a first solve of a part level.
    void (*announceTeleporterPart)();
    // UpdateTeleporterState: after another player's scores were loaded.
    void (*updateTeleporterState)();
    // ReplayBestSolution and QuitReplay of the replay panel: preloading a best solution as the
    // redo part, and putting the main panel in order after the replay machinery was used.
    void (*replayBestSolution)();
    void (*quitReplay)();
};

// The table; zero-initialised.
extern PlayerFilesHooks playerFilesHooks;

// Calls into the table that fall back to the defaults when a slot is empty; named apart from
// the rendering's own calls of the same routines.
void PlayerFilesDrawLabelBox(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                      const char* text, int textSize, int textColor);
void PlayerFilesDrawTextCentered(int x, int y, const char* text, int size, int colorIndex,
                          bool scalePosition);
int PlayerFilesClientWidth();
int PlayerFilesDesignOriginX();
int PlayerFilesDesignOriginY();
void PlayerFilesAnnounceTeleporterPart();
void PlayerFilesUpdateTeleporterState();
void PlayerFilesReplayBestSolution();
void PlayerFilesQuitReplay();

// Buttons the player files show, hide, enable and disable.
constexpr int ButtonLoadBoard = 7;
constexpr int ButtonReplayBest = 11;
constexpr int ButtonMilestone = 48;
constexpr int ButtonMilestoneOk = 49;
