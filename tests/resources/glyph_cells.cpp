/*
 * Turns font bitmap slots into grids of ink bits and answers where that ink lies. GlyphAt cuts one
 * slot out of a font strip, RowsOf masks a cell down to a band of rows, and TopRow and BottomRow
 * scan rows through RowHasInk, giving -1 for a blank cell.
 */
#include "glyph_cells.h"

#include "resources/resources.h"

bool Cell::RowHasInk(int y) const
{
    for (int x = 0; x < width; ++x)
        if (At(x, y))
            return true;
    return false;
}

bool Cell::ColumnHasInk(int x) const
{
    for (int y = 0; y < height; ++y)
        if (At(x, y))
            return true;
    return false;
}

int Cell::TopRow() const
{
    for (int y = 0; y < height; ++y)
        if (RowHasInk(y))
            return y;
    return -1;
}

int Cell::BottomRow() const
{
    for (int y = height - 1; y >= 0; --y)
        if (RowHasInk(y))
            return y;
    return -1;
}

Cell BlankCell(int width, int height)
{
    return {width, height, std::vector<bool>(size_t(width * height))};
}

Cell GlyphAt(const BmpView& font, int cellWidth, int slot, int lift)
{
    // The cell is `lift` rows taller than the font, and font row y lands at y + lift, so the top
    // `lift` rows stay paper.
    Cell cell = BlankCell(cellWidth, font.height + lift);
    for (int y = 0; y < font.height; ++y)
        for (int x = 0; x < cellWidth; ++x)
            cell.Set(x, y + lift, font.Rgb(slot * cellWidth + x, y) == 0);
    return cell;
}

Cell RowsOf(const Cell& cell, int first, int end)
{
    // The output keeps the full height so row numbers still match the source cell.
    Cell out = BlankCell(cell.width, cell.height);
    for (int y = first; y < end; ++y)
        for (int x = 0; x < cell.width; ++x)
            out.Set(x, y, cell.At(x, y));
    return out;
}

int ExtraLetterIndex(int code)
{
    static const int extraLetters[] = {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F};
    // The position in the table is the slot offset; for example, 0x9A gives 5.
    for (int i = 0; i < 10; ++i)
        if (extraLetters[i] == code)
            return i;
    return -1;
}

BmpView OpenFont(int id, const std::string& page)
{
    return OpenBmp(FindResourceVariant(id, page.c_str()));
}
