/*
 * Draws the fixed part of the scoreboard over the board area and switches back to the board.
 * ShowScoreboard clears the board area and enables the tabs. It draws the heading, the level list
 * and the rating relative to the centred origin, then hands over to the remembered view.
 * QuitScoreboard hides the tabs, restores the board's cell size and redraws the board.
 */
#include "shell/scoreboard.h"

#include <cstdio>

#include "games/game_load.h"
#include "games/settings.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/block_letters.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/view_areas.h"
#include "shell/level_select.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

constexpr int kFirstTab = BtnScoreMoves;
constexpr int kLastTab = BtnScoreQuit;
constexpr int kHeadingAreaWidth = 500;  // design units over which the heading is centred
constexpr int kHeadingCell = 10;
constexpr int kHeadingY = 21;
// Ratings from this index on are light faces that take black text.
constexpr int kFirstLightRating = 6;

void ShowTabs(int state)
{
    for (int tab = kFirstTab; tab <= kLastTab; ++tab) SetButtonState(tab, state);
}

void DrawHeading(int s)
{
    SetCellGeometry(kHeadingCell * s);
    const EditionHeadings& headings = CurrentEditionHeadings();
    // Centres the heading: 30 columns of 10 units leave 500 minus 300, halved, so it starts 100
    // units in.
    const int x = (kHeadingAreaWidth - kHeadingCell * headings.scoreboard->columns) / 2;
    DrawHeadingWithAccents(*headings.scoreboard, headings.scoreboardAccents, x * s, kHeadingY * s,
                           s, cellSize, bevelWidth, innerSize);
}

void DrawLevelList(int s)
{
    const uint32_t yellow = GetPaletteColor(PalYellow);
    const int count = GetLevelCount();
    char number[8];
    for (int level = 0; level < count; ++level) {
        // 24 levels per column, 11 units apart from y 83; the 30th level (index 29) is in the
        // second column, row 5, with its number at x 275 and y 138.
        const int column = level / 24;
        const int y = (83 + 11 * (level % 24)) * s;
        std::snprintf(number, sizeof number, scoreboardLevelFormat, level + 1);
        DrawBitmapText(number, (25 + 250 * column) * s, y, yellow, 0, 0);
        const char* name = levelTable[level].name.get();
        DrawBitmapText(name ? name : "", (45 + 250 * column) * s, y, yellow, 0, 0);
    }
}

void DrawRating(int s)
{
    const int index = GetRatingIndex();
    // Only indices 0 to 8 have a name; -1, meaning no rating, draws nothing.
    if (index < 0 || index > 8) return;
    std::snprintf(textBuffer, textBufferSize, edition->scoreboard.yourRating,
                  edition->scoreboard.ratingNames[index]);
    // The rating index also serves as the palette colour of the box.
    DrawLabelBox(25 * s, 385 * s, 451 * s, 21 * s, 0, 4, index, textBuffer, 2,
                 index < kFirstLightRating ? PalWhite : PalBlack);
}

}  // namespace

void ShowScoreboard()
{
    if (!gameData || !backBuffer) return;
    const int s = windowScale;
    CvFillRect(backBuffer, boardArea, GetPaletteBrush(GetBoardBackground()));
    InvalidateClientRect(boardArea);
    ShowTabs(Enabled);
    // The game's level names may be longer than their column.
    ClipToBoardArea();
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    DrawHeading(s);
    // The small font grows with the scale only off the board screens.
    screen = ScreenFirstScoreboard;
    DrawLevelList(s);
    DrawRating(s);
    CvSetWindowOrigin(backBuffer, 0, 0);
    CvResetClip(backBuffer);
    // The view draws its title and values; a stored view that is out of range falls back to MOVES.
    DrawScoreboardView(scoreboardView);
}

void DrawScoreboardView(int view)
{
    if (view < ScreenFirstScoreboard || view > ScreenLastScoreboard) view = ScreenFirstScoreboard;
    scoreboardViews[view - ScreenFirstScoreboard]();
}

void QuitScoreboard()
{
    ShowTabs(Hidden);
    // The heading changed the cell geometry, so the board's own geometry is computed again before
    // the redraw.
    ComputeCellSize();
    screen = ScreenMain;
    RedrawBoardArea(0);
    InvalidateClientRect(boardArea);
}
