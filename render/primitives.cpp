#include "render/primitives.h"

#include <cstdarg>

#include "render/back_buffer.h"
#include "render/bitmap_text.h"
#include "render/palette.h"
#include "render/view_areas.h"

void DrawLine(int x1, int y1, int x2, int y2)
{
    CvMoveTo(backBuffer, x1, y1);
    CvLineTo(backBuffer, x2, y2);
}

void DrawPolyline(int count, ...)
{
    if (count <= 0)
        return;
    if (count > maxPolylineSegments)
        count = maxPolylineSegments;
    CvPoint points[maxPolylineSegments + 1];
    va_list args;
    va_start(args, count);
    for (int i = 0; i <= count; ++i) {
        points[i].x = va_arg(args, int);
        points[i].y = va_arg(args, int);
    }
    va_end(args);
    CvPolyline(backBuffer, points, count + 1);
}

void DrawLabelBox(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                  const char* text, int textSize, int textColor)
{
    int s = windowScale;
    CvFillRect(backBuffer, {x, y, x + w, y + h}, GetPaletteBrush(faceColor));
    if (text)
        DrawTextCentered(x + w / 2 + (textDx + 1) * s, y + textDy * s, text, textSize, textColor,
                         false);
}
