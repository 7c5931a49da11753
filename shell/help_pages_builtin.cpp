// The REPLAY CONTROLS and KEY CONTROLS help pages, the drawing helpers every built-in page shares,
// and the table of the six painters.

#include "shell/help_pages_builtin.h"

#include <cstring>

#include "platform/canvas/canvas.h"
#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"
#include "texts/texts.h"

namespace {

// The replay panel as it is shown on the page: the box and its buttons up to the last counter
// button of three-digit mode (the thousands buttons are left out).
constexpr int kFirstShownReplayButton = BtnReplayPanel;
constexpr int kLastShownReplayButton = BtnCounterMinus1;
// The replay buttons' design positions are shifted left by 315 and up by 75 to place the panel on
// the page; for example, a button at design (400, 100) lands at page (85, 25), times the display
// scale.
constexpr int kReplayShiftX = 315;
constexpr int kReplayShiftY = 75;

// There are eleven captions. Captions 0..6 take their x from the table, while captions 7..10 are
// right-aligned so that they end at design x 179.
constexpr int kReplayCaptions = 11;
constexpr int kFirstRightAlignedCaption = 7;
constexpr int kRightAlignedEnd = 179;
constexpr int kCaptionGlyphWidth = 8;  // size 1, design units
// Row 0 holds x and row 1 holds y. The zeros in row 0 for captions 7..10 are never read, because
// DrawReplayCaptions computes those x values.
constexpr int16_t replayHelpPositions[2][kReplayCaptions] = {
    {50, 325, 325, 325, 325, 325, 35, 0, 0, 0, 0},          // x of captions 0..6
    {46, 86, 131, 176, 216, 266, 356, 86, 131, 176, 266},  // y
};

// Key letters per KEY CONTROLS row; the same keys in every edition.
const char* const keyControlKeys[8] = {"C", "D", "F", "V", "E", "S", "N", "J"};
// The pages hold 3 + 2 + 3 rows, which uses all eight entries of keyControlKeys in order.
constexpr int kKeyRowsPage1 = 3;
constexpr int kKeyRowsPage2 = 2;
constexpr int kKeyRowsPage3 = 3;
// Rows start at design y 60, 160 and 260.
constexpr int kKeyRowPitch = 100;

// A cap is 31 design units high: light grey, with white filling all but a 3-unit border on every
// side.
void DrawKeyCap(int left, int top, int right)
{
    FillPageRect(left, top, right, top + 31, PalLightGrey);
    FillPageRect(left + 3, top + 3, right - 3, top + 28, PalWhite);
}

// Shows one replay button at its place on the page and puts it back, hidden, where it was.
void ShowBorrowedButton(int index)
{
    // The button's window position and flags are saved first. It is shown at its page position
    // with changed flags, and then everything is put back except the state, which ends Hidden.
    const int s = windowScale;
    ButtonRecord& b = buttons[index];
    const int16_t x = b.x, y = b.y;
    const uint8_t flags = b.flags;
    // Measured from the page origin that DrawBuiltinPage set, so design minus shift times the
    // scale falls inside the page.
    b.x = int16_t((b.designX - kReplayShiftX) * s);
    b.y = int16_t((b.designY - kReplayShiftY) * s);
    // The black-shadow flag is added only when the background is not black.
    if (!GetBlackBackground()) b.flags |= ButtonBlackShadow;
    SetButtonState(index, Enabled);
    b.flags = flags;
    b.state = Hidden;
    b.x = x;
    b.y = y;
}

void DrawReplayCaptions()
{
    const char* const* texts = edition->help.replayHelp;
    for (int i = 0; i < kReplayCaptions; ++i) {
        int x = replayHelpPositions[0][i];
        // For example, a 5-character caption starts at 179 - 8 × 5 = 139, so its last glyph ends
        // at 179.
        if (i >= kFirstRightAlignedCaption)
            x = kRightAlignedEnd - kCaptionGlyphWidth * int(std::strlen(texts[i]));
        // Size 1 with a 10-unit line step.
        DrawPageText(texts[i], x, replayHelpPositions[1][i], PalWhite, 1, 10);
    }
}

}  // namespace

void FillPageRect(int left, int top, int right, int bottom, int color)
{
    const int s = windowScale;
    // All four corners are multiplied by the scale; at scale 2, (10, 60, 101, 91) becomes (20,
    // 120, 202, 182).
    CvFillRect(backBuffer, CvRect{left * s, top * s, right * s, bottom * s}, GetPaletteBrush(color));
}

void DrawPageText(const char* text, int x, int y, int color, int size, int lineStep)
{
    const int s = windowScale;
    // Position, size and line step are scaled alike, so a page drawn at scale 2 is a doubled copy
    // of scale 1.
    DrawBitmapText(text, x * s, y * s, GetPaletteColor(color), size * s, lineStep * s);
}

void DrawHelpPageTitle(const char* title)
{
    // The title is centred on design x 251 at y 13, in size 3.
    DrawTextCentered(251, 13, title, 3, PalYellow, true);
}

void DrawReplayControlsPage()
{
    // Titles 0..5 follow the built-in page order; the two menu pages use 0 and 1.
    DrawHelpPageTitle(edition->help.pageTitles[2]);
    for (int i = kFirstShownReplayButton; i <= kLastShownReplayButton; ++i) ShowBorrowedButton(i);
    // A light blue box 56 by 21 design units, with 000 in size 2 set 5 in and 4 down from its
    // corner.
    FillPageRect(205, 260, 261, 281, PalLightBlue);
    DrawPageText("000", 210, 264, PalWhite, 2, 0);
    DrawReplayCaptions();
}

void DrawKeyControlsPage(int rowCount, const char* const* keys, const char* const* names,
                         const char* const* texts, const char* title)
{
    DrawHelpPageTitle(title);
    for (int i = 0; i < rowCount; ++i) {
        // Each row is 100 design units below the previous one, so a page's rows start at 60, 160
        // and 260.
        const int top = 60 + kKeyRowPitch * i;
        DrawKeyCap(10, top, 101);
        // The SHIFT cap spans x 10..101 and the key cap spans x 120..151, with the plus sign at x
        // 104 between them.
        DrawKeyCap(120, top, 151);
        DrawPageText(edition->help.shiftKey, 16, top + 7, PalBlack, 2, 0);
        DrawPageText("+", 104, top + 7, PalWhite, 2, 0);
        DrawPageText(keys[i], 128, top + 7, PalBlack, 2, 0);
        DrawPageText(names[i], 170, top + 11, PalLightGreen, 1, 0);
        // The description starts 46 units below the row top, below the 31-unit caps.
        DrawPageText(texts[i], 10, top + 46, PalWhite, 1, 10);
    }
}

void DrawKeyControlsPage1()
{
    const HelpTexts& help = edition->help;
    DrawKeyControlsPage(kKeyRowsPage1, keyControlKeys, help.keyControlNames, help.keyControlTexts,
                        help.pageTitles[3]);
}

void DrawKeyControlsPage2()
{
    const HelpTexts& help = edition->help;
    // Page 2 shows entries 3 and 4 by offsetting all three parallel arrays by the same count.
    const int first = kKeyRowsPage1;
    DrawKeyControlsPage(kKeyRowsPage2, keyControlKeys + first, help.keyControlNames + first,
                        help.keyControlTexts + first, help.pageTitles[4]);
}

void DrawKeyControlsPage3()
{
    const HelpTexts& help = edition->help;
    // Page 3 shows entries 5..7.
    const int first = kKeyRowsPage1 + kKeyRowsPage2;
    DrawKeyControlsPage(kKeyRowsPage3, keyControlKeys + first, help.keyControlNames + first,
                        help.keyControlTexts + first, help.pageTitles[5]);
    // The note sits at y 326, below the third row, whose description begins at 260 + 46 = 306.
    DrawPageText(help.keyControlsNote, 10, 326, PalYellow, 1, 10);
}

// Entry k is painted for built-in page k + 1; DrawBuiltinPage picks it as page - gamePages - 1.
const HelpPagePainter builtinHelpPages[builtinHelpPageCount] = {
    DrawMainMenuPage1,     DrawMainMenuPage2,    DrawReplayControlsPage,
    DrawKeyControlsPage1,  DrawKeyControlsPage2, DrawKeyControlsPage3,
};
