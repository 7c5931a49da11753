#pragma once
// The record move counts of the current game: the Edit Records dialog that changes them in the
// plug-in's memory, and their write-back into the plug-in file when the game is closed.

#include <cstdint>

#include "platform/window/dialog.h"

// 1 when a record move count was changed since the game was loaded and not yet written back.
extern uint8_t recordsDirty;

// Template 109: a label and an edit field for level 1, OK and Cancel; the pairs of the other
// levels are copied from the first at run time.
extern const DlgTemplate editRecordsTemplate;

// Runs the Edit Records dialog modally over the main window; returns when it is closed. A game
// must be current.
void ShowEditRecordsDialog();

// The dialog's procedure: fills the pairs on init, stores changed counts on OK (1), leaves them on
// Cancel (2).
void EditRecordsDialogProc(Dialog* dialog, DlgEvent event, int id);

// Writes the record move counts into the current game's library file when recordsDirty is set
// and the file is still, byte for byte, the one the loader read when the game was loaded (any
// failure: "Failed to save changes to records!" and the edits are lost), and in every case
// releases the library; gameModule is null afterwards. The caller has closed gameFileLock.
void SaveRecordsAndUnloadGame();
