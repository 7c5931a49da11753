#pragma once
// Levels with room to play for the tests that play at random: the sample game's level and
// small levels that hold every element.

#include "tests/engine/level_builder.h"

// The level of the sample game QUORVEN (record version 6), as the sample plug-in holds it.
const Rows& SampleLevelRows();

// Open ground with an element of every kind, two master-piece cells and two destinations
// (record version 6).
const Rows& PlaygroundRows();

// Lines of single hover blocks in a level of record version 3 (legacy mode).
const Rows& LegacyHoverRows();
