/*
 * Lists every dialog with its template getter, procedure and size limits, and runs each dialog
 * under each edition, handing the shown dialog to a caller's callback.
 */
#include "dialog_runs.h"

#include <iterator>

#include "games/players.h"
#include "games/records.h"
#include "platform/window/testing/test_driver.h"
#include "shell/about_dialog.h"
#include "shell/setup_dialog.h"
#include "texts/texts.h"

const DialogRun dialogRuns[] = {
    {"New Player", NewPlayerTemplate, NewPlayerDialogProc, 306, 58},
    {"Edit Records", [] { return &editRecordsTemplate; }, EditRecordsDialogProc, 277, 237},
    {"Setup", SetupTemplate, SetupDialogProc, 306, 165},
    {"About", AboutTemplate, AboutDialogProc, 208, 114},
};
const int dialogRunCount = int(std::size(dialogRuns));

namespace {

std::function<void(Dialog*)> shown;

// The hook ends the dialog with 0 right after the callback, so DlgRun returns and the loop moves
// on.
void OnShown(Dialog* dialog)
{
    if (shown) shown(dialog);
    DlgEnd(dialog, 0);
}

}  // namespace

void ForEveryDialogOfEveryEdition(
    const std::function<void(const char*, const DialogRun&, const DlgTemplate&, Dialog*)>& look)
{
    TestOnDialogShown(OnShown);
    for (int e = 0; e < editionProgramCount; ++e) {
        // The edition and its code page are set before the template getter is called, so the
        // template comes out laid out for that edition.
        edition = editionPrograms[e].edition;
        WinSetCodePage(edition->codePage);
        for (const DialogRun& run : dialogRuns) {
            const DlgTemplate* laidOut = run.dialogTemplate();
            shown = [&](Dialog* dialog) { look(editionPrograms[e].code, run, *laidOut, dialog); };
            DlgRun(laidOut, run.proc);
        }
    }
    // Clears the callback and the hook and makes English current again, so later tests start from
    // the default edition.
    shown = nullptr;
    TestOnDialogShown(nullptr);
    edition = &editionEnglish;
    WinSetCodePage(edition->codePage);
}
