#pragma once
// The teleporter puzzle of the teleporter game: twelve parts found by solving twelve levels, the
// state that the rules, the move-list reader and the board redraw read, the clue screen behind
// the teleporter button, the picture beside level 48 and the box that announces a found part.

#include <cstdint>

constexpr int teleporterPartCount = 12;

// The 0-based level of each part, in part order.
extern const uint8_t partLevels[teleporterPartCount];

// 1 when the current player has a stored best solution of part `part`'s level.
bool IsTeleporterPartFound(int part);

// Recomputes teleporterState and, on level 48 of the teleporter game, replaces cellSize (held to
// 1..255) with a size that leaves room for the picture. Right after every computation of the cell
// size (before bevel and inner size are derived) and after a change of player. While cellCount is
// 0 (a level selection) and every part is found, it also replays the stored solution of level 32
// on a borrowed board, quietly, and leaves the state 1 when that fails.
void UpdateTeleporterState();

// The clue screen over the board area (screen type 5). Button 50's action and screen 5's redraw.
void ShowTeleporterScreen();

// The teleporter picture beside the board and the launch pad over cell (7, 7), from
// teleporterState. From a full board redraw while the state is not 0; invalidates nothing.
void DrawTeleporter();

// The part-found box when the teleporter game's current level holds a part. On a first solve.
void AnnounceTeleporterPart();

// Shows the part-found box (button 51) with its two lines. Also after every board redraw while
// the box is up.
void ShowPartFoundPopup();
