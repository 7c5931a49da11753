#pragma once
// The engine's calls upward: drawing, the window, the pointer, the waiting pump, sound and the
// few facts of the shell and the player files that the rules read. The shell fills the table at
// start-up; an empty slot does nothing (a query gives the default named beside it), so the
// engine runs headless in tests.

#include <cstdint>

struct EngineUpcalls {
    // RedrawBoardArea: nonzero `partial` draws only the marked cells.
    void (*redrawBoardArea)(int partial);
    // DrawMoveStatus: the moves and steps in the status line.
    void (*drawMoveStatus)();
    // SetButtonState(button index 0..51, state 0 enabled / 1 disabled / 2 hidden).
    void (*setButtonState)(int button, int state);
    // Invalidates the whole client area, no erase.
    void (*invalidateWindow)();
    // Invalidates a client rectangle in pixels (right and bottom excluded), no erase.
    void (*invalidateRect)(int left, int top, int right, int bottom);
    // Invalidates the board area, no erase.
    void (*invalidateBoardArea)();
    // Paints the invalid parts of the window now.
    void (*updateWindow)();
    // WaitWithMessages for the held button (none during a drag or the automatic replay) until
    // deadlineTick; flag 1 tests the capture instead of the foreground, flag 2 ignores a
    // button release. 1 when the wait ended early, 0 when the deadline passed (default 0).
    int (*waitWithMessages)(uint32_t flags);
    // 1 while a button is held in the auto-repeat loop (default 0).
    int (*isButtonHeld)();
    // 1 when a button is held and the pointer has left it (default 0).
    int (*heldButtonPointerOutside)();
    // The millisecond tick count, wrapping (default 0).
    uint32_t (*tickCount)();
    // 1 while a piece drag confines the pointer (default 0).
    int (*isDragging)();
    // Ends a drag or the automatic replay's hold: confinement and capture released, flag cleared.
    void (*endDrag)();
    // FollowDraggedPiece: moves the drag box one cell in `direction` after the piece.
    void (*followDraggedPiece)(int direction);
    // Moves the drag box by dx, dy screen pixels and confines the pointer to it again.
    void (*moveDragBox)(int dx, int dy);
    // Start of the automatic replay: button 30 captioned "STOP" and redrawn enabled, pressed
    // button none, the pointer confined to button 30, dragging set, the mouse captured.
    void (*beginAutoReplayHold)();
    // End of the automatic replay: dragging cleared, pointer and capture released, button 30
    // captioned "AUTO" and redrawn enabled.
    void (*endAutoReplayHold)();
    // Plays a wave file of the working folder asynchronously; a missing file plays nothing.
    void (*playWave)(const char* fileName);
    // DrawReplayCounter: clamps and draws replayCounter.
    void (*drawReplayCounter)();
    // The stored best moves and steps of level `level` for the current player (default 0, 0).
    void (*readStoredBest)(int level, int32_t* moves, int32_t* steps);
    // Settings: "sound" (default 0), "replay delay" in ms (default 100), "number display"
    // (default 0).
    int (*soundOn)();
    int (*replayDelay)();
    int (*numberDisplay)();
    // The ScreenType on show (default 0, the main screen).
    int (*screen)();
    // Display scale and board cell size in pixels, for cell rectangles (defaults 1 and 16).
    int (*displayScale)();
    int (*cellSize)();
};

// The table; zero-initialised. The shell fills it once at start-up; tests fill what they record.
extern EngineUpcalls upcalls;

// Screen types the engine tells apart.
constexpr int ScreenMain = 0;
constexpr int ScreenReplay = 1;

// Buttons the engine enables and disables.
constexpr int ButtonResetBoard = 5;
constexpr int ButtonSaveBoard = 6;
constexpr int ButtonUndoStep = 8;
constexpr int ButtonUndoMove = 9;
constexpr int ButtonReplayCurrent = 10;

// Pacing state shared with the shell's waiting pump and auto-repeat; defined here because the
// engine writes it during slides and the automatic replay and cannot link the shell.
extern uint32_t repeatInterval;  // ms; 0 ends the running repetition
extern uint32_t deadlineTick;    // tick count until which waitWithMessages waits

// The move number of the replay panel (GoToSelectedMove's target); kept by the replay panel.
extern int32_t replayCounter;

// Kept by the teleporter feature; 0x1FFF while the teleporter is active. Read by the rules.
extern int32_t teleporterState;

// 1 while the engine is suspended in a wait inside a step's slides or the automatic replay.
// Handlers that run during such a wait must not decode, step or seek; the engine's own steps
// and history operations refuse while it is set.
bool IsEngineWaiting();

// Calls into the table that fall back to the defaults when a slot is empty.
void UpRedrawBoardArea(int partial);
void UpDrawMoveStatus();
void UpSetButtonState(int button, int state);
void UpInvalidateWindow();
void UpInvalidateRect(int left, int top, int right, int bottom);
void UpInvalidateBoardArea();
void UpUpdateWindow();
int UpWaitWithMessages(uint32_t flags);  // marks the engine waiting for the call's length
int UpIsButtonHeld();
int UpHeldButtonPointerOutside();
uint32_t UpTickCount();
int UpIsDragging();
void UpEndDrag();
void UpFollowDraggedPiece(int direction);
void UpMoveDragBox(int dx, int dy);
void UpBeginAutoReplayHold();
void UpEndAutoReplayHold();
void UpPlayWave(const char* fileName);
void UpDrawReplayCounter();
void UpReadStoredBest(int level, int32_t* moves, int32_t* steps);
int UpSoundOn();
int UpReplayDelay();
int UpNumberDisplay();
int UpScreen();
int UpDisplayScale();
int UpCellSize();
