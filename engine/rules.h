#pragma once
// The element rules that the resolver applies after every shift, and the barrier click. The
// entry points the step cycle calls are declared in engine/resolver.h.

#include <cstdint>

#include "engine/level_state.h"

// Removal marks of one resolver call, one per PieceId value. NoPiece never receives one.
enum RemovalMark : uint8_t {
    RemovalStays = 0,
    RemovalFalls = 1,      // every cell lies on a hole
    RemovalUnseen = 2,     // not yet seen by the hole test
    RemovalDestroyed = 3,  // a rule destroyed the piece; never undone by the hole test
};

// What one call of ResolveStep carries from rule to rule.
struct ResolveCall {
    int mode;
    uint8_t* movingSet;
    uint8_t removalMarks[PieceIdValues];
    bool changed;  // the visible modes redraw the marked cells at the end
    bool toggle;   // the blockades toggle once at the end of the pass
};

// Marks piece `id` destroyed; NoPiece is left alone (a cell of no piece is never removed).
void DestroyPiece(uint8_t* removalMarks, uint8_t id);

// Marks `cell` changed: a mark of 0 becomes 2 in every mode, so that silent replays see the
// same marks as shown ones; the visible modes also invalidate its window rectangle.
void TouchCell(int cell, int mode);

// The teleport on the 15 x 15 board of level 48: moves every cell that the shift entered
// 7 rows and 7 columns into the opposite quadrant when all targets are free. 1 when teleported.
// Only ResolveStep calls it, and only while the teleporter is active.
int TeleportPiece(int mode);

// 1 when the light-blue barrier holding `cell` has no blue cell joined to it. Every barrier cell
// reached is left with mark 2; the caller clears the mark layer first.
int CheckBarrierConnected(int cell);

// Barrier colour: a cell of a master piece turns the blue barrier cells beside it light blue.
void ColourBarriersBeside(int cell, ResolveCall* call);

// A piece (not a hover block) that left a trap square leaves a frame cell; one that left a
// blockade switch toggles the blockades at the end of the pass. `leftCode` left `cell`.
void ApplyVacatedCellRules(int cell, uint8_t leftCode, ResolveCall* call);

// An eliminator that entered `cell` drains the water beside it or destroys the eliminator
// pieces beside it, and is destroyed itself.
void ApplyEliminatorRule(int cell, ResolveCall* call);

// Turns `cell`'s floor into water, drained at once by every eliminator beside it (each of
// which is destroyed).
void MakeWaterAt(int cell, int mode, uint8_t* removalMarks);

// The keystone that entered `cell` unlocks the blockades when it touches an ankh.
void ApplyKeystoneRule(int cell, ResolveCall* call);

// The keystone unlock: ankh cells become frame cells, keystones vanish, blockades become
// standard pieces with the ids that the level gives them.
void UnlockBlockades(int mode);

// Swaps every blockade cell with an empty blockade switch and every empty switch with a single
// blockade cell.
void ToggleBlockades(int mode);

// The hole test over the removal marks: a piece falls when every cell lies on a hole; pieces
// made only of hover cells never fall.
void RunHoleTest(uint8_t* removalMarks);

// Removes every cell of piece `id` (hole covers fill their holes, traps leave frame cells).
// `fell` selects the fall sounds. 1 when a removed cell stood on a blockade switch.
int RemovePiece(uint8_t id, int mode, int fell);

// 1 when every cell of a master piece lies on a destination square and every destination
// square holds a cell of a master piece.
int IsBoardSolved();

// Marks the level solved: the solved mark, the stored best for the status line, the drag ended.
void FinishSolvedLevel(int mode);
