#pragma once
// Modal dialogs built from templates in dialog units. A dialog unit is a quarter of the dialog
// font's average character width across and an eighth of its height down, so a template keeps
// its proportions with whatever font stands in for the one it names. Texts are in the edition's
// code page. Everything here is for the program's one thread.

#include "platform/window/window.h"

enum DlgControlKind {
    DlgStatic,         // text
    DlgEdit,           // one-line edit field with a border
    DlgButton,         // push button
    DlgDefaultButton,  // push button that Return presses
    DlgCheckBox,       // two-state check box
    DlgDropDown,       // drop-down list without typing; the height includes the open list
};

enum DlgStyle : unsigned {
    DlgAlignRight = 1,   // static text
    DlgAlignCenter = 2,  // static text
    DlgDigitsOnly = 4,   // edit field: typing accepts the digits 0-9 only
    DlgNoScroll = 8,     // edit field: typing stops where the text would no longer fit
};

struct DlgControl {
    int id;
    DlgControlKind kind;
    int x, y, width, height;  // dialog units, relative to the client area
    unsigned style;           // DlgStyle bits
    const char* text;         // null: empty
};

struct DlgTemplate {
    const char* caption;  // null: empty
    int width, height;    // client size in dialog units
    const char* fontName;
    int fontPoints;
    const DlgControl* controls;  // in tab order
    int controlCount;
};

// Dialog units across that a control of `kind` needs to show every line of `text` (edition code
// page) in full in the font `fontName` at `points`: its widest line plus what the control takes
// beside it (a check box's box, a list's arrow, a button's frame). For laying out templates.
int DlgTextUnits(const char* fontName, int points, DlgControlKind kind, const char* text);

// One running dialog. Opaque; valid from the init notification until the dialog has ended.
struct Dialog;

enum DlgEvent {
    DlgInit,     // the controls exist, the dialog is not shown yet; `id` 0
    DlgCommand,  // a button was clicked (`id` its id), Return pressed (the default button's id,
                 // 1 without one), or Escape or the close box (2); nothing ends the dialog but
                 // DlgEnd
};

// The dialog procedure: the template's behaviour. Called on the program's thread while the dialog
// runs.
using DlgProc = void (*)(Dialog* dialog, DlgEvent event, int id);

// Runs the dialog modally over the main window (or the dialog that is open) and returns the
// result given to DlgEnd. The template and its texts must stay valid while it runs.
int DlgRun(const DlgTemplate* dialogTemplate, DlgProc proc);

// Ends the dialog (once the notification under way returns); DlgRun returns `result`. Only the
// first end counts.
void DlgEnd(Dialog* dialog, int result);

void DlgSetTitle(Dialog* dialog, const char* title);

// Text of a control; the get copies at most `capacity` - 1 bytes and terminates (capacity >= 1)
// and returns the number of bytes copied. Unknown ids: nothing set, 0 copied.
void DlgSetItemText(Dialog* dialog, int id, const char* text);
int DlgGetItemText(Dialog* dialog, int id, char* buffer, int capacity);

// The control's text read as an unsigned decimal number (blanks around it allowed). `*valid`
// false and 0 when it holds anything else or a value above 4294967295.
unsigned DlgGetItemUnsigned(Dialog* dialog, int id, bool* valid);

// Pixels by which the widest line of a control's caption, or the widest entry of a list, is wider
// than the room the control gives it; 0 or less when it fits (captions are set in a smaller size
// of the face when needed).
int DlgGetItemTextOverflow(Dialog* dialog, int id);

// Check boxes.
void DlgSetCheck(Dialog* dialog, int id, bool checked);
bool DlgGetCheck(Dialog* dialog, int id);

// Drop-down lists: entries are appended; the selection is an index, -1 for none.
void DlgAddListItem(Dialog* dialog, int id, const char* text);
void DlgSelectListItem(Dialog* dialog, int id, int index);
int DlgGetListSelection(Dialog* dialog, int id);

void DlgEnableItem(Dialog* dialog, int id, bool enabled);

// Gives the keyboard focus to a control.
void DlgFocusItem(Dialog* dialog, int id);

// A new control of the same kind, style, size and font as control `sourceId`, placed `dx`, `dy`
// pixels from it, with a new id and text; it follows the source in tab order after any copies
// made before. Nothing when the source is unknown, the id is taken, or 1024 controls exist.
void DlgCopyControl(Dialog* dialog, int sourceId, int newId, int dx, int dy, const char* text);

// A control's rectangle in pixels of the dialog's client area (empty for an unknown id).
WinRect DlgGetItemRect(Dialog* dialog, int id);

// The dialog's base units in pixels: the average character width and the height of its font.
void DlgGetBaseUnits(Dialog* dialog, int* baseX, int* baseY);

// The system's dialog base units: those of the system font, in which the original layouts were
// measured; they stand to a dialog font's units as 8 : 6 across and 16 : 13 down.
void DlgGetSystemBaseUnits(int* baseX, int* baseY);

// The dialog's frame in screen coordinates, and a move of the frame keeping its size.
WinRect DlgGetFrameRect(Dialog* dialog);
void DlgMove(Dialog* dialog, int left, int top);
