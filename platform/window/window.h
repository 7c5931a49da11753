#pragma once
// The program's one top-level window: its back buffer, size, position, title, pointer and
// activation. Coordinates are pixels; screen coordinates have the desktop's top-left at 0, 0;
// client coordinates the client area's. Rectangles exclude their right and bottom edges.
// Texts are in the edition's code page. Everything here is for the program's one thread.

#include <cstdint>

struct CvSurface;

struct WinRect {
    int left, top, right, bottom;
};

// Starts the window system once per process (later calls do nothing); `platform` and `display`
// (either may be null: the environment's choice) name the window-system plug-in ("xcb",
// "offscreen") and the X display (":5"). Every other function here starts it with the defaults
// when it is not yet started. False when the window system cannot start.
bool WinStartup(const char* platform, const char* display);

// Destroys the main window and ends the connection to the window system; nothing here may be
// called afterwards. For tests that stop the X server they started.
void WinShutdown();

// The code page of the edition's texts (1250, 1251 or 1252; others are ignored), in which every
// text crosses to the window system and the clipboard. 1252 until set; set once at start-up.
void WinSetCodePage(int codePage);
int WinGetCodePage();

// Creates the hidden main window with a client area of `clientWidth` × `clientHeight`; its
// frame's top-left goes to (x, y) unless `systemPlaced`, when the window system places it.
// Called once; later calls do nothing.
void WinCreateWindow(int x, int y, int clientWidth, int clientHeight, bool systemPlaced);

// Shows the window, maximized or restored to its normal size, and gives it the foreground.
void WinShowWindow(bool maximized);

// The surface that paint copies to the client area (null: none), owned by the caller, which keeps
// it alive until it names another one; it may be resized meanwhile. Client pixels outside it are
// painted black.
void WinSetBackBuffer(const CvSurface* surface);

// Marks the client rectangle (clipped to the client area; null: all of it) as invalid: a paint
// message follows once no other message waits.
void WinInvalidate(const WinRect* rect);

// Delivers the paint message to the window procedure at once when some of the window is invalid.
void WinUpdateNow();

// For the paint message's handler: copies the back buffer into the window and validates it.
// (When the window system uncovers the window, it repaints from the back buffer by itself.)
void WinPaintFromBackBuffer();

// The current client size in pixels.
void WinGetClientSize(int* width, int* height);

// Converts a point between client and screen coordinates.
void WinClientToScreen(int* x, int* y);
void WinScreenToClient(int* x, int* y);

// The window's frame rectangle in screen coordinates (frame included as far as it is known).
WinRect WinGetFrameRect();

// Sets the title shown in the frame.
void WinSetTitle(const char* title);

// The smallest client size the user can drag the window to.
void WinSetMinClientSize(int width, int height);

// The window's restored placement, for keeping it between runs: `maximized` 1 when shown
// maximized; left and top of the restored frame; the restored client size.
struct WinPlacement {
    int maximized;
    int left, top;
    int clientWidth, clientHeight;
};
WinPlacement WinGetPlacement();

// True while the application holds the foreground (its window is the active one).
bool WinIsForeground();

// Captures the mouse: moves and button messages come to the window wherever the pointer is,
// until WinReleaseCapture or the loss of the foreground.
void WinSetCapture();
void WinReleaseCapture();
bool WinHasCapture();

// Confines the pointer to a screen rectangle (null lifts it). A pointer outside is brought in
// at once; moves beyond the edges are clamped and arrive as the clamped position.
void WinConfinePointer(const WinRect* screenRect);

// Puts the pointer at a screen position (inside the confinement, when one holds). The window
// system's echo of the move is not delivered.
void WinSetPointerPos(int x, int y);

// The pointer's screen position.
void WinGetPointerPos(int* x, int* y);
