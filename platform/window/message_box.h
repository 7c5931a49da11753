#pragma once
// Modal message boxes over the main window. Texts are in the edition's code page.

enum MsgBoxKind {
    MsgBoxErrorOk,       // error icon, OK button
    MsgBoxWarningYesNo,  // warning icon, Yes and No buttons
};

enum MsgBoxAnswer {
    MsgBoxOk = 1,
    MsgBoxYes = 6,
    MsgBoxNo = 7,
};

// Everything a box shows comes from its caller, so that every word of it is the edition's: the
// kind picks the icon and which captions are used. A caption's '&' marks its mnemonic ("&&" is
// an ampersand); a null caption leaves the window system's own word on that button.
struct MsgBox {
    MsgBoxKind kind;
    const char* title;
    const char* text;
    const char* ok;
    const char* yes;
    const char* no;
};

// Shows the box and waits for the answer (a MsgBoxAnswer; closing the box counts as OK or No).
// The strings need to live only for the call.
int MsgBoxShow(const MsgBox& box);

// Lets tests and the headless engine answer boxes without a window: while a hook is set,
// MsgBoxShow calls it instead of showing anything. Null restores the real boxes.
using MsgBoxHook = int (*)(const MsgBox& box);
void MsgBoxSetHook(MsgBoxHook hook);
