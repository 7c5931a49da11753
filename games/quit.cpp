#include "games/quit.h"

#include <cstdlib>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "games/game_load.h"
#include "games/settings.h"
#include "games/shell_hooks.h"
#include "games/stats_file.h"
#include "texts/texts.h"

namespace {

void (*endProcessFunction)(int exitCode);

constexpr int kQuitPromptTextSize = 2;

// "Sometimes": asks only while a level has moves to lose or the replay panel shows.
bool QuitsWithoutAsking()
{
    if (quitConfirm == 0) return true;
    if (quitConfirm != 2) return false;
    return UpScreen() != ScreenReplay && (moveCount < 1 || levelSolved);
}

}  // namespace

void SetEndProcessFunction(void (*function)(int exitCode))
{
    endProcessFunction = function;
}

void EndProcess(int exitCode)
{
    if (endProcessFunction) endProcessFunction(exitCode);
    std::_Exit(exitCode);
}

void RequestQuit()
{
    if (QuitsWithoutAsking()) SaveSettingsAndExit();
    ShellShowPrompt(edition->prompts.reallyQuit, kQuitPromptTextSize, edition->layout.quitPromptTop,
                    SaveSettingsAndExit, ReshowQuitPrompt);
}

// A redraw is no answer: when nothing is left to confirm (the moves were undone meanwhile), the
// question goes away and the program stays; only YES or a new request quits.
void ReshowQuitPrompt()
{
    if (QuitsWithoutAsking()) return;
    RequestQuit();
}

void SaveSettingsAndExit()
{
    WriteIntegerSettings();
    SavePlayerSetting();
    SaveScoreboardSetting();
    WriteWindowPosition();
    WriteLastGame();
    WriteStatsFile();
    CloseCurrentGame();
    EndProcess(0);
}
