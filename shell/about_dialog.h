#pragma once
// The About dialog, opened from the window menu.

#include "platform/window/dialog.h"

// Template 116 measured for the edition's about text: the centred text and OK. Valid until the
// next call.
const DlgTemplate* AboutTemplate();

// Runs the dialog modally over the main window.
void ShowAboutDialog();

// The dialog's procedure: fills the texts on init; any command ends it.
void AboutDialogProc(Dialog* dialog, DlgEvent event, int id);
