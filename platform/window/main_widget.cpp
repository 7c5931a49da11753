/*
 * The main window's one widget turns Qt events into queued WinMessage records and paints from the
 * back buffer. The free functions below create it once, show it and answer size, coordinate, title
 * and placement queries; before creation they do nothing or give zeros. Activation and size are
 * queued only when they really change. Pointer moves pass a filter first. A right click, the Menu
 * key and Shift+F10 each become one context-menu message carrying a screen point.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/window/keys.h"
#include "platform/window/qt_window.h"
#include "platform/window/window.h"

// Translates the window system's events into queued messages; it never calls into the program.
class MainWindowWidget : public QWidget {
public:
    MainWindowWidget()
    {
        // Tells Qt the widget paints its whole region itself, so Qt clears nothing first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // Moves are delivered with no button held, so hover moves reach the queue too.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override { PaintBackBuffer(this, event->region()); }

    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps the window open; the program gets WinMsgClose and decides.
        event->ignore();
        Post(WinMsgClose);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange) {
            bool active = isActiveWindow();
            // Qt can report ActivationChange with no change of state; only a real change is
            // queued, so activate and deactivate messages alternate.
            if (active != reportedActive) {
                reportedActive = active;
                // Capture is dropped before the program hears of the deactivation.
                if (!active)
                    DropCaptureOnDeactivation();
                WinMessage message{};
                message.kind = WinMsgActivate;
                message.active = active;
                QueueMessage(message);
            }
        }
        QWidget::changeEvent(event);
    }

    void resizeEvent(QResizeEvent*) override
    {
        // Compared with the last size reported, which starts as Qt's invalid -1 by -1, so the
        // first resize is always queued.
        if (width() == reportedSize.width() && height() == reportedSize.height())
            return;
        reportedSize = size();
        WinMessage message{};
        message.kind = WinMsgSize;
        message.width = width();
        message.height = height();
        QueueMessage(message);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button makes down and up messages; the right acts on release, as a
        // context-menu request at a screen point.
        if (event->button() == Qt::LeftButton)
            PostPointer(WinMsgLeftDown, event->position().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            PostPointer(WinMsgLeftUp, event->position().toPoint());
        else if (event->button() == Qt::RightButton)
            PostContextMenu(event->globalPosition().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        QPoint delivered;
        // Only a move the filter passes is posted, at the screen point it writes into `delivered`,
        // mapped to client coordinates.
        if (FilterPointerMove(event->globalPosition().toPoint(), &delivered))
            PostPointer(WinMsgMouseMove, mapFromGlobal(delivered));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // Vertical steps only: a purely horizontal scroll has y 0 and is dropped.
        int delta = event->angleDelta().y();
        if (delta == 0)
            return;
        WinMessage message{};
        message.kind = WinMsgWheel;
        message.wheelDelta = delta;
        QueueMessage(message);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        bool shift = event->modifiers() & Qt::ShiftModifier;
        // These keys request the menu as a right click does and post no key-down.
        if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shift)) {
            PostContextMenu(KeyboardMenuPoint());
            return;
        }
        // Keys without a virtual key, such as F13, are dropped.
        int key = VirtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
        if (key == 0)
            return;
        WinMessage message{};
        message.kind = WinMsgKeyDown;
        message.key = key;
        message.shift = shift;
        message.ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
        QueueMessage(message);
    }

    // The program's menu opens from the queued messages only.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

    // Tab is a key like any other here, not a focus move.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Post(WinMessageKind kind)
    {
        WinMessage message{};
        message.kind = kind;
        QueueMessage(message);
    }

    void PostPointer(WinMessageKind kind, QPoint client)
    {
        WinMessage message{};
        message.kind = kind;
        message.x = client.x();
        message.y = client.y();
        QueueMessage(message);
    }

    void PostContextMenu(QPoint screen)
    {
        WinMessage message{};
        message.kind = WinMsgContextMenu;
        message.x = screen.x();
        message.y = screen.y();
        QueueMessage(message);
    }

    // From the keyboard the menu opens at the pointer when it is over the client area, else at
    // the client area's top-left corner.
    QPoint KeyboardMenuPoint() const
    {
        QPoint pointer = QCursor::pos();
        if (rect().contains(mapFromGlobal(pointer)))
            return pointer;
        return mapToGlobal(QPoint(0, 0));
    }

    bool reportedActive = false;
    QSize reportedSize;
};

// Null before WinCreateWindow and after ForgetMainWidget; every function below tests it.
static MainWindowWidget* mainWidget;

QWidget* MainWidget()
{
    return mainWidget;
}

void ForgetMainWidget()
{
    // Only the pointer is cleared here; the widget is not deleted.
    mainWidget = nullptr;
}

void WinCreateWindow(int x, int y, int clientWidth, int clientHeight, bool systemPlaced)
{
    // A second call does nothing, as does a call when the application cannot be made.
    if (mainWidget || !EnsureApplication())
        return;
    mainWidget = new MainWindowWidget();
    // The widget's size is its client size; move places the frame's top-left, and a system-placed
    // window is left where the window manager puts it.
    mainWidget->resize(clientWidth, clientHeight);
    if (!systemPlaced)
        mainWidget->move(x, y);
}

void WinShowWindow(bool maximized)
{
    if (!mainWidget)
        return;
    if (maximized)
        mainWidget->showMaximized();
    else
        mainWidget->showNormal();
    mainWidget->activateWindow();
}

void WinGetClientSize(int* width, int* height)
{
    *width = mainWidget ? mainWidget->width() : 0;
    *height = mainWidget ? mainWidget->height() : 0;
}

void WinClientToScreen(int* x, int* y)
{
    if (!mainWidget)
        return;
    QPoint p = mainWidget->mapToGlobal(QPoint(*x, *y));
    *x = p.x();
    *y = p.y();
}

void WinScreenToClient(int* x, int* y)
{
    if (!mainWidget)
        return;
    QPoint p = mainWidget->mapFromGlobal(QPoint(*x, *y));
    *x = p.x();
    *y = p.y();
}

WinRect WinGetFrameRect()
{
    if (!mainWidget)
        return WinRect{};
    QRect frame = mainWidget->frameGeometry();
    // Right and bottom lie one past the frame: left 10 and width 800 give right 810.
    return WinRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void WinSetTitle(const char* title)
{
    if (mainWidget)
        mainWidget->setWindowTitle(TextToUnicode(title));
}

void WinSetMinClientSize(int width, int height)
{
    if (mainWidget)
        mainWidget->setMinimumSize(width, height);
}

WinPlacement WinGetPlacement()
{
    WinPlacement placement{};
    if (!mainWidget)
        return placement;
    placement.maximized = mainWidget->isMaximized();
    // While maximized, the normal geometry is the rectangle it would restore to.
    QRect restored = placement.maximized ? mainWidget->normalGeometry() : mainWidget->geometry();
    // The client's offset inside its frame, e.g. client at (108,131) and frame at (100,100) give
    // (8,31); subtracting it turns the restored client corner into a frame corner, while the width
    // and height stay client sizes.
    QPoint frameOffset = mainWidget->geometry().topLeft() - mainWidget->frameGeometry().topLeft();
    placement.left = restored.left() - frameOffset.x();
    placement.top = restored.top() - frameOffset.y();
    placement.clientWidth = restored.width();
    placement.clientHeight = restored.height();
    return placement;
}

bool WinIsForeground()
{
    return mainWidget && mainWidget->isActiveWindow();
}
