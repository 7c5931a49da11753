#!/usr/bin/env python3
"""Makes the six bitmap fonts of code page 1252 from the X11 fonts of Debian's xfonts-base.

    tools/make_fonts.py FONT_DIR OUT_DIR [PREVIEW_DIR]

FONT_DIR holds the .pcf.gz files (/usr/share/fonts/X11/misc once xfonts-base is installed). Each font
is one row of glyph cells, slot k at column k x cell width; ink is black (palette index 0), the rest
white. See tools/README.md for the sources and their licences.
"""
import os
import sys
import unicodedata

from bmp_writer import BLACK_WHITE, write_bmp, write_png
from pcf_reader import read_pcf

# Hand-drawn cells, '#' is ink.
SMILEY = [
    '..####..',
    '.#....#.',
    '#.#..#.#',
    '#......#',
    '#.#..#.#',
    '#..##..#',
    '.#....#.',
    '..####..',
]
# The bold 8-pixel source draws a lopsided A; this one matches its other capitals.
CAPITAL_A = [
    '...##...',
    '..####..',
    '.##..##.',
    '.##..##.',
    '.######.',
    '.##..##.',
    '.##..##.',
    '........',
]
# The A-E ligatures in the bold letters' style; the fallback source draws them too small to read.
CAPITAL_AE = [
    '..######',
    '.##.##..',
    '.##.##..',
    '.######.',
    '.##.##..',
    '.##.##..',
    '.##.####',
    '........',
]
SMALL_AE = [
    '........',
    '........',
    '.###.##.',
    '...##..#',
    '.#######',
    '#..##...',
    '.##.###.',
    '........',
]
# Marks above a letter: two rows each.
ACCENTS = {
    0x300: ['..##....', '...##...'],  # grave
    0x301: ['....##..', '...##...'],  # acute
    0x302: ['...##...', '.##..##.'],  # circumflex
    0x303: ['.###..#.', '.#..###.'],  # tilde
    0x308: ['.##..##.', '........'],  # diaeresis
    0x30A: ['...##...', '..#..#..'],  # ring above
}
RING_LOWER = ['...##...', '..#..#..', '...##...']
CEDILLA = '....##..'


def parse(rows):
    return [[1 if c == '#' else 0 for c in row] for row in rows]


def blank(width, height):
    return [[0] * width for _ in range(height)]


def embolden(cell):
    """Doubles every vertical stroke one pixel to the right, to sit beside a bold set; a glyph with
    one-pixel gaps between its strokes stays thin, as doubling would fill them."""
    if any(row[x - 1] and not row[x] and row[x + 1] for row in cell for x in range(1, len(row) - 1)):
        return cell
    return [[v | (row[x - 1] if x else 0) for x, v in enumerate(row)] for row in cell]


def drop_one_row(rows):
    """Seven rows of a capital into six: drop a row that repeats its neighbour, nearest the middle."""
    for r in sorted(range(1, len(rows) - 1), key=lambda r: abs(r - 3)):
        if rows[r] == rows[r + 1] or rows[r] == rows[r - 1]:
            return rows[:r] + rows[r + 1:]
    return [[a | b for a, b in zip(rows[0], rows[1])]] + rows[2:]


def scale2x(cell):
    """Scale2x (EPX): doubles a cell and rounds its diagonal steps; neighbours past the edge count as
    the pixel itself, so cells never bleed into each other."""
    h, w = len(cell), len(cell[0])
    out = blank(2 * w, 2 * h)
    for y in range(h):
        for x in range(w):
            p = cell[y][x]
            a = cell[y - 1][x] if y > 0 else p
            b = cell[y][x + 1] if x + 1 < w else p
            c = cell[y][x - 1] if x > 0 else p
            d = cell[y + 1][x] if y + 1 < h else p
            out[2 * y][2 * x] = a if (c == a and c != d and a != b) else p
            out[2 * y][2 * x + 1] = b if (a == b and a != c and b != d) else p
            out[2 * y + 1][2 * x] = c if (d == c and d != b and c != a) else p
            out[2 * y + 1][2 * x + 1] = d if (b == d and b != a and d != c) else p
    return out


def paste(target, rows, top, left=0):
    for y, row in enumerate(rows):
        for x, v in enumerate(row):
            if v:
                target[top + y][left + x] = 1


class Sources:
    def __init__(self, font_dir):
        def load(name):
            return read_pcf(os.path.join(font_dir, name + '.pcf.gz'))
        self.bold8 = load('clB8x8')    # Schumacher Clean Bold 8x8, ASCII
        self.fixed5x8 = load('5x8')    # misc-fixed, Latin-1 symbols for the tall 8-pixel set
        self.fixed6x10 = load('6x10')  # misc-fixed, the small font as it is
        self.fixed4x6 = load('4x6')    # misc-fixed, its digits are 3 x 5

    def normal8(self, code):
        if code == 0x41:
            return parse(CAPITAL_A)
        return self.bold8.cell(code, 8, 8)


def digits_font(src):
    return [src.fixed4x6.cell(code, 3, 5) for code in range(0x30, 0x3A)]


def small_font(src):
    codes = list(range(33, 127)) + [0xBF] + list(range(0xC0, 0x100))
    return [src.fixed6x10.cell(code, 6, 10) for code in codes]


def normal8_font(src):
    return [src.normal8(code) for code in range(33, 127)] + [parse(SMILEY)]


def tall8_glyph(src, code):
    """The 8 x 9 cell of cp1252 code 161..255: the normal 8 x 8 box in rows 1..8, row 0 for accents."""
    cell = blank(8, 9)
    char = chr(code)
    parts = unicodedata.decomposition(char).split()
    if len(parts) == 2 and not parts[0].startswith('<'):
        base, mark = int(parts[0], 16), int(parts[1], 16)
        glyph = src.normal8(base)
        if base == ord('i'):
            glyph = [[0] * 8, [0] * 8] + glyph[2:]  # dotless under the accent
        if mark == 0x327:
            paste(cell, glyph, 1)
            paste(cell, parse([CEDILLA]), 8)
        elif char.isupper():
            paste(cell, drop_one_row(glyph[:7]), 2)
            paste(cell, parse(ACCENTS[mark]), 0)
        else:
            paste(cell, glyph, 1)
            paste(cell, parse(RING_LOWER if mark == 0x30A else ACCENTS[mark]), 0)
        return cell
    if code == 0xA0:
        return cell
    if code == 0xBF:  # the question mark turned over
        paste(cell, [row[::-1] for row in src.normal8(ord('?'))[6::-1]], 2)
        return cell
    if code == 0xAD:
        paste(cell, src.normal8(ord('-')), 1)
        return cell
    if code in (0xD8, 0xF8):  # O and o with a stroke
        paste(cell, src.normal8(ord('O' if code == 0xD8 else 'o')), 1)
        top = 1 if code == 0xD8 else 3
        for i in range(8 - top):
            cell[top + i][7 - i * 7 // (7 - top)] = 1
        return cell
    if code in (0xC6, 0xE6):
        paste(cell, parse(CAPITAL_AE if code == 0xC6 else SMALL_AE), 1)
        return cell
    if code == 0xD0:  # D with a bar
        paste(cell, src.normal8(ord('D')), 1)
        cell[4][0] = cell[4][1] = cell[4][2] = cell[4][3] = 1
        return cell
    paste(cell, embolden(src.fixed5x8.cell(code, 6, 8, left=1)), 1)
    return cell


def tall8_font(src):
    return [tall8_glyph(src, code) for code in range(161, 256)]


def strip(cells):
    height = len(cells[0])
    return [[1 - v for cell in cells for v in cell[y]] for y in range(height)]


FONTS = [
    (100, 'font8', normal8_font),
    (102, 'font_small', small_font),
    (104, 'font_digits', digits_font),
    (119, 'font8_high', tall8_font),
    (120, 'font16', lambda src: [scale2x(c) for c in normal8_font(src)]),
    (121, 'font16_high', lambda src: [scale2x(c) for c in tall8_font(src)]),
]


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    src = Sources(argv[1])
    for number, name, make in FONTS:
        pixels = strip(make(src))
        write_bmp(os.path.join(argv[2], '%d_%s.bmp' % (number, name)), pixels, BLACK_WHITE, 1)
        if len(argv) == 4:
            write_png(os.path.join(argv[3], '%d_%s.png' % (number, name)), pixels,
                      BLACK_WHITE, 4 if number != 104 else 8)


if __name__ == '__main__':
    main(sys.argv)
