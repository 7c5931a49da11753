// The button table and button drawing: faces, captions, bevels, states and invalidation.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/buttons.h"
#include "render/palette.h"
#include "render/view_areas.h"

namespace {

// Places every button for a client of 640s x 480s as the window layout does at that scale.
void PlaceButtons(int s)
{
    static int placedScale = 1;
    for (ButtonRecord& b : buttons) {
        b.x = int16_t(s * b.designX);
        b.y = int16_t(s * b.designY);
        b.width = int16_t(b.width / placedScale * s);
        b.height = int16_t(b.height / placedScale * s);
        b.bevel = uint8_t(b.bevel / placedScale * s);
    }
    placedScale = s;
}

void SetUpButtons(int s)
{
    StartDrawingForTest(640 * s, 480 * s);
    InitButtonTable();
    PlaceButtons(s);
    for (ButtonRecord& b : buttons)
        b.state = Hidden;
}

void ExpectGoldenCrop(const CvRect& area, const char* name)
{
    CvSurface* crop = CvCreateSurface(area.right - area.left, area.bottom - area.top);
    CvBlit(crop, 0, 0, area.right - area.left, area.bottom - area.top, backBuffer, area.left,
           area.top, CvRopSrcCopy);
    EXPECT_TRUE(MatchesGolden(crop, name));
    CvDestroySurface(crop);
}

TEST(ButtonTable, HoldsTheEditionsCaptionsAndStartsWithTheMainPanelShown)
{
    InitButtonTable();
    EXPECT_STREQ(buttons[BtnResetBoard].text, "RESET BOARD");
    EXPECT_STREQ(buttons[BtnHelpQuit].text, "quit\n\nhelp");
    EXPECT_STREQ(buttons[BtnAllSolved].text, "\x7F");
    EXPECT_EQ(buttons[BtnExit].textSize, 2);
    EXPECT_EQ(buttons[BtnPartFound].width, 351);
    // The edition's unused placement slots read as button 0 and must leave it as it is.
    EXPECT_EQ(buttons[BtnLevelBack10].width, 18);
    EXPECT_EQ(buttons[BtnReplayFast].repeatMs, 0);
    EXPECT_EQ(buttons[BtnUndoMove].repeatMs, 100);
    EXPECT_EQ(buttons[BtnPromptBox].flags, 0x86);
    for (int i = 0; i < buttonCount; ++i)
        EXPECT_EQ(buttons[i].onClick, nullptr) << "the shell fills the actions, button " << i;
}

TEST(DrawButton, MainPanelInItsThreeStates)
{
    SetUpButtons(1);
    CvFillRect(backBuffer, {500, 0, 640, 445}, brushes[PalDarkGrey]);
    for (int i = BtnLevelBack10; i <= BtnExit; ++i)
        buttons[i].state = Enabled;
    buttons[BtnSaveBoard].state = Disabled;
    buttons[BtnUndoMove].state = Disabled;
    buttons[BtnReplayBest].state = Hidden;  // leaves the grey beneath
    for (int i = 0; i < buttonCount; ++i)
        DrawButton(i);
    ExpectGoldenCrop({500, 0, 640, 445}, "buttons_main_panel");
}

TEST(DrawButton, BoxesWithBlackShadowsAndSeveralLines)
{
    SetUpButtons(1);
    for (int i : {BtnPromptBox, BtnYes, BtnNo, BtnHelpQuit, BtnAllSolved})
        buttons[i].state = Enabled;
    buttons[BtnPromptBox].text = "Really quit?";
    buttons[BtnPromptBox].textSize = 2;
    buttons[BtnPromptBox].textDy = 37;
    for (int i = 0; i < buttonCount; ++i)
        DrawButton(i);
    ExpectGoldenCrop({0, 0, 380, 430}, "buttons_boxes");
}

TEST(DrawButton, ResetBoardAtScaleTwo)
{
    // 260 x 50 pixels with a 10-pixel bevel; the caption at size 2 starts 8 pixels below the
    // face's top.
    SetUpButtons(2);
    buttons[BtnResetBoard].state = Enabled;
    DrawButton(BtnResetBoard);
    const ButtonRecord& r = buttons[BtnResetBoard];
    EXPECT_EQ(r.width, 260);
    EXPECT_EQ(r.height, 50);
    EXPECT_EQ(r.bevel, 10);
    ExpectGoldenCrop({r.x - 2, r.y - 2, r.x + r.width + 2, r.y + r.height + 2},
                     "buttons_reset_board_scale2");
}

TEST(DrawButton, BevelsMeetOnTheDiagonalsAndLeaveTheFace)
{
    SetUpButtons(1);
    ButtonRecord& r = buttons[BtnYes];  // 41 x 21, bevel 3
    r.state = Enabled;
    r.text = nullptr;
    DrawButton(BtnYes);
    const uint32_t light = palette[PalLightGrey], dark = palette[PalDarkGrey];
    const uint32_t face = palette[PalDarkGreen];
    EXPECT_EQ(PixelAt(r.x, r.y), light);
    EXPECT_EQ(PixelAt(r.x + 40, r.y), light);           // top-right corner: the light bevel
    EXPECT_EQ(PixelAt(r.x + 40, r.y + 1), dark);
    EXPECT_EQ(PixelAt(r.x, r.y + 20), light);           // bottom-left corner
    EXPECT_EQ(PixelAt(r.x + 1, r.y + 20), dark);
    EXPECT_EQ(PixelAt(r.x + 40, r.y + 20), dark);
    EXPECT_EQ(PixelAt(r.x + 2, r.y + 2), light);
    EXPECT_EQ(PixelAt(r.x + 3, r.y + 3), face);
    EXPECT_EQ(PixelAt(r.x + 37, r.y + 17), face);
    EXPECT_EQ(PixelAt(r.x + 38, r.y + 17), dark);
    EXPECT_EQ(PixelAt(r.x + 37, r.y + 18), dark);
    EXPECT_EQ(PixelAt(r.x + 41, r.y + 10), 0u);          // nothing right of the button
}

TEST(SetButtonState, DrawsAndInvalidatesButHidingLeavesTheImage)
{
    SetUpButtons(1);
    const ButtonRecord& r = buttons[BtnHelp];
    SetButtonState(BtnHelp, Enabled);
    ASSERT_EQ(invalidatedRects.size(), 1u);
    EXPECT_EQ(invalidatedRects[0].left, r.x);
    EXPECT_EQ(invalidatedRects[0].top, r.y);
    EXPECT_EQ(invalidatedRects[0].right, r.x + r.width);
    EXPECT_EQ(invalidatedRects[0].bottom, r.y + r.height);
    EXPECT_EQ(PixelAt(r.x + 6, r.y + 6), palette[PalLightGreen]);
    SetButtonState(BtnHelp, Disabled);
    EXPECT_EQ(PixelAt(r.x + 6, r.y + 6), palette[PalBlack]);
    EXPECT_EQ(PixelAt(r.x, r.y), palette[PalLightGrey]);
    SetButtonState(BtnHelp, Hidden);
    EXPECT_EQ(r.state, Hidden);
    EXPECT_EQ(PixelAt(r.x, r.y), palette[PalLightGrey]);
    EXPECT_EQ(invalidatedRects.size(), 3u);
    SetButtonState(buttonCount, Enabled);  // no such button: nothing happens
    EXPECT_EQ(invalidatedRects.size(), 3u);
}

}  // namespace

// A screen's black background leaves out the rectangles of the buttons said to cover them, so
// each must paint every pixel of its rectangle, in both drawn states, at every scale; and a
// button drawn as polygons must not be said to.
TEST(CollectCoveringButtons, EveryButtonNamedPaintsItsWholeRectangle)
{
    const CvBrush sentinel = CvSolidBrush(0x010203);  // in no palette
    for (int s = 1; s <= 3; ++s)
        for (int state : {Enabled, Disabled}) {
            SetUpButtons(s);
            for (int i = 0; i < buttonCount; ++i)
                buttons[i].state = uint8_t(state);
            CvRect covered[buttonCount];
            const int count = CollectCoveringButtons(0, buttonCount - 1, covered, 0, buttonCount);
            EXPECT_EQ(count, buttonCount);
            for (int i = 0; i < buttonCount; ++i) {
                const ButtonRecord& r = buttons[i];
                CvFillRect(backBuffer, {r.x, r.y, r.x + r.width, r.y + r.height}, sentinel);
                const uint32_t unpainted = CvGetPixel(backBuffer, r.x, r.y);
                DrawButton(i);
                for (int y = r.y; y < r.y + r.height; ++y)
                    for (int x = r.x; x < r.x + r.width; ++x)
                        ASSERT_NE(CvGetPixel(backBuffer, x, y), unpainted)
                            << "button " << i << ", scale " << s << ", at " << x - r.x << ","
                            << y - r.y;
            }
        }
    SetUpButtons(1);
    buttons[BtnYes].state = Enabled;
    buttons[BtnYes].height = int16_t(2 * buttons[BtnYes].bevel - 1);
    buttons[BtnNo].state = Hidden;
    CvRect covered[2];
    EXPECT_EQ(CollectCoveringButtons(BtnYes, BtnNo, covered, 0, 2), 0);
}
