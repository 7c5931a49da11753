/*
 * Draws the move status box. DrawMoveStatus fills the status area green or dark red, and
 * invalidates it. It then picks among three cases: the current moves and steps of a touched level,
 * the stored best of an untouched one, or the edition's not-solved text. FormatStatusLine builds
 * each line from an edition format, and DrawStatusLines centres one or two lines. The steps line
 * appears only in expert mode.
 */
#include <cstdio>
#include <cstring>

#include "engine/level_state.h"
#include "engine/upcalls.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "texts/texts.h"

// One status line: the edition's format filled with `value`, at most 31 characters, then the
// difference to the stored best when there is one to compare with.
static void FormatStatusLine(char* line, size_t size, const char* format, int32_t value,
                             bool withDifference, int32_t best)
{
    // Capping the size at 32 keeps the formatted value to at most 31 characters before any
    // difference is added.
    snprintf(line, size < 32 ? size : 32, format, int(value));
    size_t used = strlen(line);
    if (!withDifference)
        return;
    if (value == best)
        snprintf(line + used, size - used, " (0)");
    else
        snprintf(line + used, size - used, " (%+i)", int(value - best));
}

// A big first line, and with steps shown a smaller second one below it.
static void DrawStatusLines(int cx, int y0, const char* first, const char* second)
{
    int s = windowScale;
    if (!second) {
        DrawTextCentered(cx, y0, first, 2, PalWhite, false);
        return;
    }
    DrawTextCentered(cx, y0 - 5 * s, first, 2, PalWhite, false);
    DrawTextCentered(cx, y0 + 15 * s, second, 1, PalWhite, false);
}

void DrawMoveStatus()
{
    int s = windowScale;
    int cx = (statusArea.left + statusArea.right) / 2;
    int y0 = statusArea.top + 9 * s;
    int32_t storedMoves = 0, storedSteps = 0;
    UpReadStoredBest(levelIndex, &storedMoves, &storedSteps);
    // A negative move count marks a level not yet touched.
    bool untouched = moveCount < 0;
    // Green when the level is solved, or when an untouched level already has a stored best.
    bool green = levelSolved || (untouched && storedMoves != 0);
    CvFillRect(backBuffer, statusArea, brushes[green ? PalDarkGreen : PalDarkRed]);
    InvalidateClientRect(statusArea);

    const StatusTexts& texts = edition->status;
    bool showSteps = GetExpertMode() != 0;
    char first[48], second[48];
    if (!untouched) {
        // The difference shows only once the level is solved and a nonzero best exists to compare
        // with.
        bool compare = levelSolved && bestMovesRef != 0;
        FormatStatusLine(first, sizeof first, texts.moves, moveCount, compare, bestMovesRef);
        FormatStatusLine(second, sizeof second, texts.steps, stepCount, compare, bestStepsRef);
        DrawStatusLines(cx, y0, first, showSteps ? second : nullptr);
    } else if (storedMoves != 0) {
        FormatStatusLine(first, sizeof first, texts.best, storedMoves, false, 0);
        FormatStatusLine(second, sizeof second, texts.steps, storedSteps, false, 0);
        DrawStatusLines(cx, y0, first, showSteps ? second : nullptr);
    } else {
        DrawStatusLines(cx, y0, texts.notSolved, nullptr);
    }
}
