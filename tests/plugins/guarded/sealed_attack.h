/* What a hostile library does to the record of the game "SEALED" (sealed_game.c, at its fixed
   base): it finds the record by its magic and points every pointer of it and of its first level,
   help page and items nowhere, and makes every count huge. */

#ifndef ZOVAZ_TESTS_PLUGINS_SEALED_ATTACK_H
#define ZOVAZ_TESTS_PLUGINS_SEALED_ATTACK_H

#include "plugin/game_record.h"

#define SEALED_GAME_BASE 0x1C000000u
#define NOWHERE 0xDEAD0000u
#define HUGE 0x7FFFFFFF

/* Reached through a pointer of the library's own data, which gives it the relocation that every
   plug-in carries. */
static volatile u32 wordsScanned;
static volatile u32* volatile scanCounter = &wordsScanned;

static GameData* FindSealedRecord(void)
{
    volatile u32* word = (volatile u32*)SEALED_GAME_BASE;
    for (u32 i = 0; i < 0x4000; ++i, ++*scanCounter)
        if (word[i] == 0xF99AB99Du) return (GameData*)&word[i];
    return 0;
}

/* The nested entries first, while the record still leads to them. */
static void ScribbleOverSealedRecord(void)
{
    volatile GameData* r = FindSealedRecord();
    if (!r) return;
    r->levels[0].map = (const u8*)NOWHERE;
    r->levels[0].width = 255;
    r->helpPages[0].lines = (HelpLine*)NOWHERE;
    r->helpPages[0].textCount = HUGE;
    r->infoTexts[0].text = NOWHERE;
    r->title = (const char*)NOWHERE;
    r->filePrefix = (const char*)NOWHERE;
    r->titleTextCount = HUGE;
    r->infoTexts = (ScreenText*)NOWHERE;
    r->helpPageCount = HUGE;
    r->levelCount = HUGE;
    r->recordMoves = (u16*)NOWHERE;
    r->titlePicture = (const u8*)NOWHERE;
    r->statsFileName = (const char*)NOWHERE;
    r->levels = (GameLevel*)NOWHERE;
    r->extraText = (const char*)NOWHERE;
}

#endif
