#pragma once
// Test support: every dialog of the program opened in every edition, for tests that look at what
// the dialogs show. Needs the shell test game started (input_fixture.h).

#include <functional>

#include "platform/window/dialog.h"

struct DialogRun {
    const char* name;
    const DlgTemplate* (*dialogTemplate)();
    DlgProc proc;
    int maxWidth, maxHeight;  // dialog units: the widest and highest any edition may make it
};

extern const DialogRun dialogRuns[];
extern const int dialogRunCount;

// Opens each dialog in each edition (English is current again afterwards) and calls `look` once it is
// shown, with the edition's code, the template as laid out for it and the running dialog, which
// `look` must not end.
void ForEveryDialogOfEveryEdition(
    const std::function<void(const char* code, const DialogRun& run, const DlgTemplate& laidOut, Dialog* dialog)>&
        look);
