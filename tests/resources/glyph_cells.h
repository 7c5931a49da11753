// Glyph cells of the font resources as ink bits, for tests that look at how letters are drawn.
#pragma once

#include <string>
#include <vector>

#include "bmp_view.h"

// One glyph cell; ink is true. Pixels outside the cell read as paper.
struct Cell {
    int width = 0, height = 0;
    std::vector<bool> ink;

    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)];
    }
    void Set(int x, int y, bool value) { ink[size_t(y * width + x)] = value; }
    bool RowHasInk(int y) const;
    bool ColumnHasInk(int x) const;
    int TopRow() const;     // -1 for a blank cell
    int BottomRow() const;  // -1 for a blank cell
};

Cell BlankCell(int width, int height);

// The glyph of `slot` in a font of `cellWidth`-pixel cells, `lift` blank rows added above it.
Cell GlyphAt(const BmpView& font, int cellWidth, int slot, int lift = 0);

// Only the rows first..end-1 of `cell`, the others blank.
Cell RowsOf(const Cell& cell, int first, int end);

// The index of `code` among the ten letters (Š Ś Ť Ž Ź š ś ť ž ź) that the code-page 1250 sets
// keep in extra slots at their end, or -1.
int ExtraLetterIndex(int code);

// One variant of a font resource: "" the shared one, else "cp1250" or "cp1251".
BmpView OpenFont(int id, const std::string& page);
