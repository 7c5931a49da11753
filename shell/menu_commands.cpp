#include "shell/menu_commands.h"

#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/records.h"
#include "games/settings.h"
#include "games/stats_file.h"
#include "shell/about_dialog.h"

namespace {

// The per-game settings and the statistics file of the game being left are saved first, so a
// switch loses nothing even when the new plug-in is refused.
void SwitchGame(int index)
{
    SavePlayerSetting();
    SaveScoreboardSetting();
    WriteStatsFile();
    LoadGame(&gameList[index]);
}

}  // namespace

void HandleMenuCommand(int id)
{
    // A step or the automatic replay waiting in the middle of its work would go on in a game that
    // is gone, or under a modal dialog that holds the pointer it confines: every command waits
    // until it has finished.
    if (IsEngineWaiting()) return;
    if (id >= 1 && id <= gameCount)
        SwitchGame(id - 1);
    else if (id == CommandEditRecords)
        ShowEditRecordsDialog();
    else if (id == CommandAbout)
        ShowAboutDialog();
}
