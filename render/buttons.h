#pragma once
// The 52 on-screen buttons and boxes, addressed everywhere by index: the table as it stands at
// start-up, how a button is drawn, and how its state changes. The window layout places them, the
// input handling presses them; both work on these records.

#include <cstdint>

#include "platform/canvas/canvas.h"

#include "texts/texts.h"

enum ButtonState : uint8_t {
    Enabled = 0,   // drawn, can be pressed
    Disabled = 1,  // drawn dark, cannot be pressed
    Hidden = 2,    // not drawn, cannot be pressed
};

enum ButtonFlag : uint8_t {
    ButtonAnchorRight = 0x01,     // x follows the client's right edge
    ButtonCentreX = 0x02,         // x moves with the centred design area
    ButtonCentreY = 0x04,         // y moves with the centred design area
    ButtonAnchorBottom = 0x08,    // y follows the client's bottom edge
    ButtonPointerOutside = 0x40,  // held, and the pointer has left it
    ButtonBlackShadow = 0x80,     // the lower-right bevel is black
};

struct ButtonRecord {
    int16_t designX;    // design units
    int16_t designY;
    int16_t x;          // client pixels, set by the layout
    int16_t y;
    int16_t width;      // pixels: the design width times s, rescaled by the layout
    int16_t height;
    int8_t textDx;      // caption centre offset, units of s
    int8_t textDy;      // caption top below the face's top, units of s
    uint8_t bevel;      // pixels, rescaled with width
    uint8_t textSize;   // font size of the caption, multiplied by s when drawn
    uint8_t flags;      // ButtonFlag bits
    uint8_t state;      // ButtonState
    uint8_t faceColor;  // palette index
    uint8_t textColor;  // palette index
    uint16_t repeatMs;  // auto-repeat interval while held; 0 fires once
    const char* text;   // caption, may hold line ends; null draws none
    // Run when the button is pressed. The actions belong to the screens above the drawing, so the
    // table holds none: the shell fills the slots at start-up; boxes (17, 23, 48, 51) keep none.
    void (*onClick)();
};

enum ButtonId : int {
    BtnLevelBack10 = 0,
    BtnLevelBack1 = 1,
    BtnLevel = 2,
    BtnLevelForward1 = 3,
    BtnLevelForward10 = 4,
    BtnResetBoard = 5,
    BtnSaveBoard = 6,
    BtnLoadBoard = 7,
    BtnUndoStep = 8,
    BtnUndoMove = 9,
    BtnReplayCurrent = 10,
    BtnReplayBest = 11,
    BtnScoreboard = 12,
    BtnSetUp = 13,
    BtnHelp = 14,
    BtnInfo = 15,
    BtnExit = 16,
    BtnPromptBox = 17,
    BtnYes = 18,
    BtnNo = 19,
    BtnHelpPrev = 20,
    BtnHelpQuit = 21,
    BtnHelpNext = 22,
    BtnReplayPanel = 23,
    BtnReplayStepBack = 24,
    BtnReplayStepForward = 25,
    BtnReplayMoveBack = 26,
    BtnReplayMoveForward = 27,
    BtnReplayRewind = 28,
    BtnReplayFast = 29,
    BtnReplayAuto = 30,
    BtnReplayGo = 31,
    BtnReplayQuit = 32,
    BtnCounterPlus100 = 33,
    BtnCounterPlus10 = 34,
    BtnCounterPlus1 = 35,
    BtnCounterMinus100 = 36,
    BtnCounterMinus10 = 37,
    BtnCounterMinus1 = 38,
    BtnCounterPlus1000 = 39,
    BtnCounterMinus1000 = 40,
    BtnScoreMoves = 41,
    BtnScoreRecords = 42,
    BtnScoreAbsDiff = 43,
    BtnScorePercentDiff = 44,
    BtnScoreOverview = 45,
    BtnScoreQuit = 46,
    BtnAllSolved = 47,
    BtnMilestone = 48,
    BtnMilestoneOk = 49,
    BtnTeleporter = 50,
    BtnPartFound = 51,
};

// The table, in press-scan order; changed in place at run time, never saved.
extern ButtonRecord buttons[buttonCount];

// Puts the edition's captions and its caption-dependent placements (design x, width and caption
// offset of whichever buttons and boxes its texts need moved or widened) into the table. At
// start-up, before the first layout.
void InitButtonTable();

// The repeats of the undo and replay buttons from the settings: UNDO LAST STEP, UNDO LAST MOVE and
// the replay buttons 24..28 every `replayDelay` ms, fast forward every replayDelay / fastForward
// ms (at least 1; a fastForward of 0 counts as 1). At start-up and whenever the settings change.
void SetReplayRepeats(uint32_t replayDelay, uint32_t fastForward);

// Draws button `index` into the back buffer unless it is Hidden; invalidates nothing. An index
// outside 0..51 draws nothing.
void DrawButton(int index);

// Appends to `rects` (up to `capacity` in all, counting the `count` already there) the rectangle
// of every button from `first` to `last` that DrawButton paints edge to edge: shown, with its
// bevels no wider than half its size. Gives the new count. A background drawn before those
// buttons can leave their rectangles out.
int CollectCoveringButtons(int first, int last, CvRect* rects, int count, int capacity);

// Stores the state, draws the button and invalidates its rectangle. Hiding draws nothing: the
// button's last image stays until the caller redraws what lies beneath.
void SetButtonState(int index, int state);
