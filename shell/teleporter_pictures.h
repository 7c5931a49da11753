#pragma once
// The six pictures of the teleporter feature, decoded once at start-up and kept until the end.

#include "platform/canvas/canvas.h"

constexpr int teleporterBitmapCount = 6;

// Resources 117, 115, 110, 112, 108 and 114 in this order; an entry whose resource is missing
// or malformed stays null.
extern CvSurface* teleporterBitmaps[teleporterBitmapCount];

// Decodes them (in resource order 108, 110, 112, 114, 115, 117). Later calls do nothing.
void LoadTeleporterBitmaps();
