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

// Shows the box and waits for the answer (a MsgBoxAnswer; closing the box counts as OK or No).
int MsgBoxShow(const char* text, const char* caption, MsgBoxKind kind);

// Lets tests and the headless engine answer boxes without a window: while a hook is set,
// MsgBoxShow calls it instead of showing anything. Null restores the real boxes.
using MsgBoxHook = int (*)(const char* text, const char* caption, MsgBoxKind kind);
void MsgBoxSetHook(MsgBoxHook hook);
