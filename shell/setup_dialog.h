#pragma once
// The Setup dialog, which edits the settings held in memory and switches the current player, and
// the two routines that apply settings. What Setup changes reaches the settings file at quit.

#include "platform/window/dialog.h"

// Template 113 measured for the edition's captions: labels, the player, colour and quit-confirm
// lists, the three number fields, the six switches, OK and Cancel. Valid until the next call.
const DlgTemplate* SetupTemplate();

// SET UP (button 13): runs the dialog modally over the main window.
void ShowSetupDialog();

// The dialog's procedure: fills the controls on init; OK applies them, Cancel and Escape leave
// everything as it was.
void SetupDialogProc(Dialog* dialog, DlgEvent event, int id);

// Brings the replay delay into 10..500 ms and the fast-forward divisor to at least 2, and derives
// the repeat intervals of the undo and replay buttons from them. At start-up after the settings
// are read, and on Setup's OK.
void ClampReplaySettings();

// The brush of ordinary pieces made anew in the colour nearest to "normal color". At start-up
// once the back buffer exists, and on Setup's OK.
void RecreateNormalPieceBrush();
