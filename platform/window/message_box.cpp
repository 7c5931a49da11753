/*
 * Shows a modal box built entirely from the caller's texts above the active dialog or else the
 * main window, and turns its button into a MsgBoxAnswer, unless a hook answers instead.
 */
#include "platform/window/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/window/qt_window.h"

static MsgBoxHook hook;

// Above the dialog that is open, if any, so a dialog's complaint shows over it; else over the
// main window.
static QWidget* BoxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return MainWidget();
}

static void CaptionButton(QMessageBox& box, QMessageBox::StandardButton which, const char* caption)
{
    QAbstractButton* button = box.button(which);
    if (button && caption)
        button->setText(TextToUnicode(caption));
}

int MsgBoxShow(const MsgBox& texts)
{
    // The hook is tested before EnsureApplication, so an answered box never makes the application.
    if (hook)
        return hook(texts);
    bool yesNo = texts.kind == MsgBoxWarningYesNo;
    // With no application, the answer is what closing the box gives: No for a yes/no box, OK
    // otherwise.
    if (!EnsureApplication())
        return yesNo ? MsgBoxNo : MsgBoxOk;
    QMessageBox box(yesNo ? QMessageBox::Warning : QMessageBox::Critical, TextToUnicode(texts.title),
                    TextToUnicode(texts.text), yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    BoxOwner());
    // Plain text shows markup-like characters of the message as written.
    box.setTextFormat(Qt::PlainText);
    // Escape and the close box then press No or OK, matching the answer for closing.
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    CaptionButton(box, QMessageBox::Ok, texts.ok);
    CaptionButton(box, QMessageBox::Yes, texts.yes);
    CaptionButton(box, QMessageBox::No, texts.no);
    int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::Yes ? MsgBoxYes : MsgBoxNo;
    return MsgBoxOk;
}

void MsgBoxSetHook(MsgBoxHook h)
{
    hook = h;
}
