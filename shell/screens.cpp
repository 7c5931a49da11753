#include "shell/screens.h"

#include "shell/help_screen.h"
#include "shell/info_screen.h"
#include "shell/level_overview.h"
#include "render/buttons.h"
#include "shell/prompt.h"
#include "shell/teleporter.h"
#include "shell/scoreboard.h"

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

// A rebuild paints over the prompt on every screen, not only over the board: it is asked again
// once, after the rebuild, or its box would be gone while YES could still be pressed unseen.
void RedrawCurrentScreen()
{
    bool promptWasUp = IsPromptShowing();
    if (promptWasUp) buttons[BtnPromptBox].state = Hidden;
    if (screen < 0) {
        ResetScreen();
        DrawHelpPage();
    } else if (screen < screenRedrawerCount) {
        screenRedrawers[screen]();
    }
    if (promptWasUp) ReshowPrompt();
}
