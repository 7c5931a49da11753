#pragma once
// Line primitives and the label box that every caption, title and button face is drawn with. All
// draw into the back buffer and invalidate nothing.

#include "platform/canvas/canvas.h"

// A line from (x1, y1) towards (x2, y2) with the pen selected into the back buffer; the end point
// is not drawn.
void DrawLine(int x1, int y1, int x2, int y2);

// `count` connected segments through count + 1 points given as x, y int pairs after the count,
// with the selected pen, each end point excluded. A count of 0 (or below) draws nothing; at most
// maxPolylineSegments segments are drawn.
void DrawPolyline(int count, ...);
constexpr int maxPolylineSegments = 63;

// Fills (x, y)-(x + w, y + h) (right and bottom excluded; pixels) with palette colour faceColor,
// then centres `text` on x + w / 2 + (textDx + 1) * s with its top at y + textDy * s, at font size
// textSize (multiplied by s) in palette colour textColor. A null text draws only the face.
void DrawLabelBox(int x, int y, int w, int h, int textDx, int textDy, int faceColor,
                  const char* text, int textSize, int textColor);

// Fills `outer` less the union of `count` holes with `brush`, band by band between the holes'
// top and bottom edges, each gap between holes as one rectangle: for a background that other
// drawing is about to cover inside every hole.
void FillRectExcept(const CvRect& outer, const CvRect* holes, int count, const CvBrush& brush);
