#include "shell/menu_commands.h"

#include "engine/upcalls.h"
#include "games/game_list.h"
#include "games/game_load.h"
#include "games/records.h"
#include "shell/about_dialog.h"

void HandleMenuCommand(int id)
{
    // A step or the automatic replay waiting in the middle of its work would go on in a game that
    // is gone, or under a modal dialog that holds the pointer it confines: every command waits
    // until it has finished.
    if (IsEngineWaiting()) return;
    if (id >= 1 && id <= gameCount)
        SwitchGame(&gameList[id - 1]);
    else if (id == CommandEditRecords)
        ShowEditRecordsDialog();
    else if (id == CommandAbout)
        ShowAboutDialog();
}
