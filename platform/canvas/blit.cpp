// Blits and stretch blits from colour and monochrome sources, combined by raster operations.
#include <cstring>
#include <vector>

#include "platform/canvas/canvas_internal.h"

namespace {

// A source of pixels: a colour surface, or a monochrome bitmap with the two colours it takes.
struct Source {
    const uint32_t* colour;  // null for monochrome
    const CvMono* mono;
    int width, height;
    uint32_t zeroPixel, onePixel;
};

// Where the target area lies and which part of the source it shows.
struct BlitArea {
    int64_t x, y, width, height;
    int64_t srcX, srcY, srcWidth, srcHeight;
};

}  // namespace

static uint32_t ApplyRop(CvRop rop, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r;
    switch (rop) {
    case CvRopSrcCopy: r = s; break;
    case CvRopSrcPaint: r = d | s; break;
    case CvRopSrcAnd: r = d & s; break;
    case CvRopSrcInvert: r = d ^ s; break;
    case CvRopPatCopy: r = p; break;
    default:
        r = 0;
        for (int k = 0; k < 8; ++k)
            if ((rop >> k) & 1)
                r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
    }
    return r | 0xFF000000u;
}

static bool UsesPattern(CvRop rop)
{
    return (rop >> 4) != (rop & 0x0F);
}

static uint32_t ReadSourcePixel(const Source& src, int64_t x, int64_t y)
{
    if (src.colour)
        return src.colour[size_t(y) * src.width + size_t(x)];
    return src.mono->bits[size_t(y) * src.width + size_t(x)] ? src.onePixel : src.zeroPixel;
}

// Steps through the source columns (or rows) of consecutive target columns (or rows) without
// dividing each time: target offset i shows source from + i * srcSize / size.
struct SourceWalk {
    int64_t column, remainder, size, wholeStep, partStep;

    SourceWalk(int64_t i, int64_t from, int64_t srcSize, int64_t targetSize)
        : column(from + i * srcSize / targetSize), remainder(i * srcSize % targetSize),
          size(targetSize), wholeStep(srcSize / targetSize), partStep(srcSize % targetSize) {}

    void Next()
    {
        column += wholeStep;
        remainder += partStep;
        if (remainder >= size)
            remainder -= size, ++column;
    }
};

static SourceWalk WalkColumns(int64_t i, const BlitArea& area)
{
    return SourceWalk(i, area.srcX, area.srcWidth, area.width);
}

// What a monochrome source pixel of one colour does to the target under a raster operation with
// one pattern value: nothing (as the paper around a glyph), one value whatever the target held, or
// a combination with each target pixel.
enum class MonoEffect : uint8_t { Keep, Set, Combine };

struct MonoOutcome {
    MonoEffect effect;
    uint32_t value;  // for Set
};

// With pattern and source fixed, each bit of the result is 0, 1, the target's bit or its inverse:
// the operation applied to an all-zero and an all-one target tells which. Target pixels always
// carry the top byte, which every result gets too.
static MonoOutcome GetMonoOutcome(CvRop rop, uint32_t patternPixel, uint32_t sourcePixel)
{
    const uint32_t overBlack = ApplyRop(rop, patternPixel, sourcePixel, 0xFF000000u);
    const uint32_t overWhite = ApplyRop(rop, patternPixel, sourcePixel, 0xFFFFFFFFu);
    if (overBlack == overWhite)
        return {MonoEffect::Set, overBlack};
    if (overBlack == 0xFF000000u && overWhite == 0xFFFFFFFFu)
        return {MonoEffect::Keep, 0};
    return {MonoEffect::Combine, 0};
}

// The target columns [from, to) that all show source column sx.
struct ColumnRun {
    int64_t from, to, sx;
};

// The column runs of the blit being drawn, worked out once for all its rows; kept between blits
// so that a glyph does not allocate.
static std::vector<ColumnRun> columnRuns;

// Splits the target columns [a, b) into runs of one source column each; `walk` stands at a.
static void MakeColumnRuns(SourceWalk walk, int64_t a, int64_t b)
{
    columnRuns.clear();
    for (int64_t x = a; x < b;) {
        int64_t sx = walk.column;
        int64_t end = x + 1;
        for (walk.Next(); end < b && walk.column == sx; walk.Next())
            ++end;
        columnRuns.push_back({x, end, sx});
        x = end;
    }
}

// A row of a monochrome source under a raster operation with one pattern value, the target columns
// [a, b) of the runs: the glyphs of every text are drawn this way, most of their pixels paper.
static void BlitMonoRow(uint32_t* line, const Source& src, const MonoOutcome* outcomes, CvRop rop,
                        uint32_t patternPixel, int64_t sy, int a, int b)
{
    const uint32_t sourcePixels[2] = {src.zeroPixel, src.onePixel};
    const uint8_t* bits = src.mono->bits.data() + size_t(sy) * src.width;
    for (const ColumnRun& run : columnRuns) {
        const int64_t from = std::max<int64_t>(run.from, a), to = std::min<int64_t>(run.to, b);
        if (from >= to || run.sx < 0 || run.sx >= src.width)
            continue;
        const int bit = bits[run.sx] ? 1 : 0;
        const MonoOutcome& outcome = outcomes[bit];
        if (outcome.effect == MonoEffect::Set)
            FillPixels(line + from, size_t(to - from), outcome.value);
        else if (outcome.effect == MonoEffect::Combine)
            for (int64_t i = from; i < to; ++i)
                line[i] = ApplyRop(rop, patternPixel, sourcePixels[bit], line[i]);
    }
}

// The target columns [a, b) of the runs, each run the copy of its source pixel in row sy.
static void StretchColourRow(uint32_t* line, const Source& src, int64_t sy, int a, int b)
{
    const uint32_t* in = src.colour + size_t(sy) * src.width;
    for (const ColumnRun& run : columnRuns) {
        const int64_t from = std::max<int64_t>(run.from, a), to = std::min<int64_t>(run.to, b);
        if (from < to && run.sx >= 0 && run.sx < src.width)
            FillPixels(line + from, size_t(to - from), in[run.sx]);
    }
}

// Row `row` of the target, columns [a, b), showing source row sy; `walk` stands at column a.
static void BlitRow(CvSurface* t, const Source& src, const BlitArea& area, CvRop rop, int row,
                    int a, int b, int64_t sy, SourceWalk walk)
{
    if (sy < 0 || sy >= src.height)
        return;
    ForgetSolidFillOver(t, row, a, b);
    uint32_t* line = t->pixels.data() + size_t(row) * t->width;
    bool oneToOne = area.srcWidth == area.width;
    if (oneToOne && rop == CvRopSrcCopy && src.colour) {
        int64_t from = std::max<int64_t>(a, area.x - area.srcX);
        int64_t to = std::min<int64_t>(b, area.x - area.srcX + src.width);
        const uint32_t* in = src.colour + size_t(sy) * src.width;
        if (from < to)
            std::copy(in + (from - area.x + area.srcX), in + (to - area.x + area.srcX),
                      line + from);
        return;
    }
    bool pattern = UsesPattern(rop);
    for (int x = a; x < b; ++x, walk.Next()) {
        int64_t sx = walk.column;
        if (sx < 0 || sx >= src.width)
            continue;
        uint32_t s = ReadSourcePixel(src, sx, sy);
        if (rop == CvRopSrcCopy) {
            line[x] = s;
            continue;
        }
        uint32_t p = 0;
        if (pattern)
            GetBrushPixel(t, t->brush, x, row, &p);
        line[x] = ApplyRop(rop, p, s, line[x]);
    }
}

// For the rows [first, last) of a blit whose columns are in `columnRuns`: paint(line, row, a, b,
// sy) for each visible piece [a, b) of a row that shows source row sy.
template <class Paint>
static void ForEachRunRow(CvSurface* t, const Source& src, const BlitArea& area, SourceWalk rows,
                          int64_t first, int64_t last, Paint paint)
{
    for (int64_t row = first; row < last; ++row, rows.Next())
        ForEachVisibleSpan(t, row, area.x, area.x + area.width, [&](int r, int a, int b) {
            if (rows.column < 0 || rows.column >= src.height)
                return;
            ForgetSolidFillOver(t, r, a, b);
            paint(t->pixels.data() + size_t(r) * t->width, r, a, b, rows.column);
        });
}

static void RunBlit(CvSurface* t, int x, int y, const Source& src, BlitArea area, CvRop rop)
{
    if (area.width <= 0 || area.height <= 0 || area.srcWidth <= 0 || area.srcHeight <= 0)
        return;
    if (!ToDevice(t, x, y, &area.x, &area.y) || area.width >= kCoordLimit ||
        area.height >= kCoordLimit || area.srcWidth >= kCoordLimit || area.srcHeight >= kCoordLimit)
        return;
    CvRect visible = GetVisibleBounds(t);
    int64_t first = std::max<int64_t>(area.y, visible.top);
    int64_t last = std::min<int64_t>(area.y + area.height, visible.bottom);
    if (first >= last)
        return;
    // Divisions are dear and a glyph's rows are short: the walks start once per blit, and every
    // row that begins at the first visible column takes a copy of that column's walk.
    SourceWalk rows(first - area.y, area.srcY, area.srcHeight, area.height);
    int64_t firstColumn = std::max<int64_t>(area.x, 0);
    SourceWalk columns = WalkColumns(firstColumn - area.x, area);
    // A pattern of one colour gives one pattern value everywhere.
    const bool onePattern = !UsesPattern(rop) || t->brush.kind == CvBrushSolid;
    // Every row shows the same source columns: for a monochrome source with one pattern value
    // and for a stretched copy of a colour one, the runs are worked out once.
    const int64_t lastColumn = std::min<int64_t>(area.x + area.width, t->width);
    if (src.mono && onePattern) {
        MakeColumnRuns(columns, firstColumn, lastColumn);
        const uint32_t p = UsesPattern(rop) ? ToPixel(t->brush.color) : 0;
        const MonoOutcome outcomes[2] = {GetMonoOutcome(rop, p, src.zeroPixel),
                                         GetMonoOutcome(rop, p, src.onePixel)};
        ForEachRunRow(t, src, area, rows, first, last,
                      [&](uint32_t* line, int, int a, int b, int64_t sy) {
                          BlitMonoRow(line, src, outcomes, rop, p, sy, a, b);
                      });
        return;
    }
    if (src.colour && rop == CvRopSrcCopy && area.srcWidth != area.width) {
        // A row that shows the same source row over the same columns as the one above is a copy
        // of it.
        MakeColumnRuns(columns, firstColumn, lastColumn);
        struct {
            int64_t sy = -1;
            int row = -1, a = 0, b = 0;
        } above;
        auto stretchRow = [&](uint32_t* line, int r, int a, int b, int64_t sy) {
            if (above.sy == sy && above.row == r - 1 && above.a == a && above.b == b)
                std::memcpy(line + a, line - t->width + a, size_t(b - a) * sizeof *line);
            else
                StretchColourRow(line, src, sy, a, b);
            above = {sy, r, a, b};
        };
        ForEachRunRow(t, src, area, rows, first, last, stretchRow);
        return;
    }
    for (int64_t row = first; row < last; ++row, rows.Next())
        ForEachVisibleSpan(t, row, area.x, area.x + area.width, [&](int r, int a, int b) {
            BlitRow(t, src, area, rop, r, a, b, rows.column,
                    a == firstColumn ? columns : WalkColumns(a - area.x, area));
        });
}

void CvPatBlt(CvSurface* target, int x, int y, int width, int height, CvRop rop)
{
    if (!target)
        return;
    // The pattern and the target only: a one-pixel black source repeated over the area.
    static const uint32_t black = ToPixel(0);
    Source src{&black, nullptr, 1, 1, 0, 0};
    RunBlit(target, x, y, src, BlitArea{0, 0, width, height, 0, 0, 1, 1}, rop);
}

static Source CopyColourSource(const CvSurface* source, std::vector<uint32_t>* copy)
{
    copy->assign(source->pixels.begin(), source->pixels.end());
    return Source{copy->data(), nullptr, source->width, source->height, 0, 0};
}

void CvStretchBlit(CvSurface* target, int x, int y, int width, int height,
                   const CvSurface* source, int srcX, int srcY, int srcWidth, int srcHeight,
                   CvRop rop)
{
    if (!target || !source)
        return;
    // A copy when the source is the target, so that no pixel is read after it was written.
    std::vector<uint32_t> copy;
    Source src = source == target ? CopyColourSource(source, &copy)
                                  : Source{source->pixels.data(), nullptr, source->width,
                                           source->height, 0, 0};
    RunBlit(target, x, y, src, BlitArea{0, 0, width, height, srcX, srcY, srcWidth, srcHeight}, rop);
}

void CvBlit(CvSurface* target, int x, int y, int width, int height, const CvSurface* source,
            int srcX, int srcY, CvRop rop)
{
    CvStretchBlit(target, x, y, width, height, source, srcX, srcY, width, height, rop);
}

void CvStretchBlitMono(CvSurface* target, int x, int y, int width, int height,
                       const CvMono* source, int srcX, int srcY, int srcWidth, int srcHeight,
                       CvRop rop)
{
    if (!target || !source)
        return;
    Source src{nullptr, source, source->width, source->height, ToPixel(target->textColor),
               ToPixel(target->bkColor)};
    RunBlit(target, x, y, src, BlitArea{0, 0, width, height, srcX, srcY, srcWidth, srcHeight}, rop);
}

void CvBlitMono(CvSurface* target, int x, int y, int width, int height, const CvMono* source,
                int srcX, int srcY, CvRop rop)
{
    CvStretchBlitMono(target, x, y, width, height, source, srcX, srcY, width, height, rop);
}
