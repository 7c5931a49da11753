/* The record a game plug-in returns from GetGameData, with the level entries, text items and help
   pages it points to, for a plug-in's C source built for the 32-bit target. The program reads
   these bytes in place, so every offset here must match plugin/game_data.h. */

#ifndef ZOVAZ_PLUGIN_GAME_RECORD_H
#define ZOVAZ_PLUGIN_GAME_RECORD_H

#include <stddef.h>

/* The record's layout depends on the 32-bit target's sizes: 1, 2 and 4 bytes for these types and 4
   bytes for every pointer below. The static asserts at the end of the file check this. */
typedef unsigned char u8;
typedef signed char i8;
typedef unsigned short u16;
typedef short i16;
typedef unsigned int u32;
typedef int i32;

/* Twelve bytes per item. The two unused bytes keep text on a 4-byte boundary at offset 8. */
typedef struct {
    i16 x, y;
    i8 color, size;
    u8 unused[2];
    u32 text; /* below 2048 a number of the program's text table, otherwise a string's address */
} ScreenText;

typedef struct {
    i16 x1, y1, x2, y2;
} HelpLine;

/* level indexes the record's levels array for the page's picture, and cell must be at least 1.
   lines and texts point to lineCount and textCount entries, and 4-byte pointers give the 20-byte
   size. */
typedef struct {
    u8 level, cell;
    u8 unused[2];
    i32 lineCount;
    HelpLine* lines;
    i32 textCount;
    ScreenText* texts;
} HelpPage;

/* map and pieces each hold width x height bytes, row by row, so a 10 x 8 level needs 80 bytes in
   each. */
typedef struct {
    const char* name;
    u8 width, height;
    u8 unused[2];
    const u8* map;
    const u8* pieces;
} GameLevel;

/* The program accepts the record only with magic 0xF99AB99D and a version from 1 to 6. For version
   5 it reads 0x78 bytes, expecting a zero-terminated legacy-level pointer at 0x74, which this
   struct does not declare. */
typedef struct {
    u32 magic;
    i32 version;
    const char* title;
    const char* filePrefix;
    i32 titleTextCount;
    ScreenText* titleTexts;
    i32 infoTextCount;
    ScreenText* infoTexts;
    i32 helpPageCount;
    HelpPage* helpPages;
    i32 rankThresholds[8];
    i32 levelCount;
    /* levelCount entries. The program writes these back into the plug-in file, so they are not
       const. */
    u16* recordMoves;
    /* The four bytes share the word at 0x50, which puts titlePicture at 0x54. */
    u8 scoreFactor, titlePicWidth, titlePicHeight, titlePicCell;
    /* May be null from version 4 on. */
    const u8* titlePicture;
    /* The same text rule as ScreenText.text: below 2048 a table number, otherwise a string's
       address. */
    u32 allSolvedText;
    /* Null means no statistics file. */
    const char* statsFileName;
    u32 thresholdText;
    i32 scoreThreshold;
    GameLevel* levels;
    /* deadlineMonth counts from 0, so 0 to 11. */
    i8 deadlineDay, deadlineMonth;
    /* The two bytes before year and year itself fill the word at 0x6C, which puts extraText at
       0x70. */
    i16 year;
    const char* extraText;
} GameData;

/* These asserts repeat the program's own layout checks, so a build with a different pointer size
   or packing fails here instead of producing a record the program misreads. */
_Static_assert(sizeof(ScreenText) == 12 && offsetof(ScreenText, x) == 0x0 &&
                   offsetof(ScreenText, y) == 0x2 && offsetof(ScreenText, color) == 0x4 &&
                   offsetof(ScreenText, size) == 0x5 && offsetof(ScreenText, text) == 0x8,
               "text item layout");
_Static_assert(sizeof(HelpLine) == 8 && offsetof(HelpLine, y1) == 2 && offsetof(HelpLine, x2) == 4 &&
                   offsetof(HelpLine, y2) == 6,
               "help line layout");
_Static_assert(sizeof(HelpPage) == 20 && offsetof(HelpPage, level) == 0x00 &&
                   offsetof(HelpPage, cell) == 0x01 && offsetof(HelpPage, lineCount) == 0x04 &&
                   offsetof(HelpPage, lines) == 0x08 && offsetof(HelpPage, textCount) == 0x0C &&
                   offsetof(HelpPage, texts) == 0x10,
               "help page layout");
_Static_assert(sizeof(GameLevel) == 16 && offsetof(GameLevel, name) == 0x0 &&
                   offsetof(GameLevel, width) == 0x4 && offsetof(GameLevel, height) == 0x5 &&
                   offsetof(GameLevel, map) == 0x8 && offsetof(GameLevel, pieces) == 0xC,
               "level layout");
_Static_assert(offsetof(GameData, magic) == 0x00 && offsetof(GameData, version) == 0x04 &&
                   offsetof(GameData, title) == 0x08 && offsetof(GameData, filePrefix) == 0x0C &&
                   offsetof(GameData, titleTextCount) == 0x10 &&
                   offsetof(GameData, titleTexts) == 0x14 &&
                   offsetof(GameData, infoTextCount) == 0x18 &&
                   offsetof(GameData, infoTexts) == 0x1C &&
                   offsetof(GameData, helpPageCount) == 0x20 &&
                   offsetof(GameData, helpPages) == 0x24 &&
                   offsetof(GameData, rankThresholds) == 0x28 &&
                   offsetof(GameData, levelCount) == 0x48 &&
                   offsetof(GameData, recordMoves) == 0x4C &&
                   offsetof(GameData, scoreFactor) == 0x50 &&
                   offsetof(GameData, titlePicWidth) == 0x51 &&
                   offsetof(GameData, titlePicHeight) == 0x52 &&
                   offsetof(GameData, titlePicCell) == 0x53 &&
                   offsetof(GameData, titlePicture) == 0x54 &&
                   offsetof(GameData, allSolvedText) == 0x58 &&
                   offsetof(GameData, statsFileName) == 0x5C &&
                   offsetof(GameData, thresholdText) == 0x60 &&
                   offsetof(GameData, scoreThreshold) == 0x64 &&
                   offsetof(GameData, levels) == 0x68 && offsetof(GameData, deadlineDay) == 0x6C &&
                   offsetof(GameData, deadlineMonth) == 0x6D && offsetof(GameData, year) == 0x6E &&
                   offsetof(GameData, extraText) == 0x70,
               "record layout");
/* 0x74 bytes (116), the size the program takes for every version except 5. */
_Static_assert(sizeof(GameData) == 0x74 && _Alignof(GameData) == 4, "record size");

#endif
