#pragma once
// What loading a record changes in it: the maps and title picture of records of versions 1..3 are
// pointed at copies converted to the current code space, and a record of version 4 or later
// without a title picture gets the program's own.

#include <array>
#include <cstdint>

struct GameData;

// The current code of every byte value of the code space of record versions 1..3.
extern const std::array<uint8_t, 256> legacyCodeTable;

// ZOVAZ in block letters of standard-piece cells, row-major.
constexpr int kDefaultTitleWidth = 23;
constexpr int kDefaultTitleHeight = 5;
extern const std::array<uint8_t, kDefaultTitleWidth * kDefaultTitleHeight> defaultTitlePicture;

// Applies the fix-ups of `record`'s version to the record in the plug-in's memory; the plug-in's
// own maps and picture are not changed. The blocks it points the record at stay valid until
// UndoRecordFixups. The record passed the plug-in check.
void ApplyRecordFixups(GameData* record);

// Points the record of the last ApplyRecordFixups back at the plug-in's own maps and picture and
// frees the copies, so that no record is left pointing at freed blocks. While its library is still
// loaded; nothing when no fix-up is in force.
void UndoRecordFixups();
