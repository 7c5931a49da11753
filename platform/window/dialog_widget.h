#pragma once
// Shared by the dialog files of this folder only: the widgets behind a running Dialog.

#include <QDialog>
#include <QFont>
#include <QStringList>

class QComboBox;

#include <vector>

#include "platform/window/dialog.h"

struct DialogItem {
    int id;
    DlgControlKind kind;
    unsigned style;
    QWidget* widget;
};

struct Dialog;

// Escape, Return and the close box become commands; only DlgEnd closes it.
class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog* dialog, QWidget* parent) : QDialog(parent), dialog(dialog) {}
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Dialog* dialog;
};

struct Dialog {
    DialogWidget* widget;
    DlgProc proc;
    std::vector<DialogItem> items;
    int baseX, baseY;
    bool ended;
    int result;
    int notifying;  // depth of procedure calls under way; the end waits until they return
};

// Delivers a command to the dialog procedure and ends the dialog when the procedure asked to.
void DeliverDialogCommand(Dialog* dialog, int id);

// The item of an id, or null.
DialogItem* FindDialogItem(Dialog* dialog, int id);

// Makes the widget of one control at a pixel rectangle, wired to deliver its commands.
QWidget* MakeControlWidget(Dialog* dialog, DlgControlKind kind, unsigned style, const QRect& rect,
                           const char* text);

// A control's widget of `kind` with its text, not yet placed or wired.
QWidget* MakeBareControl(DlgControlKind kind, unsigned style, const QString& unicode);

// The width that a control leaves for its text: a button's face inside its frame, a check box's
// room beside the box, a label's contents, a list's field beside its arrow. -1 for a control
// whose text is not a caption.
int ControlTextRoom(QWidget* widget);

// Pixels the widest of `lines` takes in `font`.
int WidestLine(const QFont& font, const QStringList& lines);

// Pixels by which the widest line of a control's caption, or the widest entry of a list, exceeds
// the room the control gives it (0 or less: it fits; 0 for controls without a caption).
int ControlTextOverflow(QWidget* widget);

// Gives the control the dialog's font, or a slightly smaller size of it when its caption (or a
// list's widest entry) would not fit otherwise. Whenever a caption is set.
void FitControlText(QWidget* widget, const QFont& dialogFont);

// After an entry was added to a list: the list's size goes down from where it is until `entry`
// fits, as far as FitControlText would go. Looks at the new entry only, so a list of many entries
// is filled in time proportional to their number.
void FitListEntry(QComboBox* list, const QString& entry, const QFont& dialogFont);

// Called with every dialog once it is shown, for tests that drive it; null: none.
extern void (*dialogShownHook)(Dialog* dialog);
