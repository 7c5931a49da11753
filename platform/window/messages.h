#pragma once
// The messages of the main window and the queue they wait in. The window system's events are
// translated into these records as they arrive and queued; nothing of the program runs until a
// fetch takes a message and the program dispatches it to its window procedure.

enum WinMessageKind {
    WinMsgNone,
    WinMsgPaint,          // some of the window is invalid; generated only when nothing else waits
    WinMsgClose,          // the user asked to close the window; it stays open
    WinMsgActivate,       // `active`: the window became (1) or stopped being (0) the active one,
                          // whether to another program or to a dialog of this one
    WinMsgSize,           // `width`, `height`: the new client size in pixels
    WinMsgContextMenu,    // `x`, `y`: screen point of a right click, Menu key or Shift+F10
    WinMsgKeyDown,        // `key` (VirtualKey), `shift`, `ctrl`; every auto-repeat comes again
    WinMsgSysCommand,     // `command`: the window-menu command chosen
    WinMsgInitMenuPopup,  // the window menu is about to open (`windowMenu` 1)
    WinMsgMouseMove,      // `x`, `y`: client position (negative outside, under capture)
    WinMsgLeftDown,       // `x`, `y`: client position
    WinMsgLeftUp,         // `x`, `y`: client position
    WinMsgWheel,          // `wheelDelta`: signed, 120 per notch, positive away from the user
};

struct WinMessage {
    WinMessageKind kind;
    int x, y;
    int width, height;
    int key;
    int shift, ctrl;  // 1 when held as the key went down
    int active;
    int command;
    int windowMenu;
    int wheelDelta;
};

// The program's window procedure: handles one message. Set once at start-up, before the first
// fetch; the platform calls it only from WinDispatchMessage and while it opens the window menu.
using WinProc = void (*)(const WinMessage* message);
void WinSetWindowProc(WinProc proc);

// Waits until a message is there and takes it. For the main loop; any time after WinCreateWindow.
void WinGetMessage(WinMessage* message);

// Takes a waiting message without waiting; false (and *message untouched) when none waits.
// For waiting pumps that poll.
bool WinPeekMessage(WinMessage* message);

// Hands the message to the window procedure (nothing when none is set).
void WinDispatchMessage(const WinMessage* message);

// Puts a message at the end of the queue, as the window system's events are put there.
void WinPostMessage(const WinMessage* message);
