/*
 * Feeds input events to the main window and reads back what it shows, for tests. The events carry
 * the positions, buttons and keys a window system would give, and are sent straight to the main
 * widget or a dialog control, so they pass through the same handlers as real ones. Menus and
 * message boxes run nested event loops, so their handlers are queued beforehand with WhenUp and
 * poll from inside those loops until the popup is up. What an answered box showed is kept in
 * static buffers for the readback functions.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>

#include "platform/window/dialog_widget.h"
#include "platform/window/message_box.h"
#include "platform/window/qt_window.h"
#include "platform/window/testing/test_driver.h"

// Sent synchronously, so the widget's handler has run before the caller continues; with no main
// window the event is discarded.
static void Send(QEvent* event)
{
    if (QWidget* widget = MainWidget())
        QApplication::sendEvent(widget, event);
}

void TestSendPointerMove(int screenX, int screenY, bool leftHeld)
{
    QWidget* widget = MainWidget();
    if (!widget)
        return;
    QPointF global(screenX, screenY);
    // A move changes no button, so the event's button is NoButton and only the held-buttons state
    // carries the left button.
    Qt::MouseButtons buttons = leftHeld ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, buttons,
                      Qt::NoModifier);
    Send(&event);
}

void TestSendButton(int button, bool down, int clientX, int clientY)
{
    QWidget* widget = MainWidget();
    if (!widget)
        return;
    // Any button other than 2 is taken as the left one.
    Qt::MouseButton which = button == 2 ? Qt::RightButton : Qt::LeftButton;
    QPointF local(clientX, clientY);
    // The held-buttons state includes the button on a press and is empty after a release, as a
    // window system reports it.
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local,
                      widget->mapToGlobal(local), which, down ? which : Qt::NoButton, Qt::NoModifier);
    Send(&event);
}

void TestSendWheel(int delta)
{
    QWidget* widget = MainWidget();
    if (!widget)
        return;
    QPointF local(1, 1);
    // The turn is delivered at client point (1, 1) as a vertical angle delta; with no pixel delta
    // and not inverted.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(&event);
}

bool TestSendKey(const char* name, bool shift, bool ctrl)
{
    QKeySequence sequence = QKeySequence::fromString(QString::fromLatin1(name));
    // Fails for an unparsable name and for a sequence of several keys such as "Ctrl+A, B".
    if (sequence.count() != 1)
        return false;
    QKeyCombination combination = sequence[0];
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Modifiers named in the string and the flags add up; "Shift+Left" with shift set still gives
    // only Shift.
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (ctrl)
        modifiers |= Qt::ControlModifier;
    QKeyEvent event(QEvent::KeyPress, int(combination.key()), modifiers);
    Send(&event);
    return true;
}

void TestResizeWindow(int clientWidth, int clientHeight)
{
    if (QWidget* widget = MainWidget())
        widget->resize(clientWidth, clientHeight);
}

void TestSendClose()
{
    if (QWidget* widget = MainWidget())
        widget->close();
}

// Created on first use and kept, so repeated activations reuse the same window.
static QWidget* otherWindow;

void TestActivateOtherWindow()
{
    if (!otherWindow) {
        otherWindow = new QWidget();
        otherWindow->resize(50, 50);
    }
    otherWindow->show();
    otherWindow->activateWindow();
    // Gives the activation and focus change events time to reach both windows before the test
    // checks them.
    TestProcessEvents(20);
}

void TestActivateMainWindow()
{
    if (QWidget* widget = MainWidget()) {
        widget->activateWindow();
    }
    TestProcessEvents(20);
}

void TestProcessEvents(int milliseconds)
{
    EnsureApplication();
    QElapsedTimer timer;
    timer.start();
    // Runs at least one round even for 0 ms; each round handles events for up to 5 ms.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    while (timer.elapsed() < milliseconds);
}

static bool CopyImage(const QImage& source, uint32_t* pixels, int width, int height)
{
    // Converting first makes each pixel one 32-bit word; the mask clears its top byte to give
    // 0x00RRGGBB.
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Fails when the image is smaller than asked, so pixels is either filled completely or not at
    // all.
    if (image.width() < width || image.height() < height)
        return false;
    for (int y = 0; y < height; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width; x++)
            pixels[size_t(y) * size_t(width) + size_t(x)] = row[x] & 0xFFFFFF;
    }
    return true;
}

bool TestRenderClient(uint32_t* pixels, int width, int height)
{
    QWidget* widget = MainWidget();
    if (!widget)
        return false;
    // Grabs the widget's rendering from (0, 0), i.e. what paint would produce, rather than reading
    // the screen.
    QPixmap picture = widget->grab(QRect(0, 0, width, height));
    return CopyImage(picture.toImage(), pixels, width, height);
}

bool TestGrabScreen(int x, int y, int width, int height, uint32_t* pixels)
{
    if (!EnsureApplication() || !QGuiApplication::primaryScreen())
        return false;
    // Window id 0 grabs the whole screen, so x and y are screen coordinates.
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, width, height);
    return CopyImage(shot.toImage(), pixels, width, height);
}

// Polls from inside the nested loop of the menu or box until it is up, then acts on it.
static void WhenUp(const std::function<bool()>& act, int triesLeft = 500)
{
    // Rechecks every 5 ms, up to 501 checks in all, about 2.5 s; act returns true once it has
    // dealt with the popup, which ends the polling.
    QTimer::singleShot(5, [act, triesLeft] {
        if (!act() && triesLeft > 0)
            WhenUp(act, triesLeft - 1);
    });
}

static QAction* FindCommand(QMenu* menu, int command)
{
    // Searches depth-first through submenus; submenu entries themselves never match, and actions
    // without data are skipped.
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* found = FindCommand(action->menu(), command))
                return found;
        } else if (action->data().isValid() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

void TestChooseNextMenuCommand(int command)
{
    EnsureApplication();
    WhenUp([command] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        // A command of 0, or one found in no entry, closes the menu without choosing.
        QAction* action = command ? FindCommand(menu, command) : nullptr;
        if (action)
            action->trigger();
        else
            menu->close();
        return true;
    });
}

// Filled by the last answered box and read by TestLastMessageBoxText; the returned pointers stay
// valid until the next box is answered.
static QByteArray lastBoxText;
static QByteArray lastBoxButtons[3];  // of OK, Yes and No
static bool lastBoxExposed;

static int ButtonSlot(int answer)
{
    // MsgBoxYes gives slot 1, MsgBoxNo slot 2, and every other answer slot 0, the OK button's.
    return answer == MsgBoxYes ? 1 : answer == MsgBoxNo ? 2 : 0;
}

static QMessageBox::StandardButton StandardButtonOf(int answer)
{
    const QMessageBox::StandardButton buttons[] = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No};
    return buttons[ButtonSlot(answer)];
}

// What the box holds while it is up; its buttons as the user reads them, mnemonic marks kept.
static void KeepBoxTexts(QMessageBox* box)
{
    lastBoxText = UnicodeToText(box->windowTitle() + QStringLiteral(": ") + box->text());
    for (int answer : {int(MsgBoxOk), int(MsgBoxYes), int(MsgBoxNo)}) {
        QAbstractButton* button = box->button(StandardButtonOf(answer));
        // A button the box lacks or hides is kept as empty text, so its readback gives "".
        lastBoxButtons[ButtonSlot(answer)] = button && button->isVisible() ? UnicodeToText(button->text())
                                                                           : QByteArray();
    }
    lastBoxExposed = box->windowHandle() && box->windowHandle()->isExposed();
}

void TestAnswerNextMessageBox(int answer)
{
    EnsureApplication();
    // Shared, because WhenUp copies the lambda into each new timer; a plain captured counter would
    // restart with every poll.
    auto waits = std::make_shared<int>(0);
    WhenUp([answer, waits] {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        // On X the box is mapped a moment after it opens: answered before, it was never seen.
        const bool exposed = box->windowHandle() && box->windowHandle()->isExposed();
        // Up to 200 polls (about 1 s) wait for the box to be exposed; after that it is answered
        // anyway and the readback reports it unexposed.
        if (!exposed && ++*waits < 200)
            return false;
        // Read before the click, because the click closes the box.
        KeepBoxTexts(box);
        // With no button for that answer, the box is rejected, as by Escape.
        if (QAbstractButton* button = box->button(StandardButtonOf(answer)))
            button->click();
        else
            box->reject();
        return true;
    });
}

const char* TestLastMessageBoxText()
{
    return lastBoxText.constData();
}

const char* TestLastMessageBoxButton(int answer)
{
    return lastBoxButtons[ButtonSlot(answer)].constData();
}

bool TestLastMessageBoxExposed()
{
    return lastBoxExposed;
}

void TestOnDialogShown(void (*hook)(Dialog* dialog))
{
    // Stores the hook where the dialog code looks for it; null removes it.
    dialogShownHook = hook;
}

void TestClickItem(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    // A control that is not a button, or an unknown id, is ignored.
    if (auto* button = item ? qobject_cast<QAbstractButton*>(item->widget) : nullptr)
        button->click();
}

static QKeyCombination KeyNamed(const char* name)
{
    QKeySequence sequence = QKeySequence::fromString(QString::fromLatin1(name));
    // Names that do not parse to exactly one key give Key_unknown.
    return sequence.count() == 1 ? sequence[0] : QKeyCombination(Qt::Key_unknown);
}

void TestTypeIntoItem(Dialog* dialog, int id, const char* text)
{
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item)
        return;
    item->widget->setFocus();
    for (const char* c = text; *c; c++) {
        QString typed = QString(QLatin1Char(*c));
        // The key code comes from the upper-case name and the event text from the character
        // itself; e.g. 'a' sends Qt::Key_A with text "a". A character whose name gives no key
        // still sends its text with Key_unknown.
        QKeyEvent event(QEvent::KeyPress, int(KeyNamed(typed.toUpper().toLatin1().constData()).key()),
                        Qt::NoModifier, typed);
        QApplication::sendEvent(item->widget, &event);
    }
}

bool TestSendDialogKey(Dialog* dialog, const char* name)
{
    QKeyCombination combination = KeyNamed(name);
    if (combination.key() == Qt::Key_unknown)
        return false;
    // Falls back to the dialog widget when no control inside it has the focus.
    QWidget* target = dialog->widget->focusWidget() ? dialog->widget->focusWidget() : dialog->widget;
    QKeyEvent event(QEvent::KeyPress, int(combination.key()), combination.keyboardModifiers());
    QApplication::sendEvent(target, &event);
    return true;
}

const char* TestWindowSystemName()
{
    // Static, so the returned pointer outlives the call; each call overwrites it.
    static QByteArray name;
    name = EnsureApplication() ? QGuiApplication::platformName().toLatin1() : QByteArray();
    return name.constData();
}

bool TestItemShowsInFull(Dialog* dialog, int id, const char** why)
{
    const char* ignored;
    // With no why given, the reason is written to a local and discarded.
    const char** reason = why ? why : &ignored;
    DialogItem* item = FindDialogItem(dialog, id);
    if (!item) {
        *reason = "no such control";
        return false;
    }
    QWidget* widget = item->widget;
    if (ControlTextOverflow(widget) > 0) {
        *reason = "wider than its control";
        return false;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Asked of the label's own layout, which is what wraps and draws it.
        const int unwrapped = label->wordWrap() ? label->heightForWidth(QWIDGETSIZE_MAX) : label->sizeHint().height();
        // A label taller at its actual width than at unlimited width has been wrapped onto more
        // lines.
        if (label->wordWrap() && label->heightForWidth(label->width()) > unwrapped) {
            *reason = "wrapped onto more lines";
            return false;
        }
        // Lines that need more height than the label has are cut off at the bottom.
        if (unwrapped > label->height()) {
            *reason = "lines cut off below";
            return false;
        }
    }
    *reason = "";
    return true;
}

double TestItemPointSize(Dialog* dialog, int id)
{
    DialogItem* item = FindDialogItem(dialog, id);
    // Fractional point size of the control's current font; 0.0 for an unknown id.
    return item ? item->widget->font().pointSizeF() : 0;
}
