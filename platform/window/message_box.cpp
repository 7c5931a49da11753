#include "platform/window/message_box.h"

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

int MsgBoxShow(const char* text, const char* caption, MsgBoxKind kind)
{
    if (hook)
        return hook(text, caption, kind);
    if (!EnsureApplication())
        return kind == MsgBoxErrorOk ? MsgBoxOk : MsgBoxNo;
    bool yesNo = kind == MsgBoxWarningYesNo;
    QMessageBox box(yesNo ? QMessageBox::Warning : QMessageBox::Critical, TextToUnicode(caption),
                    TextToUnicode(text), yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    BoxOwner());
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(yesNo ? QMessageBox::No : QMessageBox::Ok);
    int answer = box.exec();
    if (yesNo)
        return answer == QMessageBox::Yes ? MsgBoxYes : MsgBoxNo;
    return MsgBoxOk;
}

void MsgBoxSetHook(MsgBoxHook h)
{
    hook = h;
}
