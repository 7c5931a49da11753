#pragma once
// How the dialogs of the editions grow for their translated captions. The templates are measured
// for the English texts; a translation that needs more room widens its control, and the dialog
// moves the rest along. Widths are dialog units of the dialog font.

// Units the widest line of `text` takes at the dialog font's average of 3.5 units per character.
int DialogTextWidth(const char* text);

// The width of a control made `width` wide for the English caption `english` once it shows `text`,
// which needs its measured width plus `extra` (the box of a check box, the arrow of a list). The
// English caption is known to fit, so what the measure claims beyond `width` for it is forgiven
// the translation too. Never less than `width` (even past `limit`), otherwise at most `limit`.
int CaptionWidth(int width, const char* english, const char* text, int extra, int limit);
