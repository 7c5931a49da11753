#include <QImage>
#include <QPainter>

#include "platform/window/qt_window.h"
#include "platform/window/window.h"

static const uint32_t* backPixels;
static int backWidth, backHeight, backStride;

void WinSetBackBuffer(const uint32_t* pixels, int width, int height, int stride)
{
    bool usable = pixels && width > 0 && height > 0 && stride >= width;
    backPixels = usable ? pixels : nullptr;
    backWidth = usable ? width : 0;
    backHeight = usable ? height : 0;
    backStride = usable ? stride : 0;
}

void PaintBackBuffer(QWidget* widget, const QRect& area)
{
    QPainter painter(widget);
    QRect picture(0, 0, backWidth, backHeight);
    if (backPixels) {
        // Wraps the caller's pixels; QImage copies nothing and never writes to them.
        QImage image(reinterpret_cast<const uchar*>(backPixels), backWidth, backHeight,
                     qsizetype(backStride) * 4, QImage::Format_RGB32);
        QRect copied = area & picture;
        if (!copied.isEmpty())
            painter.drawImage(copied.topLeft(), image, copied);
    }
    QRegion uncovered = QRegion(area) - QRegion(picture);
    for (const QRect& r : uncovered)
        painter.fillRect(r, Qt::black);
}

void WinPaintFromBackBuffer()
{
    if (QWidget* widget = MainWidget(); widget && widget->isVisible())
        widget->repaint();
}
