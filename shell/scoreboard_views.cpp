/*
 * Fills the five views of the scoreboard. Each public Show routine goes through ShowView, which
 * formats the title and clears the value columns with DrawScoreboardFrame. It then makes the view
 * both the current screen and the remembered view, and draws every level's value from
 * DescribeScoreboardValue. That routine sets the row and the default yellow, then calls a per-view
 * routine from a table indexed by view minus 8, passing the column's start x. That table and
 * scoreboardViews follow the same view order.
 */
#include <cstdio>
#include <cstring>

#include "games/game_load.h"
#include "games/score_file.h"
#include "games/score_header.h"
#include "games/settings.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/level_select.h"
#include "shell/scoreboard.h"
#include "shell/screens.h"
#include "texts/texts.h"

namespace {

constexpr int kViewMoves = 8;
constexpr int kViewRecords = 9;
constexpr int kViewAbsDiff = 10;
constexpr int kViewPercentDiff = 11;
constexpr int kViewOverview = 12;

constexpr int kLevelsPerColumn = 24;
constexpr int kGlyphWidth = 6;       // the small font's advance, design units
constexpr int kPercentColumnEnd = 9; // % DIFF. texts end after this many glyphs

// Design units of the centred area.
constexpr CvRect kTitleBox = {25, 350, 476, 381};
constexpr int kTitleX = 251;
constexpr int kTitleY = 359;
constexpr CvRect kValueColumns[2] = {{153, 82, 250, 346}, {403, 82, 500, 346}};

// Orange at 25 % over the record, fading to one step of blue short of light red at 100 %.
constexpr int kOrangeFrom = 25;
constexpr int kRedFrom = 100;

int Digits(int n)
{
    // The magnitude is taken in unsigned arithmetic, so a minus sign is not counted as a digit.
    unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// A number that ends in the column of the last digit of a one-digit number at x0 + 12.
int AlignLastDigit(int x0, int n)
{
    // With x0 at 165, 7 is placed at 177, while 123 is placed at 177 minus 12, which is 165;
    // either way the last digit is in the same column.
    return x0 + 2 * kGlyphWidth - kGlyphWidth * (Digits(n) - 1);
}

int Record(int level)
{
    return gameData->recordMoves.get()[level];
}

const LevelScoreRecord& Score(int level)
{
    return scoreHeader.levelScores[level];
}

void SetText(ScoreboardValue* value, const char* format, int a, int b = 0)
{
    // Formats with up to two ints; a format that uses only one ignores the second argument.
    std::snprintf(value->text, sizeof value->text, format, a, b);
}

// Unsolved levels: "not solved" at the start of the column.
bool DescribeUnsolved(int x0, ScoreboardValue* value)
{
    std::snprintf(value->text, sizeof value->text, "%s", edition->scoreboard.notSolved);
    value->x = x0;
    return true;
}

bool DescribeMoves(int level, int x0, ScoreboardValue* value)
{
    const LevelScoreRecord& score = Score(level);
    // A moves value of 0 marks an unsolved level.
    if (score.moves == 0) return DescribeUnsolved(x0, value);
    // Expert mode shows moves and steps, the other mode moves only; both align on the move count.
    if (expertMode)
        SetText(value, scoreboardMovesStepsFormat, score.moves, score.steps);
    else
        SetText(value, edition->scoreboard.moveCount, score.moves);
    value->x = AlignLastDigit(x0, score.moves);
    return true;
}

bool DescribeRecord(int level, int x0, ScoreboardValue* value)
{
    // The record is shown for every level, solved or not.
    SetText(value, edition->scoreboard.moveCount, Record(level));
    value->x = AlignLastDigit(x0, Record(level));
    return true;
}

bool DescribeAbsDiff(int level, int x0, ScoreboardValue* value)
{
    const LevelScoreRecord& score = Score(level);
    if (score.moves == 0) return DescribeUnsolved(x0, value);
    const int d = score.moves - Record(level);
    if (d == 1)
        std::snprintf(value->text, sizeof value->text, "%s", edition->scoreboard.oneMove);
    else
        SetText(value, edition->scoreboard.moveCount, d);
    // A negative difference starts one glyph further left for its minus sign: -5 with x0 at 165
    // starts at 171, so its 5 still sits at 177.
    value->x = AlignLastDigit(x0, d) - (d < 0 ? kGlyphWidth : 0);
    return true;
}

// A record of 0 moves has no per cent: a fixed text stands in for it.
bool DescribePercentDiff(int level, int x0, ScoreboardValue* value)
{
    const LevelScoreRecord& score = Score(level);
    if (score.moves == 0) return DescribeUnsolved(x0, value);
    if (Record(level) == 0)
        std::snprintf(value->text, sizeof value->text, "%s", scoreboardNoPercentText);
    else
        std::snprintf(value->text, sizeof value->text, scoreboardPercentFormat,
                      (double(score.moves) / Record(level) - 1) * 100);
    // Right-aligned to end after 9 glyphs: a 5-character text starts 4 glyphs, or 24 units, right
    // of x0.
    value->x = x0 + kGlyphWidth * (kPercentColumnEnd - int(std::strlen(value->text)));
    return true;
}

uint32_t MakeColor(int red, int green, int blue)
{
    // Packs the value as 0x00BBGGRR, the layout noted on ScoreboardValue::color.
    return uint32_t(blue) << 16 | uint32_t(green) << 8 | uint32_t(red);
}

// The colour of a result d moves worse than `record`. Against a record of 0 every solution is
// infinitely worse, so it takes the colour of the worst results.
uint32_t WorseThanRecordColor(int d, int record)
{
    if (record == 0) return GetPaletteColor(PalLightRed);
    // Integer per cent, rounded down: 3 moves over a record of 40 gives 7, which is yellow.
    const int p = d * 100 / record;
    if (p < 5) return GetPaletteColor(PalWhite);
    if (p < 10) return GetPaletteColor(PalYellow);
    if (p < kOrangeFrom) return GetPaletteColor(PalLightCyan);
    if (p > kRedFrom) return GetPaletteColor(PalLightRed);
    // From 25 to 100 per cent, green falls from 160 by 16 for every 15 points and blue rises by 79
    // for every 75 points; at 100 this gives red 255, green 80, blue 79.
    return MakeColor(255, 160 - 16 * (p - kOrangeFrom) / 15, 79 * (p - kOrangeFrom) / 75);
}

bool DescribeOverview(int level, int x0, ScoreboardValue* value)
{
    const LevelScoreRecord& score = Score(level);
    if (score.moves == 0) {
        // Unsolved levels get their own text, in light red, at the start of the column.
        std::snprintf(value->text, sizeof value->text, "%s", scoreboardOverviewUnsolvedText);
        value->x = x0;
        value->color = GetPaletteColor(PalLightRed);
        return true;
    }
    const int d = score.moves - Record(level);
    SetText(value, scoreboardOverviewFormat, score.moves, d);
    value->x = AlignLastDigit(x0, score.moves);
    // Better than the record: black text, with the light-green box that DrawValue adds.
    if (d < 0) {
        value->color = GetPaletteColor(PalBlack);
        value->boxed = true;
    } else if (d == 0) {
        value->color = GetPaletteColor(PalLightGreen);
    } else {
        value->color = WorseThanRecordColor(d, Record(level));
    }
    return true;
}

using DescribeRoutine = bool (*)(int level, int x0, ScoreboardValue* value);

// By view, 8..12.
constexpr DescribeRoutine describeRoutines[5] = {
    DescribeMoves, DescribeRecord, DescribeAbsDiff, DescribePercentDiff, DescribeOverview,
};

// A perfect score of 0 has no per cent either.
void FormatPercentTitle(char* text, size_t size)
{
    if (perfectScore == 0)
        std::snprintf(text, size, "%s", edition->scoreboard.differenceUnknown);
    else
        std::snprintf(text, size, edition->scoreboard.difference,
                      (double(totalScore) / perfectScore - 1) * 100);
}

void DrawValue(const ScoreboardValue& value, int s)
{
    const int x = value.x * s;
    const int y = value.y * s;
    if (value.boxed) {
        const int length = int(std::strlen(value.text));
        // The box runs from 2 units left of the text to one glyph width per character to the
        // right, and from 1 unit above y to 10 below.
        CvFillRect(backBuffer, {x - 2 * s, y - s, x + kGlyphWidth * s * length, y + 10 * s},
                   GetPaletteBrush(PalLightGreen));
    }
    DrawBitmapText(value.text, x, y, value.color, 0, 0);
}

CvRect Scaled(const CvRect& r, int s)
{
    return {r.left * s, r.top * s, r.right * s, r.bottom * s};
}

void ShowView(int view)
{
    // Without a game or a back buffer nothing is drawn and the screen type stays as it was.
    if (!gameData || !backBuffer) return;
    FormatScoreboardTitle(view, textBuffer, textBufferSize);
    DrawScoreboardFrame(textBuffer);
    // The view number serves both as the screen type and as the view that ShowScoreboard shows
    // next time.
    screen = view;
    scoreboardView = view;
    const int s = windowScale;
    const int count = GetLevelCount();
    ScoreboardValue value;
    for (int level = 0; level < count; ++level) {
        if (DescribeScoreboardValue(view, level, &value)) DrawValue(value, s);
    }
    // Undoes the origin that DrawScoreboardFrame left at the centred area.
    CvSetWindowOrigin(backBuffer, 0, 0);
}

}  // namespace

void ShowScoreboardMoves()
{
    ShowView(kViewMoves);
}

void ShowScoreboardRecords()
{
    ShowView(kViewRecords);
}

void ShowScoreboardAbsDiff()
{
    ShowView(kViewAbsDiff);
}

void ShowScoreboardPercentDiff()
{
    ShowView(kViewPercentDiff);
}

void ShowScoreboardOverview()
{
    ShowView(kViewOverview);
}

const ScoreboardViewRoutine scoreboardViews[5] = {
    ShowScoreboardMoves,        // 8
    ShowScoreboardRecords,      // 9
    ShowScoreboardAbsDiff,      // 10
    ShowScoreboardPercentDiff,  // 11
    ShowScoreboardOverview,     // 12
};

bool DescribeScoreboardValue(int view, int level, ScoreboardValue* value)
{
    *value = {};
    // For a view or level out of range the value stays zeroed and false is returned; boxed stays
    // false unless OVERVIEW sets it.
    if (!gameData || view < kViewMoves || view > kViewOverview || level < 0 ||
        level >= GetLevelCount())
        return false;
    const int column = level / kLevelsPerColumn;
    // Rows match the level list: 24 per column, 11 units apart from 83.
    value->y = 83 + 11 * (level % kLevelsPerColumn);
    value->color = GetPaletteColor(PalYellow);
    // Values start at 165 in the first column and 415 in the second.
    return describeRoutines[view - kViewMoves](level, 165 + 250 * column, value);
}

void FormatScoreboardTitle(int view, char* text, size_t size)
{
    const ScoreboardTexts& t = edition->scoreboard;
    switch (view) {
    case kViewRecords: std::snprintf(text, size, t.perfectScore, perfectScore); break;
    case kViewAbsDiff: std::snprintf(text, size, t.scoreDifference, totalScore - perfectScore); break;
    case kViewPercentDiff: FormatPercentTitle(text, size); break;
    case kViewOverview:
        std::snprintf(text, size, t.totalScoreDiff, totalScore, totalScore - perfectScore);
        break;
    // MOVES and any unknown view show the total score.
    default: std::snprintf(text, size, t.totalScore, totalScore); break;
    }
}

void DrawScoreboardFrame(const char* title)
{
    const int s = windowScale;
    // The origin stays set for the caller, which draws its values in design units and resets the
    // origin itself.
    CvSetWindowOrigin(backBuffer, -originX, -originY);
    CvFillRect(backBuffer, Scaled(kTitleBox, s), GetPaletteBrush(PalDarkRed));
    DrawTextCentered(kTitleX, kTitleY, title, 2, PalWhite, true);
    for (const CvRect& column : kValueColumns)
        CvFillRect(backBuffer, Scaled(column, s), GetPaletteBrush(GetBoardBackground()));
    InvalidateClientRect(boardArea);
}
