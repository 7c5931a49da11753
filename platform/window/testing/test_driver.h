#pragma once
// Drives the real window from tests: the input made here goes through the same translation as
// the window system's own events, and the readbacks show what reached the window. Not used by
// the program.

#include <cstdint>

// Pointer moved to a screen point, with the left button held or not.
void TestSendPointerMove(int screenX, int screenY, bool leftHeld);

// A mouse button (1 left, 2 right) pressed or released at a client point.
void TestSendButton(int button, bool down, int clientX, int clientY);

// A wheel turn of `delta` (120 per notch).
void TestSendWheel(int delta);

// A key pressed, named as in a key sequence ("C", "Esc", "Left", "Space", "Menu", "F10",
// "Num+5" for the keypad). False for a name that names no single key.
bool TestSendKey(const char* name, bool shift, bool ctrl);

// The user resizing the window to a client size.
void TestResizeWindow(int clientWidth, int clientHeight);

// The close box of the frame.
void TestSendClose();

// Gives the foreground to another window of the process, or back to the main window.
void TestActivateOtherWindow();
void TestActivateMainWindow();

// Lets the window system's pending events arrive for at least `milliseconds`.
void TestProcessEvents(int milliseconds);

// Renders the client area as paint would into `pixels` (`width` × `height`, 0x00RRGGBB).
bool TestRenderClient(uint32_t* pixels, int width, int height);

// Reads a screen rectangle back from the window system (on X: the server's image).
bool TestGrabScreen(int x, int y, int width, int height, uint32_t* pixels);

// The next popup menu that opens chooses the item with this command (0: dismisses the menu).
void TestChooseNextMenuCommand(int command);

// The next message box that opens is answered with this MsgBoxAnswer, as if clicked; what it
// showed (edition code page) is kept for the readbacks below.
void TestAnswerNextMessageBox(int answer);
// "title: text" of that box.
const char* TestLastMessageBoxText();
// The caption of its button that gives `answer`, '&' marks kept; "" when it showed none.
const char* TestLastMessageBoxButton(int answer);
// Whether the window system had exposed the box (on X: mapped and drawn) when it was answered.
bool TestLastMessageBoxExposed();

// Dialogs: `hook` is called with every dialog once it is shown (null: none), from inside its
// modal run, so a test can act on it there.
struct Dialog;
void TestOnDialogShown(void (*hook)(Dialog* dialog));

// Clicks a control of the dialog (buttons, check boxes), as the user would.
void TestClickItem(Dialog* dialog, int id);

// Types `text` (ASCII) key by key into a control, through its filters.
void TestTypeIntoItem(Dialog* dialog, int id, const char* text);

// Whether a control shows its whole text as the user sees it: every line of a caption and every
// entry of a list within the room the control gives it, and no line cut off below. When not,
// `why` (if given) says what is wrong.
bool TestItemShowsInFull(Dialog* dialog, int id, const char** why);

// The point size a control's text is set in (the dialog's, or smaller for a caption that would
// not fit); 0 for an unknown id.
double TestItemPointSize(Dialog* dialog, int id);

// Presses a key (named as for TestSendKey) in the dialog, at the control that has the focus.
bool TestSendDialogKey(Dialog* dialog, const char* name);

// The window system in use ("xcb", "offscreen"), for tests that must know which path they ran.
const char* TestWindowSystemName();

// Starts an X server of its own (Xvfb -noreset, on a display number it finds free) and returns
// the number, or -1 when Xvfb is missing or does not start. TestStopXServer ends it.
int TestStartXServer();
void TestStopXServer();

// WinStartup on X display `displayNumber`, as TestStartXServer returned it.
bool TestStartupOnXServer(int displayNumber);

// TestStartXServer, TestStartupOnXServer and a main window of that client size shown at (x, y):
// false, with nothing left running, when Xvfb is missing or does not start.
// TestCloseWindowOnXServer shuts the window system down and stops the server.
bool TestOpenWindowOnXServer(int x, int y, int width, int height);
void TestCloseWindowOnXServer();
