#pragma once
// The screen on show and the routines that draw each screen again from scratch into the back
// buffer. Every redraw invalidates what it drew.

#include <cstdint>

#include "engine/upcalls.h"     // ScreenMain, ScreenReplay
#include "games/shell_hooks.h"  // ScreenTitle, ScreenFirstScoreboard, ScreenLastScoreboard

// What the client area shows: 0..12 below, a negative value -k help page k (-1 the first).
using ScreenType = int32_t;
constexpr ScreenType ScreenInfo = 3;
constexpr ScreenType ScreenAllSolved = 4;
constexpr ScreenType ScreenTeleporter = 5;
constexpr ScreenType ScreenLevelGrid = 6;        // levels 1 to 24 and the more cell
constexpr ScreenType ScreenLevelGridSecond = 7;  // the back cell and levels 25 to 48
constexpr int screenRedrawerCount = 13;          // screen types 0..12

// Title when a game is loaded; changed only by the routines that open and close screens.
extern ScreenType screen;

// Redraws of screens 0..12, indexed by the screen type; help pages are redrawn apart.
using ScreenRedrawer = void (*)();
extern const ScreenRedrawer screenRedrawers[screenRedrawerCount];

// Draws whatever `screen` says again, from scratch. After a resize and whenever a screen must be
// rebuilt whole (a prompt closed). A game must be current.
void RedrawCurrentScreen();

// The common start of most redraws: the whole window black, the main panel and replay buttons,
// the board area in the board background, the player box. Invalidates the whole window.
void ClearScreen();

// ClearScreen, then the level's name and number and the move status.
void ResetScreen();

// The board screens: the board area in full at the level's cell size; the replay screen adds
// its title.
void RedrawMainScreen();
void RedrawReplayScreen();

// The game's title screen: title picture, title texts and "Press left button", centred, cut at
// the board area.
void DrawTitleScreen();

// The all-levels-solved screen over the board area, cut at its edge. Only from the main screen or
// itself (the all-solved button's action); anything else does nothing.
void ShowAllSolvedScreen();
void RedrawAllSolvedScreen();

// The "Press left button" box at the foot of the all-solved, info and teleporter screens, in design
// units times s; the back buffer's origin already moved to the centred design area.
void DrawPressLeftButtonFooter(int s);
