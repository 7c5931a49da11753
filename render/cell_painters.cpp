// The block cell and its strips, the inner corner, the shades, DrawPieceCell and the slider bars.

#include "render/cell_painters.h"

#include <algorithm>
#include <vector>

#include "engine/board.h"
#include "render/back_buffer.h"
#include "render/cell_geometry.h"
#include "render/palette.h"
#include "render/render_hooks.h"

int32_t useMasterShade = 0;
int32_t cellIsMaster = 0;

namespace {

// The default master colour, taken for a stored value that names no palette entry.
constexpr int defaultMasterColor = PalDarkRed;

// True when the polygon's edges all run level, upright or at 45 degrees and turn one way only:
// then its outline and inside together are exactly the pixels on or within its closed outline.
bool IsLatticeConvex(const CvPoint* points, int count)
{
    int turns = 0;
    for (int k = 0; k < count; ++k) {
        const CvPoint& a = points[k];
        const CvPoint& b = points[(k + 1) % count];
        const CvPoint& c = points[(k + 2) % count];
        int dx = b.x - a.x, dy = b.y - a.y;
        if (dx != 0 && dy != 0 && dx != dy && dx != -dy)
            return false;
        int cross = dx * (c.y - b.y) - dy * (c.x - b.x);
        if (cross != 0) {
            int sign = cross > 0 ? 1 : -1;
            if (turns != 0 && turns != sign)
                return false;
            turns = sign;
        }
    }
    return true;
}

// The leftmost and rightmost pixel of row y on or within the outline (false when none).
bool GetLatticeRow(const CvPoint* points, int count, int y, int* left, int* right)
{
    bool any = false;
    for (int k = 0; k < count; ++k) {
        const CvPoint& a = points[k];
        const CvPoint& b = points[(k + 1) % count];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        int from = a.x, to = b.x;
        if (a.y != b.y)
            from = to = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (!any)
            *left = std::min(from, to), *right = std::max(from, to), any = true;
        *left = std::min({*left, from, to});
        *right = std::max({*right, from, to});
    }
    return any;
}

// The rectangles of a polygon's row spans, a run of equal rows as one rectangle, relative to the
// cell; `spans` is false when the polygon is not lattice-convex. Every cell of a board repeats the
// same few bevels and notches, so they are worked out once per set of corners and kept.
struct PolygonRects {
    int count = -1;  // -1: the slot is free
    CvPoint corners[4];
    bool spans = false;
    std::vector<CvRect> rects;
};

PolygonRects polygonRects[64];

bool HasCorners(const PolygonRects& entry, const CvPoint* corners, int count)
{
    if (entry.count != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (entry.corners[i].x != corners[i].x || entry.corners[i].y != corners[i].y)
            return false;
    return true;
}

const PolygonRects& GetPolygonRects(const CvPoint* corners, int count)
{
    uint64_t hash = uint64_t(count);
    for (int i = 0; i < count; ++i)
        hash = (hash * 31 + uint32_t(corners[i].x)) * 31 + uint32_t(corners[i].y);
    PolygonRects& entry = polygonRects[(hash * 0x9E3779B97F4A7C15ull) >> 58];
    if (HasCorners(entry, corners, count))
        return entry;
    entry.count = count;
    std::copy(corners, corners + count, entry.corners);
    entry.rects.clear();
    entry.spans = count >= 3 && IsLatticeConvex(corners, count);
    if (!entry.spans)
        return entry;
    int top = corners[0].y, bottom = corners[0].y;
    for (int i = 1; i < count; ++i)
        top = std::min(top, corners[i].y), bottom = std::max(bottom, corners[i].y);
    int runTop = top, runLeft = 0, runRight = -1;
    for (int row = top; row <= bottom + 1; ++row) {
        int left = 0, right = -1;
        if (row <= bottom)
            GetLatticeRow(corners, count, row, &left, &right);
        if (row > top && (left != runLeft || right != runRight)) {
            if (runLeft <= runRight)
                entry.rects.push_back(CvRect{runLeft, runTop, runRight + 1, row});
            runTop = row;
        }
        runLeft = left, runRight = right;
    }
    return entry;
}

// Fills a quadrilateral or triangle of cell-relative corners in one palette colour, outline
// included. The bevels and notches are such polygons with mitred 45-degree ends: they go as
// rectangles, with the pixels the polygon call would give.
void FillCellPolygon(int32_t x, int32_t y, int colorIndex, const CvPoint* corners, int count)
{
    count = std::clamp(count, 0, 4);
    SelectPaletteColor(colorIndex);
    const CvBrush brush = CvSelectedBrush(backBuffer);
    const CvPen pen = CvSelectedPen(backBuffer);
    const PolygonRects& shape = GetPolygonRects(corners, count);
    if (!shape.spans || brush.kind != CvBrushSolid || !pen.visible || pen.color != brush.color) {
        CvPoint points[4];
        for (int i = 0; i < count; ++i)
            points[i] = {x + corners[i].x, y + corners[i].y};
        CvPolygon(backBuffer, points, count);
        return;
    }
    for (const CvRect& r : shape.rects)
        CvFillRect(backBuffer, CvRect{x + r.left, y + r.top, x + r.right, y + r.bottom}, brush);
}

struct PieceLook {
    int pen;    // palette index of the outline
    int brush;  // palette index of the face, or one of the brushes below
    bool solid;
};

// Face brushes that are not palette brushes.
constexpr int normalFace = -1;
constexpr int hoverFace = -2;
constexpr int holeCoverFace = -3;

// Outline, face and solid flag by element kind; kinds 0, 2 and 8 never reach DrawPieceCell.
constexpr PieceLook pieceLooks[16] = {
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // 0 never drawn here
    {.pen = PalLightCyan, .brush = PalTeal, .solid = false},          // 1 light-blue barrier
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // 2 never drawn here
    {.pen = PalLightBlue, .brush = PalDarkBlue, .solid = false},      // 3 blue barrier
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // 4 standard piece
    {.pen = PalYellow, .brush = normalFace, .solid = true},           // 5 standard, solid corners
    {.pen = PalLightGreen, .brush = PalDarkGreen, .solid = false},    // 6 frame
    {.pen = PalYellow, .brush = PalTeal, .solid = false},             // 7 eliminator
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // 8 never drawn here
    {.pen = PalYellow, .brush = hoverFace, .solid = false},           // 9 hover block
    {.pen = PalLightGreen, .brush = PalDarkGreen, .solid = false},    // A ankh cell
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // B horizontal slider
    {.pen = PalYellow, .brush = normalFace, .solid = false},          // C vertical slider
    {.pen = PalYellow, .brush = holeCoverFace, .solid = false},       // D hole cover
    {.pen = PalBrown, .brush = PalYellow, .solid = false},            // E blockade
    {.pen = PalBrown, .brush = PalYellow, .solid = true},             // F blockade, solid corners
};

const CvBrush& GetFaceBrush(int face)
{
    switch (face) {
    case normalFace: return normalPieceBrush;
    case hoverFace: return hoverBrush;
    case holeCoverFace: return holeCoverBrush;
    default: return brushes[face];
    }
}

// The two colours of the hover pattern: first (text colour) and second (background colour).
void SetHoverColors()
{
    int first = PalBlack;
    int second = PalWhite;
    if (cellIsMaster) {
        switch (GetMasterColor()) {
        case PalDarkRed: first = PalBlack; second = PalLightRed; break;
        case PalLightBlue: first = PalLightBlue; second = PalLightCyan; break;
        case PalLightGrey: first = PalLightGrey; second = PalDarkGrey; break;
        default: first = PalDarkGrey; second = PalMagenta; break;
        }
    }
    CvSetTextColor(backBuffer, palette[first]);
    CvSetBkColor(backBuffer, palette[second]);
}

}  // namespace

int GetMasterColorIndex()
{
    int color = GetMasterColor();
    return color >= 0 && color < paletteSize ? color : defaultMasterColor;
}

int GetMasterLightShade()
{
    switch (GetMasterColor()) {
    case PalDarkRed: return PalLightRed;
    case PalLightBlue: return PalLightBlue;
    case PalLightGrey: return PalWhite;
    default: return PalLightRed;
    }
}

int GetMasterDarkShade()
{
    switch (GetMasterColor()) {
    case PalDarkRed: return PalDarkRed;
    case PalLightBlue: return PalDarkBlue;
    case PalLightGrey: return PalLightGrey;
    default: return PalMagenta;
    }
}

int GetLightShade() { return useMasterShade ? GetMasterLightShade() : PalLightGrey; }

int GetDarkShade() { return useMasterShade ? GetMasterDarkShade() : GetBoardContrast(); }

void FillCellRange(int32_t x, int32_t y, int c0, int r0, int c1, int r1, const CvBrush& brush)
{
    CvSelectBrush(backBuffer, brush);
    CvFillRect(backBuffer, {x + c0, y + r0, x + c1 + 1, y + r1 + 1}, brush);
}

void DrawPenRange(int32_t x, int32_t y, int c0, int r0, int c1, int r1, const CvPen& pen)
{
    CvSelectPen(backBuffer, pen);
    if (!pen.visible || c1 < c0 || r1 < r0) {
        return;
    }
    CvFillRect(backBuffer, {x + c0, y + r0, x + c1 + 1, y + r1 + 1}, CvSolidBrush(pen.color));
}

void DrawBottomBevel(int32_t mask, int32_t x, int32_t y)
{
    const int c = cellSize, b = bevelWidth, i = innerSize;
    const bool left = mask & 1, right = mask & 2;
    const CvPoint corners[4] = {
        {left ? 0 : 1, i},
        {right ? c - 1 : i - 1, i},
        {right ? c - 1 : i + b - 2, i + b - 1},
        {left ? 0 : b, i + b - 1},
    };
    FillCellPolygon(x, y, GetLightShade(), corners, 4);
}

void DrawRightBevel(int32_t mask, int32_t x, int32_t y)
{
    const int c = cellSize, b = bevelWidth, i = innerSize;
    const bool up = mask & 4, down = mask & 8;
    const CvPoint corners[4] = {
        {i, up ? 0 : 1},
        {i + b - 1, up ? 0 : b},
        {i + b - 1, down ? c - 1 : i + b - 1},
        {i, down ? c - 1 : i},
    };
    FillCellPolygon(x, y, GetDarkShade(), corners, 4);
}

void DrawBlockCell(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y)
{
    CvSelectPen(backBuffer, pen);
    CvSelectBrush(backBuffer, brush);
    CvRectangle(backBuffer, x, y, x + innerSize, y + innerSize);
    if (bevelWidth > 0) {
        DrawRightBevel(0, x, y);
        DrawBottomBevel(0, x, y);
    }
}

void DrawCellToCorner(const CvPen& pen, const CvBrush& brush, int32_t x, int32_t y,
                      int32_t solid)
{
    const int c = cellSize, b = bevelWidth, i = innerSize;
    FillCellRange(x, y, 0, 0, c - 1, c - 1, brush);
    if (solid) {
        return;
    }
    DrawPenRange(x, y, i - 1, i - 1, i - 1, c - 1, pen);
    DrawPenRange(x, y, i - 1, i - 1, c - 1, i - 1, pen);
    if (b == 0) {
        return;
    }
    if (b >= 2) {
        // The notch split along its diagonal, the diagonal itself ending light.
        const CvPoint dark[3] = {{i, i}, {i, c - 1}, {c - 1, c - 1}};
        FillCellPolygon(x, y, GetDarkShade(), dark, 3);
        const CvPoint light[3] = {{i, i}, {c - 1, i}, {c - 1, c - 1}};
        FillCellPolygon(x, y, GetLightShade(), light, 3);
        return;
    }
    FillCellRange(x, y, i, i, c - 1, c - 1, brushes[GetBoardBackground()]);
    DrawPenRange(x, y, i, i + 1, i, c - 1, pens[GetDarkShade()]);
    DrawPenRange(x, y, i, i, c - 1, i, pens[GetLightShade()]);
}

void DrawPieceCell(int32_t x, int32_t y, int32_t code, int32_t pieceId)
{
    const int kind = (code >> 4) & 15;
    const int mask = code & 15;
    const PieceLook& look = pieceLooks[kind];
    if (kind == KindEliminator || kind == KindHoleCover) {
        useMasterShade = cellIsMaster;
    }
    const uint8_t savedBevel = bevelWidth;
    if (kind == KindHover) {
        SetHoverColors();
        if (bevelWidth != 0) {
            bevelWidth = 1;
        }
    }
    shapePainters[mask](pens[look.pen], GetFaceBrush(look.brush), x, y, look.solid);
    bevelWidth = savedBevel;
    if (kind == KindHorizontalSlider) {
        if (mask & 3) {
            DrawHorizontalBar(x, y, code);
        } else {
            DrawVerticalBar(x, y, 0xB0);
        }
    } else if (kind == KindVerticalSlider) {
        if (mask & 12) {
            DrawVerticalBar(x, y, code);
        } else {
            DrawHorizontalBar(x, y, 0xC0);
        }
    }
}

bool PieceCellCoversCell(int32_t code)
{
    const int kind = (code >> 4) & 15;
    const int mask = code & 15;
    // The hover face narrows the strips, leaving the notch corners open.
    if (kind == KindHover || GetFaceBrush(pieceLooks[kind].brush).kind == CvBrushNull) {
        return false;
    }
    switch (mask) {
    case JoinRight | JoinDown:
    case JoinLeft | JoinRight | JoinDown:
    case JoinRight | JoinUp | JoinDown:
    case JoinLeft | JoinRight | JoinUp | JoinDown:
        return true;  // the face is filled to every edge first
    case JoinLeft | JoinRight:
    case JoinUp | JoinDown:
        return innerSize + bevelWidth == cellSize;  // face, edges and the full-length strip
    default:
        return false;
    }
}

namespace {

// Rows (or columns) across a slider bar.
void GetBarThickness(int* first, int* last)
{
    const int h = (cellSize - 1) / 2;
    if (cellSize == 4) {
        *first = 1;
        *last = 2;
        return;
    }
    *first = innerSize - 1 - h;
    *last = h;
}

// Columns (or rows) along a slider bar: from the middle of the face to each joined edge.
void GetBarLength(bool nearJoin, bool farJoin, int* first, int* last)
{
    const int h = (cellSize - 1) / 2;
    *first = nearJoin ? 0 : h;
    *last = farJoin ? cellSize - 1 : innerSize - h - 1;
}

}  // namespace

void DrawHorizontalBar(int32_t x, int32_t y, int32_t mask)
{
    int r0, r1, c0, c1;
    GetBarThickness(&r0, &r1);
    GetBarLength(mask & 1, mask & 2, &c0, &c1);
    FillCellRange(x, y, c0, r0, c1, r1, brushes[PalYellow]);
}

void DrawVerticalBar(int32_t x, int32_t y, int32_t mask)
{
    int c0, c1, r0, r1;
    GetBarThickness(&c0, &c1);
    GetBarLength(mask & 4, mask & 8, &r0, &r1);
    FillCellRange(x, y, c0, r0, c1, r1, brushes[PalYellow]);
}
