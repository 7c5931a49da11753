#pragma once
// The help screen: the game's own help pages (one of its levels as a picture with lines and
// labels pointing into it), then the six built-in pages, one at a time in the board area with
// buttons back, forward and out. `screen` is -k while page k (from 1) is showing.

#include "platform/canvas/canvas.h"

// HELP: the panel buttons the built-in pages point at enabled, then page 1.
void OpenHelpScreen();

// "prev" and "next": one page back or forward. Only on a help page and only to a page that
// exists; anything else does nothing (a held button may fire after help was left).
void ShowPreviousHelpPage();
void ShowNextHelpPage();

// Draws help page -screen over the board area, cut at its edge, with its navigation buttons; also
// the help screen's redraw, after the screen was cleared. Does nothing when screen names no page
// of the game.
void DrawHelpPage();

// The window pixel of design point (x, y) of a game help page whose picture ends at design right
// and bottom edges r and b and whose coordinates assume `cell` design units per cell: points on
// the picture follow the fitted cell size, points right of it or below it keep their distance
// from the board area's edges, others follow the display scale. Reads the current cell size.
CvPoint MapHelpPagePoint(int x, int y, int r, int b, int cell);

// "quit help" and Escape on a help page: the main screen of the same level and moves, with the
// panel buttons as the position allows. Does nothing off the help screen.
void CloseHelpScreen();
