#include "shell/screens.h"

#include "shell/level_overview.h"
#include "shell/pending_handlers.h"
#include "shell/teleporter.h"

ScreenType screen = ScreenTitle;

namespace {

void RedrawInfoScreen()
{
    ResetScreen();
    ShowInfoScreen();
}

void RedrawTeleporterScreen()
{
    ResetScreen();
    ShowTeleporterScreen();
}

void RedrawLevelGrid()
{
    ResetScreen();
    DrawLevelGrid();
}

// The frame is drawn first, then the view that was on show.
void RedrawScoreboard()
{
    ScreenType view = screen;
    ResetScreen();
    ShowScoreboard();
    DrawScoreboardView(view);
}

}  // namespace

const ScreenRedrawer screenRedrawers[screenRedrawerCount] = {
    RedrawMainScreen,        // 0 main
    RedrawReplayScreen,      // 1 replay
    DrawTitleScreen,         // 2 title
    RedrawInfoScreen,        // 3 info
    RedrawAllSolvedScreen,   // 4 all levels solved
    RedrawTeleporterScreen,  // 5 teleporter clues
    RedrawLevelGrid,         // 6 overview, first page
    RedrawLevelGrid,         // 7 overview, second page
    RedrawScoreboard,        // 8 MOVES
    RedrawScoreboard,        // 9 RECORDS
    RedrawScoreboard,        // 10 ABS. DIFF.
    RedrawScoreboard,        // 11 % DIFF.
    RedrawScoreboard,        // 12 OVERVIEW
};

void RedrawCurrentScreen()
{
    if (screen < 0) {
        ResetScreen();
        DrawHelpPage(-screen);
    } else if (screen < screenRedrawerCount) {
        screenRedrawers[screen]();
    }
}
