#include "shell/help_screen.h"

#include "engine/level_state.h"
#include "games/game_load.h"
#include "games/saved_board.h"
#include "games/score_header.h"
#include "platform/window/window.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/cell_geometry.h"
#include "render/grid.h"
#include "render/main_view.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/render_hooks.h"
#include "render/text_items.h"
#include "render/view_areas.h"
#include "shell/help_pages_builtin.h"
#include "shell/info_screen.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

// The design layout's board area ends at x 500 and y 440; the room a page's picture may take
// stops short of it by the panel's and the status line's margins.
constexpr int kBoardAreaDesignRight = 500;
constexpr int kBoardAreaDesignBottom = 440;
constexpr int kPictureLimitX = 500;
constexpr int kPictureLimitY = 385;
constexpr int kFitRight = 561;
constexpr int kFitBottom = 471;

int HelpPageTotal()
{
    return gameData ? gameData->helpPageCount + builtinHelpPageCount : 0;
}

// The page on show, or 0 when the screen is no help page that exists.
int ShownHelpPage()
{
    const int page = screen < 0 ? -screen : 0;
    return page <= HelpPageTotal() ? page : 0;
}

int EnabledWhen(bool condition)
{
    return condition ? Enabled : Disabled;
}

void DrawBuiltinPage(int index)
{
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    builtinHelpPages[index]();
    CvSetWindowOrigin(backBuffer, 0, 0);
}

// Labels right of the picture narrow the room for it, labels below it within its width shorten it.
void FitHelpPicture(const HelpPage& page, const GameLevel& level, int right, int bottom)
{
    int limitX = kPictureLimitX, limitY = kPictureLimitY;
    const ScreenText* labels = page.texts.get();
    for (int32_t i = 0; i < page.textCount; ++i) {
        const ScreenText& t = labels[i];
        if (t.x > right && t.x < limitX) limitX = t.x;
        if (t.y > bottom && t.x < right && t.y < limitY) limitY = t.y;
    }
    const int s = windowScale;
    // A level of no width or height has no cells to fit; count it as one.
    const int width = level.width ? level.width : 1;
    const int height = level.height ? level.height : 1;
    const int byWidth = (boardArea.right - (kFitRight - limitX) * s) / width;
    const int byHeight = (boardArea.bottom - (kFitBottom - limitY) * s) / height;
    SetCellGeometry(byWidth < byHeight ? byWidth : byHeight);
}

void DrawHelpLines(const HelpPage& page, int right, int bottom)
{
    CvSelectPen(backBuffer, pens[PalWhite]);
    const HelpLine* lines = page.lines.get();
    for (int32_t i = 0; i < page.lineCount; ++i) {
        const HelpLine& l = lines[i];
        const CvPoint from = MapHelpPagePoint(l.x1, l.y1, right, bottom, page.cell);
        const CvPoint to = MapHelpPagePoint(l.x2, l.y2, right, bottom, page.cell);
        DrawLine(from.x, from.y, to.x, to.y);
    }
}

void DrawHelpLabels(const HelpPage& page, int right, int bottom)
{
    const int s = windowScale;
    const ScreenText* labels = page.texts.get();
    for (int32_t i = 0; i < page.textCount; ++i) {
        const ScreenText& t = labels[i];
        if (t.color < 0 || t.color >= paletteSize) continue;
        const CvPoint at = MapHelpPagePoint(t.x, t.y, right, bottom, page.cell);
        DrawBitmapText(ResolveTextRef(t.text), at.x, at.y, GetPaletteColor(t.color),
                       ScaleTextSize(t.size), 10 * s);
    }
}

// The note on the first page with the web site's address in its two empty lines.
void DrawTutorialNote()
{
    const int s = windowScale;
    const int x = boardArea.right - 190 * s;
    const uint32_t color = GetPaletteColor(PalLightGreen);
    DrawBitmapText(edition->help.tutorialNote, x, 6 * s, color, s, 10 * s);
    DrawBitmapText(edition->help.webSite, x, 41 * s, color, s, 10 * s);
}

void DrawGamePage(int page)
{
    const HelpPage& p = gameData->helpPages.get()[page - 1];
    const GameLevel& level = gameData->levels.get()[p.level];
    const int right = boardOriginX + p.cell * level.width;
    const int bottom = boardOriginY + p.cell * level.height;
    FitHelpPicture(p, level, right, bottom);
    const int s = windowScale;
    DrawCellGrid(level.map.get(), level.pieces.get(), nullptr, boardOriginX * s,
                 boardOriginY * s, level.width, level.height, 0);
    DrawHelpLines(p, right, bottom);
    DrawHelpLabels(p, right, bottom);
    if (page == 1) DrawTutorialNote();
}

// An arrow over a navigation button's caption, centred on the button.
void DrawNavigationButton(int index, const char* arrow)
{
    ButtonRecord& b = buttons[index];
    b.state = Enabled;
    DrawButton(index);
    DrawTextCentered(b.x + b.width / 2, windowArea.bottom - 88 * windowScale, arrow, 2, PalWhite,
                     false);
}

void DrawNavigationButtons(int page)
{
    // The board area's fill has erased them already.
    buttons[BtnHelpPrev].state = Hidden;
    buttons[BtnHelpNext].state = Hidden;
    if (page > 1) DrawNavigationButton(BtnHelpPrev, "<-");
    DrawButton(BtnHelpQuit);
    if (page < HelpPageTotal()) DrawNavigationButton(BtnHelpNext, "->");
}

bool HasStoredBest()
{
    return levelIndex < kScoreSlots && scoreHeader.levelScores[levelIndex].moves != 0;
}

}  // namespace

void OpenHelpScreen()
{
    if (!gameData) return;
    for (int i = BtnResetBoard; i <= BtnReplayBest; ++i) SetButtonState(i, Enabled);
    screen = -1;
    buttons[BtnHelpQuit].state = Enabled;
    DrawHelpPage();
}

void ShowPreviousHelpPage()
{
    const int page = ShownHelpPage();
    if (page <= 1) return;
    screen = -(page - 1);
    DrawHelpPage();
}

void ShowNextHelpPage()
{
    const int page = ShownHelpPage();
    if (page == 0 || page >= HelpPageTotal()) return;
    screen = -(page + 1);
    DrawHelpPage();
}

void DrawHelpPage()
{
    const int page = ShownHelpPage();
    if (page == 0) return;
    FillBoardAreaBackground();
    // A page owns the board area only: a label or line that runs past it would stay on the panel
    // after the page is gone.
    ClipToBoardArea();
    const int gamePages = gameData->helpPageCount;
    if (page > gamePages)
        DrawBuiltinPage(page - gamePages - 1);
    else
        DrawGamePage(page);
    CvResetClip(backBuffer);
    DrawNavigationButtons(page);
}

CvPoint MapHelpPagePoint(int x, int y, int r, int b, int cell)
{
    const int s = windowScale;
    const int c = cellSize;
    // The record check refuses a cell of 0; a caller's 0 is taken as 1 rather than divided by.
    if (cell < 1) cell = 1;
    CvPoint p;
    if (x > r)
        p.x = boardArea.right - (kBoardAreaDesignRight - x) * s;
    else if (x > boardOriginX - 1 && y < b)
        p.x = (x - boardOriginX) * c / cell + boardOriginX * s;
    else
        p.x = x * s;
    if (y > b && x < r)
        p.y = boardArea.bottom - (kBoardAreaDesignBottom - y) * s;
    else if (y > boardOriginY - 1 && x < r)
        p.y = (y - boardOriginY) * c / cell + boardOriginY * s;
    else
        p.y = y * s;
    return p;
}

void CloseHelpScreen()
{
    if (screen >= 0) return;
    screen = ScreenMain;
    for (int i = BtnResetBoard; i <= BtnReplayCurrent; ++i)
        buttons[i].state = EnabledWhen(moveCount > 0);
    buttons[BtnLoadBoard].state =
        EnabledWhen(gameData && OpenSavedBoardFile(levelIndex, SavedBoardExists) != 0);
    buttons[BtnReplayBest].state = EnabledWhen(HasStoredBest());
    for (int i = BtnResetBoard; i <= BtnReplayBest; ++i) DrawButton(i);
    buttons[BtnHelpPrev].state = Hidden;
    buttons[BtnHelpQuit].state = Hidden;
    buttons[BtnHelpNext].state = Hidden;
    ComputeCellSize();
    RedrawBoardArea(0);
    WinInvalidate(nullptr);
}
