#pragma once
// The scoreboard: every level of the current game with the player's result in one of five views,
// and the player's rating. It covers the board area only; the panel and the status stay.

#include <cstddef>
#include <cstdint>

// SCOREBOARD: the board area cleared, the tabs shown, the heading, the level list and the rating
// drawn, then the view last shown. Also the first step of the scoreboard screens' redraw. Needs a
// current game.
void ShowScoreboard();

// The views, screen types 8..12: each draws the title box and the two value columns again, makes
// itself the screen on show and the view remembered for the game. The tabs' actions.
void ShowScoreboardMoves();
void ShowScoreboardRecords();
void ShowScoreboardAbsDiff();
void ShowScoreboardPercentDiff();
void ShowScoreboardOverview();

// The five views in screen order 8..12.
using ScoreboardViewRoutine = void (*)();
extern const ScoreboardViewRoutine scoreboardViews[5];

// View `view` (screen type 8..12) through scoreboardViews; any other value shows MOVES.
void DrawScoreboardView(int view);

// The shared first step of every view: the title box with `title`, the value columns cleared,
// the board area invalidated. Leaves the window origin at the centred design area.
void DrawScoreboardFrame(const char* title);

// QUIT and Escape: the tabs hidden, the board drawn again at its own cell size.
void QuitScoreboard();

// What a view shows for one level, in design units of the centred area.
struct ScoreboardValue {
    char text[32];
    int x;
    int y;
    uint32_t color;  // 0x00BBGGRR: OVERVIEW colours lie between the palette's
    bool boxed;      // on a light-green box (OVERVIEW, better than the record)
};

// The value of 0-based `level` in view `view` (8..12); false when the view shows nothing there.
bool DescribeScoreboardValue(int view, int level, ScoreboardValue* value);

// The title of view `view` (8..12) formatted into `text`.
void FormatScoreboardTitle(int view, char* text, size_t size);

// The rating index 0..8 of the current player, or -1 for no rating: from the game's thresholds,
// or when the first is 0 from the plug-in's GetSBRank, looked up afresh each time.
int GetRatingIndex();

// The count of thresholds, taken in order, not above `total`: the first one above it stops.
int CountRatingThresholds(const int32_t thresholds[8], int32_t total);
