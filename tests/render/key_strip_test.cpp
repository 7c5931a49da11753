// The key strip: icons and letters for the settings, crossed circles, and its refresh.
#include <gtest/gtest.h>

#include <initializer_list>

#include "drawing_fixture.h"
#include "engine/upcalls.h"
#include "golden.h"
#include "render/back_buffer.h"
#include "render/key_strip.h"
#include "render/palette.h"
#include "render/render_hooks.h"
#include "render/view_areas.h"

namespace {

struct StripSettings {
    int sound, numbers, viewHidden, steps, black, magic, controls;
};
StripSettings current;

void UseSettings(const StripSettings& settings)
{
    current = settings;
    upcalls.soundOn = [] { return current.sound; };
    upcalls.numberDisplay = [] { return current.numbers; };
    renderHooks.viewHidden = [] { return current.viewHidden; };
    renderHooks.expertMode = [] { return current.steps; };
    renderHooks.blackBackground = [] { return current.black; };
    renderHooks.magicDisplayMode = [] { return current.magic; };
    renderHooks.drawControls = [] { return current.controls; };
}

// The strip's area at the current scale, one scale unit of margin around it.
CvRect StripArea()
{
    int s = windowScale;
    return {2 * s, 130 * s, 26 * s, 374 * s};
}

// Draws the strip under each setting on the board background and puts the pictures side by side.
void ExpectStripsGolden(std::initializer_list<StripSettings> variants, const char* name)
{
    CvRect area = StripArea();
    int width = area.right - area.left, height = area.bottom - area.top;
    CvSurface* row = CvCreateSurface(width * int(variants.size()), height);
    int k = 0;
    for (const StripSettings& settings : variants) {
        UseSettings(settings);
        CvFillRect(backBuffer, windowArea, brushes[GetBoardBackground()]);
        DrawKeyStrip();
        CvBlit(row, k++ * width, 0, width, height, backBuffer, area.left, area.top, CvRopSrcCopy);
    }
    EXPECT_TRUE(MatchesGolden(row, name));
    CvDestroySurface(row);
}

const StripSettings allOff = {0, 0, 0, 0, 0, 0, 1};
const StripSettings allOn = {1, 1, 1, 1, 0, 1, 1};
const StripSettings allOnBlack = {1, 1, 1, 1, 1, 2, 1};

TEST(DrawKeyStrip, ShowsEverySettingAtScaleOne)
{
    StartDrawingForTest(640, 480);
    ExpectStripsGolden({allOff, allOn, allOnBlack}, "key_strip_scale1");
}

TEST(DrawKeyStrip, ShowsEverySettingAtScaleTwo)
{
    // The letters stay in the 6 x 10 small font; the icons, rings and hatches grow.
    StartDrawingForTest(1280, 960);
    ExpectStripsGolden({allOff, allOnBlack}, "key_strip_scale2");
}

TEST(RefreshKeyStrip, ClearsToTheBackgroundAndDrawsOnlyWhenControlsAreShown)
{
    StartDrawingForTest(640, 480);
    StripSettings hidden = allOn;
    hidden.controls = 0;
    UseSettings(hidden);
    CvFillRect(backBuffer, windowArea, brushes[PalOrange]);
    RefreshKeyStrip();
    ASSERT_EQ(invalidatedRects.size(), 1u);
    EXPECT_EQ(invalidatedRects[0].left, 3);
    EXPECT_EQ(invalidatedRects[0].top, 134);
    EXPECT_EQ(invalidatedRects[0].right, 24);
    EXPECT_EQ(invalidatedRects[0].bottom, 372);
    for (int y = 134; y < 372; ++y)
        for (int x = 3; x < 24; ++x)
            ASSERT_EQ(CvGetPixel(backBuffer, x, y), palette[PalDarkGrey]) << x << "," << y;
    EXPECT_EQ(CvGetPixel(backBuffer, 24, 200), palette[PalOrange]);

    UseSettings(allOn);
    RefreshKeyStrip();
    PngPicture refreshed = TakePicture(backBuffer);
    CvFillRect(backBuffer, {3, 134, 24, 372}, brushes[PalDarkGrey]);
    DrawKeyStrip();
    EXPECT_TRUE(TakePicture(backBuffer).pixels == refreshed.pixels);
}

TEST(DrawCrossedCircle, RingAndBarAreScalePlusOnePixelsThick)
{
    for (int s : {1, 2, 3}) {
        StartDrawingForTest(640 * s, 480 * s);
        DrawCrossedCircle(134);
        // Along the ring's left side, at its middle row: s + 1 dark-red pixels from 5s inwards.
        int y = (134 * s + (134 + 17) * s) / 2;
        int x = 5 * s;
        for (int i = 0; i <= s; ++i)
            EXPECT_EQ(CvGetPixel(backBuffer, x + i, y), palette[PalDarkRed]) << "scale " << s;
        EXPECT_EQ(CvGetPixel(backBuffer, x + s + 1, y), palette[PalBlack]) << "scale " << s;
        EXPECT_EQ(CvGetPixel(backBuffer, x - 1, y), palette[PalBlack]) << "scale " << s;
    }
}

}  // namespace
