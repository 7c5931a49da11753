#pragma once
// Level thumbnails of the level overview: a level drawn straight from the game's record, with its
// number and name in a caption strip.

#include <cstdint>

#include "platform/canvas/canvas.h"

struct GameLevel;

// Draws the level `level` (0-based index `levelIndex` in its game) into the overview cell `cell`
// (client pixels): its map and piece layer with the cell geometry the caller has set, clipped to
// the cell, then the caption strip at the bottom. The caller fills the cell's background first;
// the clip is removed afterwards. Invalidates nothing.
void DrawLevelThumbnail(const GameLevel& level, int levelIndex, const CvRect& cell);

// The caption "<number> <name>" of the thumbnail, the name cut to fit a cell `cellWidth` pixels
// wide; at most 63 characters in all. Writes it NUL-terminated to `caption` (64 bytes) and returns
// its length.
constexpr int thumbnailCaptionSize = 64;
int FormatThumbnailCaption(const char* name, int levelIndex, int cellWidth,
                           char caption[thumbnailCaptionSize]);
