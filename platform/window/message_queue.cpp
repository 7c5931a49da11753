/*
 * Holds translated input in a bounded first-in, first-out queue and hands out one message per
 * fetch; paint is requested by a flag and a joined invalid region, not by queued records. Each
 * fetch pumps Qt events first, so input that has just arrived is queued before the take, and paint
 * comes out only when nothing else waits.
 */
#include <QApplication>
#include <QRegion>

#include <deque>

#include "platform/window/qt_window.h"
#include "platform/window/window.h"

// Far more than a burst of input can fill between two fetches; beyond it new input is dropped
// rather than letting a stalled program grow the queue without end.
constexpr size_t kQueueLimit = 4096;

static std::deque<WinMessage> queue;
static bool paintPending;
// What the next paint copies from the back buffer: the invalidated rectangles, joined.
static QRegion invalidRegion;
static WinProc windowProc;

void QueueMessage(const WinMessage& message)
{
    // A move right after another move replaces it, so only the latest position waits, even when
    // the queue is full.
    if (message.kind == WinMsgMouseMove && !queue.empty() && queue.back().kind == WinMsgMouseMove) {
        queue.back() = message;
        return;
    }
    // At the limit the newest message is dropped; nothing already queued is lost.
    if (queue.size() >= kQueueLimit)
        return;
    queue.push_back(message);
}

void MarkPaintPending()
{
    paintPending = true;
}

QRegion TakeInvalidRegion()
{
    QRegion region = invalidRegion;
    invalidRegion = QRegion();
    return region;
}

void WinPostMessage(const WinMessage* message)
{
    QueueMessage(*message);
}

void WinSetWindowProc(WinProc proc)
{
    windowProc = proc;
}

static bool TakeMessage(WinMessage* message)
{
    if (!queue.empty()) {
        *message = queue.front();
        queue.pop_front();
        return true;
    }
    // A flag rather than a record, so many invalidations between fetches give one paint.
    if (paintPending) {
        paintPending = false;
        *message = WinMessage{};
        message->kind = WinMsgPaint;
        return true;
    }
    return false;
}

bool WinPeekMessage(WinMessage* message)
{
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return TakeMessage(message);
}

void WinGetMessage(WinMessage* message)
{
    EnsureApplication();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // WaitForMoreEvents sleeps until Qt has an event; an event that queues nothing loops back to
    // sleep.
    while (!TakeMessage(message))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void WinDispatchMessage(const WinMessage* message)
{
    if (windowProc)
        windowProc(message);
}

void WinUpdateNow()
{
    if (!paintPending)
        return;
    // Clearing the flag first keeps a later fetch from sending a second paint; the region stays
    // for the paint handler to take.
    paintPending = false;
    WinMessage paint{};
    paint.kind = WinMsgPaint;
    WinDispatchMessage(&paint);
}

void WinInvalidate(const WinRect* rect)
{
    int width = 0, height = 0;
    WinGetClientSize(&width, &height);
    QRect client(0, 0, width, height);
    if (rect) {
        // Right and bottom are exclusive while a QRect from two corners is inclusive: {0,0,10,5}
        // covers x 0 to 9 and y 0 to 4.
        QRect area = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
        bool empty = rect->right <= rect->left || rect->bottom <= rect->top;
        // An empty rectangle, or one wholly outside the client area, requests no paint.
        if (empty || !area.intersects(client))
            return;
        invalidRegion += area & client;
    } else {
        invalidRegion += client;
    }
    paintPending = true;
}
