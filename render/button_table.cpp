/*
 * Holds the start-up values of the 52 button records and the two routines that overwrite parts of
 * them before use. Each record starts with x and y equal to designX and designY. Its flags combine
 * the ButtonFlag bits: 0x01 anchors the side panel to the right edge, 0x06 centres a dialog
 * control on both axes, 0x86 also adds the black shadow, 0x8A centres x and anchors y to the
 * bottom, and 0x80 gives only the black shadow. The initialiser sets neither text nor onClick, so
 * both start as null pointers. InitButtonTable later fills in the captions, and the shell fills in
 * the actions. InitButtonTable must run before the first layout, because it rewrites designX and
 * x.
 */
#include "render/buttons.h"

#include <algorithm>
#include <cstdint>

#include "render/palette.h"

// Values as at start-up; x and y hold the places at a 640 x 480 client until the first layout.
// The undo and replay repeats (buttons 8, 9, 24..29) are replaced from the settings at start-up.
ButtonRecord buttons[buttonCount] = {
    // 0 BtnLevelBack10
    {.designX = 505, .designY = 5, .x = 505, .y = 5, .width = 18, .height = 18,
     .textDx = 1, .textDy = 3, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 250},
    // 1 BtnLevelBack1
    {.designX = 524, .designY = 5, .x = 524, .y = 5, .width = 18, .height = 18,
     .textDx = 0, .textDy = 3, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 250},
    // 2 BtnLevel
    {.designX = 543, .designY = 5, .x = 543, .y = 5, .width = 54, .height = 18,
     .textDx = 0, .textDy = 3, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 3 BtnLevelForward1
    {.designX = 598, .designY = 5, .x = 598, .y = 5, .width = 18, .height = 18,
     .textDx = 0, .textDy = 3, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkGreen, .textColor = PalWhite, .repeatMs = 250},
    // 4 BtnLevelForward10
    {.designX = 617, .designY = 5, .x = 617, .y = 5, .width = 18, .height = 18,
     .textDx = -1, .textDy = 3, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkGreen, .textColor = PalWhite, .repeatMs = 250},
    // 5 BtnResetBoard
    {.designX = 505, .designY = 90, .x = 505, .y = 90, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 6 BtnSaveBoard
    {.designX = 505, .designY = 119, .x = 505, .y = 119, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 7 BtnLoadBoard
    {.designX = 505, .designY = 148, .x = 505, .y = 148, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 8 BtnUndoStep
    {.designX = 505, .designY = 177, .x = 505, .y = 177, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 9 BtnUndoMove
    {.designX = 505, .designY = 206, .x = 505, .y = 206, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 10 BtnReplayCurrent
    {.designX = 505, .designY = 235, .x = 505, .y = 235, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightCyan, .textColor = PalBlack, .repeatMs = 0},
    // 11 BtnReplayBest
    {.designX = 505, .designY = 264, .x = 505, .y = 264, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightCyan, .textColor = PalBlack, .repeatMs = 0},
    // 12 BtnScoreboard
    {.designX = 505, .designY = 293, .x = 505, .y = 293, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalYellow, .textColor = PalBlack, .repeatMs = 0},
    // 13 BtnSetUp
    {.designX = 505, .designY = 322, .x = 505, .y = 322, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalYellow, .textColor = PalBlack, .repeatMs = 0},
    // 14 BtnHelp
    {.designX = 505, .designY = 351, .x = 505, .y = 351, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightGreen, .textColor = PalBlack, .repeatMs = 0},
    // 15 BtnInfo
    {.designX = 505, .designY = 380, .x = 505, .y = 380, .width = 130, .height = 25,
     .textDx = 0, .textDy = 4, .bevel = 5, .textSize = 1, .flags = 0x01,
     .state = Enabled, .faceColor = PalLightGreen, .textColor = PalBlack, .repeatMs = 0},
    // 16 BtnExit
    {.designX = 505, .designY = 409, .x = 505, .y = 409, .width = 130, .height = 31,
     .textDx = 0, .textDy = 3, .bevel = 5, .textSize = 2, .flags = 0x01,
     .state = Enabled, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 0},
    // 17 BtnPromptBox
    {.designX = 130, .designY = 150, .x = 130, .y = 150, .width = 241, .height = 151,
     .textDx = 0, .textDy = 0, .bevel = 5, .textSize = 0, .flags = 0x86,
     .state = Hidden, .faceColor = PalYellow, .textColor = PalBlack, .repeatMs = 0},
    // 18 BtnYes
    {.designX = 200, .designY = 240, .x = 200, .y = 240, .width = 41, .height = 21,
     .textDx = 0, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x06,
     .state = Hidden, .faceColor = PalDarkGreen, .textColor = PalWhite, .repeatMs = 0},
    // 19 BtnNo
    {.designX = 260, .designY = 240, .x = 260, .y = 240, .width = 41, .height = 21,
     .textDx = 0, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x06,
     .state = Hidden, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 0},
    // 20 BtnHelpPrev
    {.designX = 160, .designY = 385, .x = 160, .y = 385, .width = 61, .height = 41,
     .textDx = 0, .textDy = 23, .bevel = 3, .textSize = 1, .flags = 0x8A,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 250},
    // 21 BtnHelpQuit
    {.designX = 230, .designY = 385, .x = 230, .y = 385, .width = 41, .height = 41,
     .textDx = 0, .textDy = 3, .bevel = 3, .textSize = 1, .flags = 0x8A,
     .state = Hidden, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 0},
    // 22 BtnHelpNext
    {.designX = 280, .designY = 385, .x = 280, .y = 385, .width = 61, .height = 41,
     .textDx = 0, .textDy = 23, .bevel = 3, .textSize = 1, .flags = 0x8A,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 250},
    // 23 BtnReplayPanel
    {.designX = 505, .designY = 136, .x = 505, .y = 136, .width = 130, .height = 291,
     .textDx = 0, .textDy = 0, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 24 BtnReplayStepBack
    {.designX = 515, .designY = 148, .x = 515, .y = 148, .width = 51, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 25 BtnReplayStepForward
    {.designX = 574, .designY = 148, .x = 574, .y = 148, .width = 51, .height = 36,
     .textDx = 2, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 26 BtnReplayMoveBack
    {.designX = 515, .designY = 193, .x = 515, .y = 193, .width = 51, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 27 BtnReplayMoveForward
    {.designX = 574, .designY = 193, .x = 574, .y = 193, .width = 51, .height = 36,
     .textDx = 2, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 28 BtnReplayRewind
    {.designX = 515, .designY = 238, .x = 515, .y = 238, .width = 51, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 29 BtnReplayFast
    {.designX = 574, .designY = 238, .x = 574, .y = 238, .width = 51, .height = 36,
     .textDx = 2, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 0},
    // 30 BtnReplayAuto
    {.designX = 515, .designY = 283, .x = 515, .y = 283, .width = 110, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 0},
    // 31 BtnReplayGo
    {.designX = 585, .designY = 328, .x = 585, .y = 328, .width = 40, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 0},
    // 32 BtnReplayQuit
    {.designX = 515, .designY = 373, .x = 515, .y = 373, .width = 110, .height = 36,
     .textDx = 0, .textDy = 7, .bevel = 4, .textSize = 2, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 0},
    // 33 BtnCounterPlus100
    {.designX = 525, .designY = 324, .x = 525, .y = 324, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 34 BtnCounterPlus10
    {.designX = 541, .designY = 324, .x = 541, .y = 324, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 35 BtnCounterPlus1
    {.designX = 557, .designY = 324, .x = 557, .y = 324, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 36 BtnCounterMinus100
    {.designX = 525, .designY = 357, .x = 525, .y = 357, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 37 BtnCounterMinus10
    {.designX = 541, .designY = 357, .x = 541, .y = 357, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 38 BtnCounterMinus1
    {.designX = 557, .designY = 357, .x = 557, .y = 357, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 39 BtnCounterPlus1000
    {.designX = 517, .designY = 324, .x = 517, .y = 324, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 40 BtnCounterMinus1000
    {.designX = 517, .designY = 357, .x = 517, .y = 357, .width = 14, .height = 10,
     .textDx = 0, .textDy = 0, .bevel = 2, .textSize = 1, .flags = 0x01,
     .state = Hidden, .faceColor = PalLightBlue, .textColor = PalWhite, .repeatMs = 100},
    // 41 BtnScoreMoves
    {.designX = 25, .designY = 415, .x = 25, .y = 415, .width = 61, .height = 21,
     .textDx = 1, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 42 BtnScoreRecords
    {.designX = 95, .designY = 415, .x = 95, .y = 415, .width = 71, .height = 21,
     .textDx = 1, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 43 BtnScoreAbsDiff
    {.designX = 175, .designY = 415, .x = 175, .y = 415, .width = 86, .height = 21,
     .textDx = 1, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 44 BtnScorePercentDiff
    {.designX = 270, .designY = 415, .x = 270, .y = 415, .width = 66, .height = 21,
     .textDx = 1, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 45 BtnScoreOverview
    {.designX = 345, .designY = 415, .x = 345, .y = 415, .width = 76, .height = 21,
     .textDx = 0, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 46 BtnScoreQuit
    {.designX = 430, .designY = 415, .x = 430, .y = 415, .width = 46, .height = 21,
     .textDx = 0, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkRed, .textColor = PalWhite, .repeatMs = 0},
    // 47 BtnAllSolved
    {.designX = 2, .designY = 2, .x = 2, .y = 2, .width = 16, .height = 15,
     .textDx = -1, .textDy = 2, .bevel = 2, .textSize = 1, .flags = 0x80,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalWhite, .repeatMs = 0},
    // 48 BtnMilestone
    {.designX = 130, .designY = 150, .x = 130, .y = 150, .width = 241, .height = 151,
     .textDx = 2, .textDy = 17, .bevel = 5, .textSize = 2, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkGreen, .textColor = PalWhite, .repeatMs = 0},
    // 49 BtnMilestoneOk
    {.designX = 230, .designY = 260, .x = 230, .y = 260, .width = 41, .height = 21,
     .textDx = 0, .textDy = 4, .bevel = 3, .textSize = 1, .flags = 0x06,
     .state = Hidden, .faceColor = PalYellow, .textColor = PalBlack, .repeatMs = 0},
    // 50 BtnTeleporter
    {.designX = 2, .designY = 2, .x = 2, .y = 2, .width = 27, .height = 26,
     .textDx = -5, .textDy = 7, .bevel = 2, .textSize = 1, .flags = 0x80,
     .state = Hidden, .faceColor = PalYellow, .textColor = PalBlack, .repeatMs = 0},
    // 51 BtnPartFound
    {.designX = 75, .designY = 150, .x = 75, .y = 150, .width = 351, .height = 141,
     .textDx = 0, .textDy = 16, .bevel = 6, .textSize = 2, .flags = 0x86,
     .state = Hidden, .faceColor = PalDarkBlue, .textColor = PalYellow, .repeatMs = 0},
};

// Writes only repeatMs, and only of the eight buttons named here. Every other button keeps the
// interval given in the table. Calling it again with new settings simply overwrites the earlier
// values.
void SetReplayRepeats(uint32_t replayDelay, uint32_t fastForward)
{
    // These seven buttons (8, 9 and 24..28) repeat at the full delay. BtnReplayFast (29) gets a
    // shorter interval below. The counter buttons (33..40) also repeat, but they keep their fixed
    // 100 ms from the table.
    static const int everyDelay[] = {BtnUndoStep,          BtnUndoMove,       BtnReplayStepBack,
                                     BtnReplayStepForward, BtnReplayMoveBack, BtnReplayMoveForward,
                                     BtnReplayRewind};
    // Clamps the delay to 16 bits so the uint16_t cast below cannot wrap. For example, 70000 ms is
    // stored as 65535 rather than 70000 - 65536 = 4464. A replayDelay of 0 is stored as 0, which
    // the field's own comment treats as firing once.
    const uint32_t delay = std::min<uint32_t>(replayDelay, UINT16_MAX);
    for (int button : everyDelay) buttons[button].repeatMs = uint16_t(delay);
    // A fastForward of 0 divides by 1 instead of dividing by zero. The division truncates, so a
    // delay of 100 with fastForward 3 gives 33. Because the result is never above delay, it still
    // fits in 16 bits.
    const uint32_t fast = fastForward ? delay / fastForward : delay;
    // Keeps fast forward at 1 ms or more. For example, delay 5 with fastForward 10 truncates to 0
    // and is raised to 1. Without this, fast forward would get repeatMs 0 and stop repeating.
    buttons[BtnReplayFast].repeatMs = uint16_t(std::max<uint32_t>(fast, 1));
}

// Copies edition-specific data into the table, namely each caption and the placements that differ
// by edition. The layout reads designX and width afterwards, so this must come before it. Only
// designX, x, width and textDx can change here. designY, y, height, textDy and bevel keep their
// table values.
void InitButtonTable()
{
    // Every index from 0 to 51 gets the caption at the same index, including the boxes, whose
    // captions may be multi-line. Until this loop runs, text is null and DrawButton would draw no
    // caption.
    for (int i = 0; i < buttonCount; ++i)
        buttons[i].text = edition->buttonCaptions[i];
    // Placements are applied in list order, so if a button appears twice, the later entry wins.
    // Buttons with no entry keep their table position and width.
    for (const ButtonPlacement& place : edition->layout.buttonPlacements) {
        // Skips entries that would index outside the table or set a width of zero or less. A
        // button value of 52 or of -1 is ignored rather than written past either end of the array.
        if (place.button < 0 || place.button >= buttonCount || place.width <= 0)
            continue;
        // Taken by reference, so the assignments below change the shared table in place.
        ButtonRecord& button = buttons[place.button];
        button.designX = place.designX;
        // x is set along with designX, so that until the first layout runs, the current position
        // matches the design position, as it does in the initial table.
        button.x = place.designX;
        button.width = place.width;  // the table's sizes are those of scale 1
        // Only the horizontal caption offset comes from the placement. The caption's vertical
        // offset, textDy, is left as the table set it.
        button.textDx = place.textDx;
    }
}
