#pragma once
// The six help pages the program draws itself, after the game's own: the button panel in two
// pages, the replay panel, and the SHIFT key commands in three pages. Each painter draws in page
// coordinates: the help screen has moved the back buffer's origin to the centred design area,
// so a painter places everything at design units times the display scale.

constexpr int builtinHelpPageCount = 6;

using HelpPagePainter = void (*)();

// In page order; the help screen calls entry k - helpPageCount - 1 for page k.
extern const HelpPagePainter builtinHelpPages[builtinHelpPageCount];

void DrawMainMenuPage1();
void DrawMainMenuPage2();

// Borrows the replay panel's buttons 23..38 to show them on the page and leaves them hidden, where
// they were, with the flags they had.
void DrawReplayControlsPage();

void DrawKeyControlsPage1();
void DrawKeyControlsPage2();
void DrawKeyControlsPage3();

// The common painter of the KEY CONTROLS pages: the title, then one row of SHIFT and key caps,
// command name and description per entry of the three parallel arrays.
void DrawKeyControlsPage(int rowCount, const char* const* keys, const char* const* names,
                         const char* const* texts, const char* title);

// Shared by the painters: a rectangle (left, top)-(right, bottom) in design units, right and
// bottom excluded, filled with palette colour `color`; and text at a design point in palette
// colour `color`, size and line step in design units.
void FillPageRect(int left, int top, int right, int bottom, int color);
void DrawPageText(const char* text, int x, int y, int color, int size, int lineStep);

// The page's title, centred over the board's design area in yellow.
void DrawHelpPageTitle(const char* title);
