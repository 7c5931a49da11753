/*
 * Keeps the pointer inside an optional screen rectangle and hides the window system's echoes of
 * the pointer moves made here. Each warp is recorded with its target and time in a small list, and
 * FilterPointerMove drops the first later move that lands on a recorded target. Any other move is
 * clamped into the confinement, and the real pointer is warped there when it was outside. Records
 * older than kEchoLifetime are forgotten before each lookup or insert. Capture is a flag plus a
 * widget mouse grab, released on request or when the window loses the foreground.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>

#include "platform/window/qt_window.h"
#include "platform/window/window.h"

// A warp's echo comes back within a few event rounds; one that never comes (the window system
// skipped it) must not swallow a real move to the same point much later.
constexpr auto kEchoLifetime = std::chrono::milliseconds(500);
// Caps the recorded warps; a warp into a full list first drops the oldest record.
constexpr int kMaxPendingWarps = 8;

// One warp still waiting for its echo: where the pointer was sent and when.
struct PendingWarp {
    QPoint target;
    std::chrono::steady_clock::time_point time;
};

static PendingWarp pendingWarps[kMaxPendingWarps];
// Live records sit at the front of pendingWarps, oldest first; the slots past this count are
// ignored.
static int pendingWarpCount;
static bool confined;
// Read only while confined is set; lifting the confinement leaves the last rectangle here unused.
static WinRect confinement;
static bool captured;

// Compacts the list in place and keeps its order, so the oldest record stays first for Warp's
// eviction.
static void ForgetStaleWarps()
{
    auto now = std::chrono::steady_clock::now();
    int kept = 0;
    for (int i = 0; i < pendingWarpCount; i++)
        if (now - pendingWarps[i].time < kEchoLifetime)
            pendingWarps[kept++] = pendingWarps[i];
    pendingWarpCount = kept;
}

static bool TakeEcho(QPoint point)
{
    ForgetStaleWarps();
    for (int i = 0; i < pendingWarpCount; i++) {
        // Only the first matching record is removed, so two warps to the same point need two
        // echoes before a real move there gets through.
        if (pendingWarps[i].target != point)
            continue;
        for (int j = i + 1; j < pendingWarpCount; j++)
            pendingWarps[j - 1] = pendingWarps[j];
        pendingWarpCount--;
        return true;
    }
    return false;
}

static void Warp(QPoint target)
{
    // The pointer is already there, so no move and no echo follow, and nothing is recorded.
    if (QCursor::pos() == target)
        return;
    ForgetStaleWarps();
    if (pendingWarpCount == kMaxPendingWarps) {
        for (int j = 1; j < pendingWarpCount; j++)
            pendingWarps[j - 1] = pendingWarps[j];
        pendingWarpCount--;
    }
    pendingWarps[pendingWarpCount++] = {target, std::chrono::steady_clock::now()};
    QCursor::setPos(target);
}

// Clamps to right - 1 and bottom - 1 because rectangles exclude their right and bottom edges; e.g.
// with {10, 20, 110, 220}, the point (150, 5) becomes (109, 20).
static QPoint Confine(QPoint point)
{
    if (!confined)
        return point;
    return QPoint(std::clamp(point.x(), confinement.left, confinement.right - 1),
                  std::clamp(point.y(), confinement.top, confinement.bottom - 1));
}

bool FilterPointerMove(QPoint global, QPoint* delivered)
{
    // A dropped echo leaves *delivered untouched; callers must test the result first.
    if (TakeEcho(global))
        return false;
    *delivered = Confine(global);
    // Brings the real pointer to the clamped point; the echo of that warp is dropped when it
    // arrives.
    if (*delivered != global)
        Warp(*delivered);
    return true;
}

void WinConfinePointer(const WinRect* screenRect)
{
    // A null rectangle, or one with zero or negative width or height, lifts the confinement.
    confined = screenRect && screenRect->right > screenRect->left && screenRect->bottom > screenRect->top;
    if (!confined)
        return;
    confinement = *screenRect;
    QPoint now = QCursor::pos();
    // A pointer already outside the new rectangle is moved in at once.
    if (Confine(now) != now)
        Warp(Confine(now));
}

void WinSetPointerPos(int x, int y)
{
    if (!EnsureApplication())
        return;
    // The requested point is clamped before the warp, so with a confinement in force the pointer
    // may land somewhere other than (x, y).
    Warp(Confine(QPoint(x, y)));
}

void WinGetPointerPos(int* x, int* y)
{
    if (!EnsureApplication())
        return;
    QPoint p = QCursor::pos();
    *x = p.x();
    *y = p.y();
}

void WinSetCapture()
{
    QWidget* widget = MainWidget();
    if (!widget)
        return;
    // The offscreen window system has no pointer to grab; the capture state still counts.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget->grabMouse();
    // Set even when no grab was made, so WinHasCapture reports the same on every window system.
    captured = true;
}

void WinReleaseCapture()
{
    // Releases only a grab this code could have made, and only while the widget still exists.
    if (captured && MainWidget() && QGuiApplication::platformName() != QLatin1String("offscreen"))
        MainWidget()->releaseMouse();
    captured = false;
}

bool WinHasCapture()
{
    return captured;
}

void DropCaptureOnDeactivation()
{
    WinReleaseCapture();
}
