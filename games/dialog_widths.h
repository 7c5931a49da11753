#pragma once
// How the dialogs of the editions grow for their translated captions. The templates are made for
// the English texts; a translation that needs more room widens its control, measured in the face
// that stands in for the templates' font, and the dialog moves the rest along. Widths are dialog
// units.

#include "platform/window/dialog.h"

// The width of a control of `kind` made `width` wide for the English caption `english` once it
// shows `text`: the template's own width for the English caption itself, otherwise what `text`
// needs in full, at least `width` and at most `limit` (never less than `width`).
int CaptionWidth(DlgControlKind kind, int width, const char* english, const char* text, int limit);
