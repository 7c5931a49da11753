#include <QImage>
#include <QPainter>

#include "platform/canvas/canvas.h"
#include "platform/window/qt_window.h"
#include "platform/window/window.h"

static const CvSurface* backBuffer;

void WinSetBackBuffer(const CvSurface* surface)
{
    backBuffer = surface;
}

void PaintBackBuffer(QWidget* widget, const QRegion& region)
{
    QPainter painter(widget);
    // Read at every paint: a resize of the surface replaces its pixel array.
    const uint32_t* pixels = backBuffer ? CvPixels(backBuffer) : nullptr;
    int width = pixels ? CvWidth(backBuffer) : 0;
    int height = pixels ? CvHeight(backBuffer) : 0;
    QRect picture(0, 0, width, height);
    if (pixels && width > 0 && height > 0) {
        // Wraps the surface's pixels; QImage copies nothing and never writes to them.
        QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                     qsizetype(CvStride(backBuffer)) * 4, QImage::Format_RGB32);
        for (const QRect& area : region) {
            QRect copied = area & picture;
            if (!copied.isEmpty())
                painter.drawImage(copied.topLeft(), image, copied);
        }
    }
    QRegion uncovered = region - QRegion(picture);
    for (const QRect& r : uncovered)
        painter.fillRect(r, Qt::black);
}

void WinPaintFromBackBuffer()
{
    QRegion region = TakeInvalidRegion();
    QWidget* widget = MainWidget();
    if (!widget || !widget->isVisible())
        return;
    // A paint that nothing invalidated (the window system asked for it) copies everything.
    if (region.isEmpty())
        widget->repaint();
    else
        widget->repaint(region & widget->rect());
}
