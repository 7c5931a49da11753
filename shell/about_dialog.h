#pragma once
// The About dialog, opened from the window menu.

#include "platform/window/dialog.h"

// Template 116: the centred about text and OK.
extern const DlgTemplate aboutTemplate;

// Runs the dialog modally over the main window.
void ShowAboutDialog();

// The dialog's procedure: fills the texts on init; any command ends it.
void AboutDialogProc(Dialog* dialog, DlgEvent event, int id);
