#pragma once
// Shared by the dialog files of this folder only: the widgets behind a running Dialog.

#include <QDialog>
#include <QFont>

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

// Pixels by which the widest line of a control's caption exceeds the room the control gives it
// (0 or less: it fits; 0 for controls without a caption).
int ControlTextOverflow(QWidget* widget);

// Gives the control the dialog's font, or a slightly smaller size of it when its caption would
// not fit otherwise. Whenever a caption is set.
void FitControlText(QWidget* widget, const QFont& dialogFont);

// Called with every dialog once it is shown, for tests that drive it; null: none.
extern void (*dialogShownHook)(Dialog* dialog);
