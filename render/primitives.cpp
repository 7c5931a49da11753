/*
 * Draws into the back buffer: lines and polylines with whatever pen is selected, a filled label
 * face with optional centred text, and a rectangle fill that leaves holes open. The functions
 * share no state of their own; they read backBuffer and windowScale. Nothing is invalidated here,
 * so the caller must repaint the changed pixels.
 */
#include "render/primitives.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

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
    // A count above 63 draws only the first 63 segments, from the first 64 points; the caller's
    // remaining arguments are never read.
    if (count > maxPolylineSegments)
        count = maxPolylineSegments;
    CvPoint points[maxPolylineSegments + 1];
    va_list args;
    va_start(args, count);
    // Reads count + 1 pairs. For example, a count of 2 reads six ints, x0 y0 x1 y1 x2 y2, which
    // give two segments.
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
    // Only the text offsets are scaled by s; the face rectangle is taken as pixels. For example, x
    // 100, w 60, textDx 0 and s 2 centre the text on 100 + 30 + 2 = 132.
    int s = windowScale;
    CvFillRect(backBuffer, {x, y, x + w, y + h}, GetPaletteBrush(faceColor));
    if (text)
        DrawTextCentered(x + w / 2 + (textDx + 1) * s, y + textDy * s, text, textSize, textColor,
                         false);
}

void FillRectExcept(const CvRect& outer, const CvRect* holes, int count, const CvBrush& brush)
{
    // An empty or inverted outer rectangle draws nothing.
    if (outer.left >= outer.right || outer.top >= outer.bottom)
        return;
    // The holes cut to `outer`, and every edge where the set of holes across a row changes.
    std::vector<CvRect> cut;
    std::vector<int> edges{outer.top, outer.bottom};
    for (int i = 0; i < count; ++i) {
        // Each hole is cut to `outer`. A hole that lies outside it, or is empty after the cut, is
        // dropped at the check below.
        const CvRect r{std::max(holes[i].left, outer.left), std::max(holes[i].top, outer.top),
                       std::min(holes[i].right, outer.right),
                       std::min(holes[i].bottom, outer.bottom)};
        if (r.left >= r.right || r.top >= r.bottom)
            continue;
        cut.push_back(r);
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    // Sorting and removing duplicates makes each band edges[e]..edges[e+1] non-empty. Since every
    // hole's top and bottom are edges, a hole either spans a whole band or misses it, so the test
    // on spanning below is exact.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Holes go left to right so that one sweep of x per band finds every gap. For example, with
    // outer {0,0,100,50} and hole {20,10,40,30}, the band 10..30 fills 0..20 and 40..100, and the
    // other two bands fill fully.
    std::sort(cut.begin(), cut.end(),
              [](const CvRect& a, const CvRect& b) { return a.left < b.left; });
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        int x = outer.left;  // everything left of x is filled or covered in this band
        for (const CvRect& r : cut) {
            if (r.top > top || r.bottom < bottom)
                continue;  // not across the whole band
            if (r.left > x)
                CvFillRect(backBuffer, CvRect{x, top, r.left, bottom}, brush);
            // max keeps x from moving back when a hole lies inside one already passed.
            x = std::max(x, r.right);
        }
        if (x < outer.right)
            CvFillRect(backBuffer, CvRect{x, top, outer.right, bottom}, brush);
    }
}
