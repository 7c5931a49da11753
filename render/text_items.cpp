/*
 * Turns TextRefs into strings and draws positioned text items. ResolveTextRef chooses between the
 * edition's numbered texts and plug-in strings. FormatTextItem adds a readability check for
 * plug-in strings and, for numbered texts, fills placeholders through FillNumberedText. All
 * formatting writes into the shared textBuffer, so a returned pointer stays valid only until the
 * next formatted text.
 */
#include "render/text_items.h"

#include <cstdio>

#include "platform/loader/library.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "texts/texts.h"

// Where the deadline date is formatted, so that the text around it can go to the buffer's start.
constexpr int deadlineDateOffset = 64;

const char* ResolveTextRef(TextRef ref)
{
    // Plug-in strings come by address; a null lookup still gives "".
    if (!IsTextNumber(ref)) {
        const char* string = GetTextRefString(ref);
        return string ? string : "";
    }
    // Numbers past the table give "", as do empty table entries.
    const char* text = ref < uint32_t(textTableSize) ? edition->textTable[ref] : nullptr;
    return text ? text : "";
}

static const char* GetGameString(Ptr32<const char> field)
{
    return field ? field.get() : "";
}

// The ordinal of a deadline day: the edition's words for 1, 29, 30 and 31, the plain number for
// any other day (which no edition has a word for).
static const char* FormatDeadlineDay(int day, char* buffer, int size)
{
    // Days 1, 29, 30 and 31 map in order to deadlineOrdinals[0..3], so day 30 gives
    // deadlineOrdinals[2]. Day 15 is printed as "15" into the caller's buffer.
    const int words[] = {1, 29, 30, 31};
    for (int i = 0; i < 4; ++i)
        if (day == words[i])
            return edition->deadlineOrdinals[i];
    snprintf(buffer, size_t(size), "%i", day);
    return buffer;
}

static const char* FormatDeadline(const char* format, const GameData& game)
{
    char day[8];
    int month = game.deadlineMonth;
    // A month outside 0..11 gives an empty month name, not an out-of-range table read.
    const char* monthName = month >= 0 && month < 12 ? edition->textTable[TextJanuary + month] : "";
    // The date is built at offset 64, and the outer text goes into the first 64 bytes. The two
    // regions do not overlap, so the date argument is intact while the outer text is written; the
    // outer text is cut to 63 characters.
    char* date = textBuffer + deadlineDateOffset;
    snprintf(date, textBufferSize - deadlineDateOffset, edition->deadlineDate,
             FormatDeadlineDay(game.deadlineDay, day, sizeof day), monthName, int(game.year));
    snprintf(textBuffer, deadlineDateOffset, format, date);
    return textBuffer;
}

// Fills the placeholders of the numbered texts that have them; every other text stands as it is.
static const char* FillNumberedText(TextRef number, const char* format)
{
    // A null current game reads as an all-zero record, giving year 0, deadline day 0 and month 0,
    // and "" for every string field.
    static const GameData emptyGame = {};
    const GameData* current = GetCurrentGame();
    const GameData& game = current ? *current : emptyGame;
    const char* title = GetGameString(game.title);
    const char* prefix = GetGameString(game.filePrefix);
    const char* extra = GetGameString(game.extraText);
    const char* player = GetPlayerName();
    // Each case passes its arguments in the order that text's format string expects; a mismatch
    // would print the wrong field.
    switch (number) {
    case TextDeadline:
    case TextSendDeadline:
        return FormatDeadline(format, game);
    case TextCompetitionYear:
        snprintf(textBuffer, textBufferSize, format, int(game.year));
        return textBuffer;
    case TextSendScores:
        snprintf(textBuffer, textBufferSize, format, extra, prefix, player);
        return textBuffer;
    case TextContact:
    case TextSendResults:
        snprintf(textBuffer, textBufferSize, format, prefix, player);
        return textBuffer;
    case TextPackStatistics:
        snprintf(textBuffer, textBufferSize, format, extra, title,
                 GetGameString(game.statsFileName));
        return textBuffer;
    case TextTimedCompetition:
    case TextSendingAdvice:
        snprintf(textBuffer, textBufferSize, format, title);
        return textBuffer;
    // Texts without placeholders come back unchanged, pointing at the table entry, not at
    // textBuffer.
    default:
        return format;
    }
}

const char* FormatTextItem(TextRef ref)
{
    if (!IsTextNumber(ref))
        return LibIsReadable(ref, 8) ? ResolveTextRef(ref) : nullptr;
    return FillNumberedText(ref, ResolveTextRef(ref));
}

void DrawTextItems(const ScreenText* items, int32_t count)
{
    if (!items)
        return;
    int s = windowScale;
    for (int32_t i = 0; i < count; ++i) {
        const ScreenText& item = items[i];
        // The colour is checked before it indexes palette, so a bad colour skips the item.
        if (item.color < 0 || item.color >= paletteSize)
            continue;
        const char* text = FormatTextItem(item.text);
        if (!text)
            continue;
        // A negative x centres on -x; for example, -320 centres on design column 320. Otherwise x
        // and y are scaled by s, the size goes through ScaleTextSize, and lines are 10s apart.
        if (item.x < 0)
            DrawTextCentered(-item.x, item.y, text, item.size, item.color, true);
        else
            DrawBitmapText(text, item.x * s, item.y * s, palette[item.color],
                           ScaleTextSize(item.size), 10 * s);
    }
}
