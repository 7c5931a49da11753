// Every edition's captions measured in the glyphs that draw them against the faces that hold them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"
#include "shell/layout.h"
#include "tests/render/drawing_fixture.h"
#include "texts/texts.h"

namespace {

struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;  // right and bottom exclusive
    bool Any() const { return right >= 0; }
};

// The pixels that drawing `text` centred on x from y inks on a black sheet, searched in the rows
// [top, bottom) of the whole width.
Ink InkOfCentredText(const char* text, int x, int y, int size, int top, int bottom)
{
    const int width = backBuffer ? CvWidth(backBuffer) : 0;
    top = std::max(top, 0);
    bottom = std::min(bottom, CvHeight(backBuffer));
    CvFillRect(backBuffer, {0, top, width, bottom}, brushes[PalBlack]);
    DrawTextCentered(x, y, text, size, PalWhite, false);
    Ink ink;
    for (int py = top; py < bottom; ++py) {
        for (int px = 0; px < width; ++px) {
            if (PixelAt(px, py) == 0) continue;
            ink.left = std::min(ink.left, px);
            ink.right = std::max(ink.right, px + 1);
            ink.top = std::min(ink.top, py);
            ink.bottom = std::max(ink.bottom, py + 1);
        }
    }
    return ink;
}

// Draws as the program of `e` would, in a 640 x 480 window.
void StartEdition(const Edition* e)
{
    edition = e;
    StartDrawingForTest(640, 480);
    LoadFontBitmaps();
    InitButtonTable();
    ComputeWindowLayout(640, 480);
}

int LineCount(const char* text)
{
    return 1 + int(std::count(text, text + std::strlen(text), '\n'));
}

// The glyph cells of `text` drawn centred on x at font size `size` (the display scale applied as the
// drawing does), from the left end of the widest line to its right end: 8 pixels a character at
// size 1. A caption fits where its cells do; the ink of a glyph may leave a column of its cell
// blank, which is no room to count on.
void CellSpan(const char* text, int x, int size, int* left, int* right)
{
    const int z = ScaleTextSize(size);
    *left = x;
    *right = x;
    for (const char* line = text; line;) {
        const char* end = std::strchr(line, '\n');
        const int n = end ? int(end - line) : int(std::strlen(line));
        *left = std::min(*left, x - 4 * z * n);
        *right = std::max(*right, x - 4 * z * n + 8 * z * n);
        line = end ? end + 1 : nullptr;
    }
}

// How far a caption runs past each side of a face (its cells across, its ink down); 0 where it
// stays inside.
struct Overrun {
    int left = 0, right = 0, top = 0, bottom = 0;
};

Overrun OverrunOf(int left, int right, const Ink& ink, int faceLeft, int faceRight, int faceTop,
                  int faceBottom)
{
    return {std::max(0, faceLeft - left), std::max(0, right - faceRight), std::max(0, faceTop - ink.top),
            std::max(0, ink.bottom - faceBottom)};
}

// Each caption of each of the 52 buttons, where the layout puts the button in a 640 x 480 window,
// stays on the face inside the bevels (the AUTO button also with its caption while the replay
// runs). A few English captions touch their bevels by design ("<<" on its narrow button, the "+"
// of the counter); a translation may do so as far as the English caption of its button does.
TEST(EditionCaptions, EveryButtonCaptionStaysOnItsFace)
{
    ASSERT_EQ(editionPrograms[0].edition, &editionEnglish);
    Overrun english[buttonCount];
    for (int e = 0; e < editionProgramCount; ++e) {
        StartEdition(editionPrograms[e].edition);
        const int s = windowScale;
        for (int i = 0; i < buttonCount; ++i) {
            const ButtonRecord& r = buttons[i];
            std::string captions[] = {r.text ? r.text : "",
                                      i == BtnReplayAuto ? edition->status.autoReplayStop : ""};
            for (const std::string& caption : captions) {
                if (caption.empty()) continue;
                // As the button draws it: centred on its face, moved by textDx and one unit more.
                const int faceLeft = r.x + r.bevel, faceRight = r.x + r.width - r.bevel;
                const int faceTop = r.y + r.bevel, faceBottom = r.y + r.height - r.bevel;
                const int size = ScaleTextSize(r.textSize);
                const int x = faceLeft + (faceRight - faceLeft) / 2 + (r.textDx + 1) * s;
                const int y = faceTop + r.textDy * s;
                const int rows = LineCount(caption.c_str()) * 10 * std::max(size, 1) + 2 * size;
                Ink ink = InkOfCentredText(caption.c_str(), x, y, r.textSize, y - 2 * size, y + rows);
                if (!ink.Any()) continue;
                int left = 0, right = 0;
                CellSpan(caption.c_str(), x, r.textSize, &left, &right);
                const Overrun overrun = OverrunOf(left, right, ink, faceLeft, faceRight, faceTop, faceBottom);
                if (e == 0) {
                    Overrun& allowed = english[i];
                    allowed = {std::max(allowed.left, overrun.left), std::max(allowed.right, overrun.right),
                               std::max(allowed.top, overrun.top), std::max(allowed.bottom, overrun.bottom)};
                    continue;
                }
                const Overrun& allowed = english[i];
                EXPECT_TRUE(overrun.left <= allowed.left && overrun.right <= allowed.right &&
                            overrun.top <= allowed.top && overrun.bottom <= allowed.bottom)
                    << editionPrograms[e].code << " button " << i << " \"" << caption << "\": cells "
                    << left << ".." << right << ", ink " << ink.top << ".." << ink.bottom << ", face "
                    << faceLeft << ".." << faceRight << " x " << faceTop << ".." << faceBottom;
            }
        }
    }
    StartEdition(&editionEnglish);
}

// Where each edition's texts of the boxes around the board must stay: the level box and the status
// box at their widths for the edition, and the prompt box above its YES and NO buttons, each with
// the longest values it is made for (level 48, four-digit counts, a numbered player of the most
// digits, a note on 48 files).
TEST(EditionCaptions, StatusLevelAndPromptTextsStayInTheirBoxes)
{
    for (int e = 0; e < editionProgramCount; ++e) {
        const char* code = editionPrograms[e].code;
        StartEdition(editionPrograms[e].edition);
        const int s = windowScale;
        char text[128], value[64];
        auto expectWithin = [&](const char* what, const char* shown, int x, int y, int size, int left,
                                int right, int bottom) {
            const int rows = LineCount(shown) * 10 * ScaleTextSize(size) + 2 * ScaleTextSize(size);
            Ink ink = InkOfCentredText(shown, x, y, size, y - 2 * ScaleTextSize(size), y + rows);
            int cellsLeft = 0, cellsRight = 0;
            CellSpan(shown, x, size, &cellsLeft, &cellsRight);
            EXPECT_TRUE(cellsLeft >= left && cellsRight <= right && ink.bottom <= bottom)
                << code << " " << what << " \"" << shown << "\": cells " << cellsLeft << ".." << cellsRight
                << " down to " << ink.bottom << ", room " << left << ".." << right << " down to " << bottom;
        };
        const StatusTexts& status = edition->status;

        // The level box from the left margin to 4 units before the status box.
        std::snprintf(text, sizeof text, status.level, 48);
        const int levelLeft = 4 * s, levelWidth = statusArea.left - 8 * s;
        expectWithin("level box", text, levelLeft + levelWidth / 2 + s, statusArea.top + 9 * s, 2,
                     levelLeft, levelLeft + levelWidth, statusArea.bottom);

        // The status box: moves and best at size 2, steps below them at size 1.
        const int cx = (statusArea.left + statusArea.right) / 2, y0 = statusArea.top + 9 * s;
        std::snprintf(value, sizeof value, status.moves, 999);
        std::snprintf(text, sizeof text, "%s (+99)", value);
        expectWithin("moves", text, cx, y0 - 5 * s, 2, statusArea.left, statusArea.right, statusArea.bottom);
        std::snprintf(text, sizeof text, status.best, 9999);
        expectWithin("best", text, cx, y0 - 5 * s, 2, statusArea.left, statusArea.right, statusArea.bottom);
        expectWithin("not solved", status.notSolved, cx, y0, 2, statusArea.left, statusArea.right,
                     statusArea.bottom);
        std::snprintf(value, sizeof value, status.steps, 9999);
        std::snprintf(text, sizeof text, "%s (+999)", value);
        expectWithin("steps", text, cx, y0 + 15 * s, 1, statusArea.left, statusArea.right, statusArea.bottom);

        // The prompt box's face, its texts above YES and NO.
        const ButtonRecord& box = buttons[BtnPromptBox];
        const int faceLeft = box.x + box.bevel, faceRight = box.x + box.width - box.bevel;
        const int promptX = faceLeft + (faceRight - faceLeft) / 2 + s;
        const int promptTop = box.y + box.bevel, buttonsTop = buttons[BtnYes].y;
        const PromptTexts& prompts = edition->prompts;
        expectWithin("quit prompt", prompts.reallyQuit, promptX,
                     promptTop + edition->layout.quitPromptTop * s, 2, faceLeft, faceRight, buttonsTop);
        for (const char* first : {prompts.deleteSavedBoard, prompts.deleteBestSolution}) {
            std::snprintf(value, sizeof value, prompts.forLevelFromDisk, 48);
            std::snprintf(text, sizeof text, "%s\n\n%s", first, value);
            expectWithin("delete prompt", text, promptX, promptTop + 21 * s, 1, faceLeft, faceRight,
                         buttonsTop);
        }
        long long mostDigits = 1;
        for (int d = 0; d < edition->playerDigitLimit; ++d) mostDigits *= 10;
        std::snprintf(value, sizeof value, edition->player.boxFormat, int(std::min(mostDigits - 1, 2147483647LL)));
        std::snprintf(text, sizeof text, prompts.deleteAllSavedBoards, value);
        expectWithin("delete-all prompt", text, promptX, promptTop + 21 * s, 1, faceLeft, faceRight, buttonsTop);
        // The notes are drawn from their left end, centred on the box's middle by their length.
        for (int files : {1, 48}) {
            std::snprintf(text, sizeof text, files == 1 ? prompts.noteOneFile : prompts.noteFiles, files);
            const int k = int(std::strlen(text));
            expectWithin("note", text, (251 - 4 * k) * s + originX + 4 * k * s, 281 * s + originY, 1,
                         faceLeft, faceRight, box.y + box.height - box.bevel);
        }
    }
    StartEdition(&editionEnglish);
}

}  // namespace
