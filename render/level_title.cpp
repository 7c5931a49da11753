/*
 * Shows the current level's name and number. SplitLevelName breaks the name into two lines of at
 * most 17 bytes. DrawLevelTitle draws those lines on the right panel and the formatted level
 * number at the lower left, invalidating each box it draws.
 */
#include <cstdio>
#include <cstring>

#include "engine/level_state.h"
#include "plugin/game_data.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "texts/texts.h"

// One byte of each line buffer is kept for the terminator.
constexpr int lineChars = levelTitleLine - 1;

void SplitLevelName(const char* name, char* line1, char* line2)
{
    // strnlen stops at 256, so an unterminated name is read no further.
    size_t length = strnlen(name, 256);
    line1[0] = '\0';
    if (length <= size_t(lineChars)) {
        snprintf(line2, levelTitleLine, "%s", name);
        return;
    }
    int blank = lineChars;
    while (blank >= 1 && name[blank] != ' ')
        --blank;
    if (blank < 1) {
        snprintf(line2, levelTitleLine, "%.*s", lineChars, name);
        return;
    }
    snprintf(line1, levelTitleLine, "%.*s", blank, name);
    snprintf(line2, levelTitleLine, "%.*s", lineChars, name + blank + 1);
}

static const char* GetLevelName()
{
    const GameData* game = GetCurrentGame();
    // A missing game, level table or out-of-range index gives an empty name.
    if (!game || !game->levels || levelIndex >= game->levelCount)
        return "";
    const GameLevel& level = game->levels.get()[levelIndex];
    return level.name ? level.name.get() : "";
}

void DrawLevelTitle()
{
    int s = windowScale;
    int panelLeft = boardArea.right;
    CvFillRect(backBuffer, {panelLeft, 40 * s, panelLeft + 140 * s, 49 * s}, brushes[PalBlack]);
    char line1[levelTitleLine], line2[levelTitleLine];
    SplitLevelName(GetLevelName(), line1, line2);
    DrawLabelBox(panelLeft, 30 * s, 140 * s, 8 * s, -1, 0, PalBlack, line1, 1, PalWhite);
    DrawLabelBox(panelLeft, 41 * s, 140 * s, 8 * s, -1, 0, PalBlack, line2, 1, PalWhite);
    InvalidateClientRect(panelLeft, 30 * s, panelLeft + 140 * s, 49 * s);

    char level[32];
    // The edition's format gets the 1-based level number.
    snprintf(level, sizeof level, edition->status.level, levelIndex + 1);
    const CvRect levelBox{4 * s, statusArea.top, statusArea.left - 4 * s, statusArea.top + 32 * s};
    DrawLabelBox(levelBox.left, levelBox.top, levelBox.right - levelBox.left, 32 * s, 0, 9,
                 PalDarkRed, level, 2, PalWhite);
    InvalidateClientRect(levelBox);
}
