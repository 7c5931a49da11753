/*
 * Tests ComputeWindowLayout and ComputeLevelGridLayout. Together they turn a client size into an
 * integer scale, a centring origin, the board, status and panel rectangles, the button geometry
 * and the level grid thumbnail sizes. The layout is written to globals that other code reads, so
 * SetUp, TearDown and every table case go back to 640 × 480. Each case then starts from scale 1
 * sizes.
 */
#include <gtest/gtest.h>

#include "games/game_load.h"
#include "render/buttons.h"
#include "render/view_areas.h"
#include "shell/layout.h"
#include "texts/texts.h"

// Found by argument lookup beside CvRect, so they stay outside the anonymous namespace.
static bool operator==(const CvRect& a, const CvRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The test framework calls PrintTo to show a CvRect in a failed comparison instead of its raw
// bytes.
static void PrintTo(const CvRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

struct AreaCase {
    int width, height;
    int scale, originX, originY;
    CvRect board, status, panel;
};

// Every case starts from a layout at 640 × 480, so the table's sizes are those of scale 1.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ComputeWindowLayout(640, 480); }
    void TearDown() override { ComputeWindowLayout(640, 480); }
};

TEST_F(LayoutTest, ScaleOriginAndAreasFollowTheClientSize)
{
    // The scale is the whole number of 640 × 480 areas that fit, and the origin is half the spare
    // room. For 1279 × 959 the scale is 1 and the origin is (319, 239), and the board takes all
    // the spare width, reaching 500 + 639 = 1139. For 1300 × 1000 the scale is 2, the spare is 20
    // × 40 and the origin is (10, 20).
    const AreaCase cases[] = {
        {640, 480, 1, 0, 0, {0, 0, 500, 440}, {320, 444, 636, 476}, {505, 90, 635, 440}},
        {641, 480, 1, 0, 0, {0, 0, 501, 440}, {320, 444, 637, 476}, {506, 90, 636, 440}},
        {1280, 960, 2, 0, 0, {0, 0, 1000, 880}, {640, 888, 1272, 952}, {1010, 180, 1270, 880}},
        {1279, 959, 1, 319, 239, {0, 0, 1139, 919}, {639, 923, 1275, 955}, {1144, 90, 1274, 440}},
        {1280, 900, 1, 320, 210, {0, 0, 1140, 860}, {640, 864, 1276, 896}, {1145, 90, 1275, 440}},
        {1300, 1000, 2, 10, 20, {0, 0, 1020, 920}, {650, 928, 1292, 992}, {1030, 180, 1290, 880}},
        // Smaller than the design area: laid out as 640 × 480.
        {300, 200, 1, 0, 0, {0, 0, 500, 440}, {320, 444, 636, 476}, {505, 90, 635, 440}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        ComputeWindowLayout(c.width, c.height);
        EXPECT_EQ(windowScale, c.scale);
        EXPECT_EQ(originX, c.originX);
        EXPECT_EQ(originY, c.originY);
        // The window area is never smaller than 640 × 480, even for a smaller client.
        EXPECT_EQ(windowArea, (CvRect{0, 0, std::max(c.width, 640), std::max(c.height, 480)}));
        EXPECT_EQ(boardArea, c.board);
        EXPECT_EQ(statusArea, c.status);
        EXPECT_EQ(panelArea, c.panel);
        // Resets after each case, so a scaled layout never feeds the next case.
        ComputeWindowLayout(640, 480);
    }
}

// An edition whose "Best: %i moves" is 21 characters long widens the status box to the left.
TEST_F(LayoutTest, ALongBestTextWidensTheStatusArea)
{
    // A copy, so only the status text differs; the global edition pointer is put back before the
    // test ends.
    Edition longBest = *edition;
    longBest.status.best = "Mejor: %i movimientos";
    const Edition* saved = edition;
    edition = &longBest;
    ComputeWindowLayout(640, 480);
    // The status box starts at 250 instead of 320 at scale 1, and at 502 instead of 640 at scale
    // 2. TearDown then recomputes with the restored edition.
    EXPECT_EQ(statusArea.left, 250);
    ComputeWindowLayout(1280, 960);
    EXPECT_EQ(statusArea.left, 502);
    edition = saved;
}

struct ButtonCase {
    int button;
    int x, y, width, height, bevel;
};

void ExpectButtons(int width, int height, std::initializer_list<ButtonCase> cases)
{
    ComputeWindowLayout(width, height);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", button " << c.button);
        const ButtonRecord& b = buttons[c.button];
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_EQ(b.bevel, c.bevel);
    }
}

// Right-anchored (0, 5, 16), centred (18, 19, prompt box 17), centred and bottom-anchored (21,
// 41), and unanchored (47) buttons.
TEST_F(LayoutTest, ButtonsFollowTheirAnchors)
{
    // Panel buttons follow the right edge (505 at 640 wide, 506 at 641), while centred ones keep
    // 200 because the origin stays 0. At 1300 × 1000, BtnYes is placed at 2 × 200 + 10 and 2 × 240
    // + 20, adding the origin. BtnHelpQuit goes to 2 × 385 + 40 = 810, taking the whole vertical
    // spare. BtnAllSolved is only scaled.
    ExpectButtons(640, 480, {{BtnLevelBack10, 505, 5, 18, 18, 2},
                             {BtnResetBoard, 505, 90, 130, 25, 5},
                             {BtnExit, 505, 409, 130, 31, 5},
                             {BtnPromptBox, 130, 150, 241, 151, 5},
                             {BtnYes, 200, 240, 41, 21, 3},
                             {BtnHelpQuit, 230, 385, 41, 41, 3},
                             {BtnScoreMoves, 25, 415, 61, 21, 3},
                             {BtnAllSolved, 2, 2, 16, 15, 2}});
    ExpectButtons(641, 480, {{BtnLevelBack10, 506, 5, 18, 18, 2},
                             {BtnExit, 506, 409, 130, 31, 5},
                             {BtnYes, 200, 240, 41, 21, 3},
                             {BtnHelpQuit, 230, 385, 41, 41, 3},
                             {BtnAllSolved, 2, 2, 16, 15, 2}});
    ExpectButtons(1280, 960, {{BtnLevelBack10, 1010, 10, 36, 36, 4},
                              {BtnResetBoard, 1010, 180, 260, 50, 10},
                              {BtnExit, 1010, 818, 260, 62, 10},
                              {BtnPromptBox, 260, 300, 482, 302, 10},
                              {BtnYes, 400, 480, 82, 42, 6},
                              {BtnHelpQuit, 460, 770, 82, 82, 6},
                              {BtnScoreMoves, 50, 830, 122, 42, 6},
                              {BtnAllSolved, 4, 4, 32, 30, 4}});
    ExpectButtons(1300, 1000, {{BtnLevelBack10, 1030, 10, 36, 36, 4},
                               {BtnYes, 410, 500, 82, 42, 6},
                               {BtnHelpQuit, 470, 810, 82, 82, 6},
                               {BtnAllSolved, 4, 4, 32, 30, 4}});
}

TEST_F(LayoutTest, ShrinkingBackToScaleOneRestoresTheTableSizes)
{
    // Scale 3 gives 3 × 130 = 390. Coming back down gives 260 and then 130, so sizes come from the
    // table times the scale, not from the previous layout.
    ComputeWindowLayout(1920, 1440);
    EXPECT_EQ(buttons[BtnResetBoard].width, 390);
    ComputeWindowLayout(1280, 960);
    EXPECT_EQ(buttons[BtnResetBoard].width, 260);
    ComputeWindowLayout(640, 480);
    EXPECT_EQ(buttons[BtnResetBoard].width, 130);
    EXPECT_EQ(buttons[BtnResetBoard].height, 25);
    EXPECT_EQ(buttons[BtnResetBoard].bevel, 5);
}

TEST_F(LayoutTest, OverviewThumbnailsAreAtLeastFourPixels)
{
    int32_t savedGridSize = gridSize;
    // With gridSize 5 the cells equal the 500 × 440 board area split five ways: 100 × 88, and 200
    // × 176 at scale 2.
    gridSize = 5;
    ComputeWindowLayout(640, 480);
    ComputeLevelGridLayout();
    EXPECT_EQ(gridCellWidth, 100);
    EXPECT_EQ(gridCellHeight, 88);
    EXPECT_EQ(gridThumbCell, 4);  // (88 - 14) / 22 = 3, raised
    ComputeWindowLayout(1280, 960);
    ComputeLevelGridLayout();
    EXPECT_EQ(gridCellWidth, 200);
    EXPECT_EQ(gridCellHeight, 176);
    EXPECT_EQ(gridThumbCell, 6);  // min((200 - 16) / 22, (176 - 28) / 22)
    // Restores the global grid size so later tests lay out their own grid.
    gridSize = savedGridSize;
}

}  // namespace
