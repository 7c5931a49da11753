#pragma once
// Naming the current player: the rules for typed names, the New Player dialog that names the
// placeholder before anything is written, and the player box. playerName, playerNumber and
// ParsePlayerNumber are in games/player.h.

#include <cstdint>

#include "platform/window/dialog.h"

// The longest typed name.
constexpr int kMaxTypedNameLength = 16;

// 1 when playerName is this edition's placeholder exactly (letter case counts).
int IsPlaceholderPlayer();

// Whether a typed name is refused and why: 0 accepted, else the edition's message.
// Empty names are the caller's (they take the next free number).
const char* CheckTypedPlayerName(const char* name);

// The smallest k from 1 up for which no file of the game's players is named by numbered
// player k; 0 when every number up to the edition's limit is taken.
int32_t FindNextFreePlayerNumber();

// Template 111: the label, the name field, "Just use the next Number!" and OK; no Cancel. Measured
// for the current edition's texts: the English template, wider where a text needs it. Valid
// until the next call.
const DlgTemplate* NewPlayerTemplate();

// The dialog's procedure: OK accepts a valid name (or the next number for an empty field),
// the number button takes the next free number; everything else is ignored, so it ends only
// with a name. Sets playerName and playerNumber.
void NewPlayerDialogProc(Dialog* dialog, DlgEvent event, int id);

// While the player is the placeholder: runs the New Player dialog modally, then draws the player
// box. Otherwise nothing. Called before anything is written under the player's name.
void EnsurePlayerName();

// Draws the player box at the top right into the back buffer and invalidates it.
void DrawPlayerName();
