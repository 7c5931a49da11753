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
# An a (its top stroke reaching into the middle, its bowl at the bottom) joined to an e; in two-pixel
# strokes wherever seven columns allow, or it reads as a hatched block.
SMALL_AE = [
    '........',
    '........',
    '.##..##.',
    '...##..#',
    '.#######',
    '.##.#...',
    '..##.###',
]
# The letters that the fallback source draws thin and, but for eth, short: in the bold letters'
# style and at their height, sharp s and eth as tall as b, thorn with b's ascender and p's tail.
TALL_LETTERS = {
    0xDF: ['..####..', '.##..##.', '.##..##.', '.##.##..', '.##..##.', '.##...##', '.##.###.'],
    0xDE: ['.##.....', '.######.', '.##...##', '.##...##', '.######.', '.##.....', '.##.....'],
    0xFE: ['.##.....', '.##.....', '.######.', '.##...##', '.##...##', '.##...##', '.######.',
           '.##.....'],
    0xF0: ['.##..#..', '..####..', '..#..##.', '..######', '.##...##', '.##...##', '..#####.'],
}
# D with a bar across its stem: one column narrower than D, so that the bar keeps the first column
# clear as every letter does.
CAPITAL_D_BAR = [
    '..####..',
    '..##.##.',
    '..##..##',
    '.####.##',
    '..##..##',
    '..##.##.',
    '..####..',
]
# The letters of codes 161..255 that the tall 8-pixel set draws as they are here.
OWN_LETTERS8 = {**TALL_LETTERS, 0xC6: CAPITAL_AE, 0xE6: SMALL_AE, 0xD0: CAPITAL_D_BAR}
# Marks above a small letter, two rows each, set one clear row above its x-height; a ring needs a
# third to close, or it reads as a circumflex, and takes the clear row.
ACCENTS = {
    0x300: ['..##....', '...##...'],  # grave
    0x301: ['....##..', '...##...'],  # acute
    0x302: ['...##...', '.##..##.'],  # circumflex
    0x303: ['.###..#.', '.#..###.'],  # tilde
    0x306: ['.##..##.', '..####..'],  # breve
    0x307: ['........', '...##...'],  # dot above
    0x308: ['.##..##.', '........'],  # diaeresis
    0x30A: ['...##...', '..#..#..', '...##...'],  # ring above, closed on the clear row
    0x30B: ['..##.##.', '.##.##..'],  # double acute
    0x30C: ['.##..##.', '...##...'],  # caron
}
# A capital, or a small letter as tall as one, fills seven of the eight rows above the baseline:
# no cell holds it whole with a clear row and a two-row mark above. It loses one row, keeps its
# width, and takes two-row marks of the small letters' shapes resting on it: one row cannot slant,
# and a flat dash or bar reads as a dot or a macron, so É would read as Ė and Ê as Ē. Only a
# diaeresis and a dot, which need no second row, keep one row over a clear one; the two dots of the
# diaeresis are single pixels far apart, so that they do not read as the two strokes of a double
# acute. The breve's cup sits between the stems of U, И and У, touching them at its corners. The
# circumflex's legs and the ring close on the letter's top: a ring only on the apex of A, so that
# its top and its bottom are as wide as each other, while a peak closes on the flat top that A
# takes under the other marks but the breve (see shortened_under).
CAPITAL_ACCENTS = {
    0x300: ['..##....', '...##...'],
    0x301: ['....##..', '...##...'],
    0x302: ['...##...', '.##..##.'],
    0x303: ['...##..#', '..#..##.'],
    0x306: ['..#...#.', '...###..'],
    0x307: ['...##...'],
    0x308: ['.#....#.'],
    0x30A: ['...##...', '..#..#..'],
    0x30B: ['...#..#.', '..#..#..'],
    0x30C: ['.##..##.', '...##...'],
}
# The 16-pixel sets draw those marks at their own resolution: three rows over a clear one, above
# the doubled letter.
CAPITAL_ACCENTS16 = {
    0x300: ['......###.......', '.......###......', '........###.....'],
    0x301: ['.........###....', '........###.....', '.......###......'],
    0x302: ['.......##.......', '.....##..##.....', '....##....##....'],
    0x303: ['................', '....####...##...', '...##...####....'],
    0x306: ['................', '...##......##...', '....########....'],
    0x307: ['................', '.......###......', '.......###......'],
    0x308: ['................', '....###...###...', '....###...###...'],
    0x30A: ['......####......', '.....##..##.....', '......####......'],
    0x30B: ['.........##..##.', '........##..##..', '.......##..##...'],
    0x30C: ['....##....##....', '.....##..##.....', '.......##.......'],
}
# Doubling rounds the one-pixel stroke of o into a dot: the 16-pixel sets draw it two pixels wide
# across the doubled o's counter, lower left to upper right, as Ø has it.
SMALL_O_STROKE16 = ['................'] * 7 + [
    '............##..', '...........##...', '..........##....', '.........##.....', '........##......',
    '.......##.......', '......##........', '.....##.........']
# Doubling rounds a small ring open and the two strokes of a double acute unequal: the 16-pixel
# sets draw them themselves, four rows over two clear.
SMALL_ACCENTS16 = {
    0x30A: ['......####......', '.....##..##.....', '.....##..##.....', '......####......'],
    0x30B: ['.......##..##...', '......##..##....', '.....##..##.....', '....##..##......'],
}
# The same for the 6 x 10 small font: two rows over a small letter. Two rows cannot close a ring,
# which then reads as a circumflex: it takes the clear row as well. The tilde spans five columns, so
# that its wave is not the zigzag of a double acute.
ACCENTS6 = {
    0x300: ['.#....', '..#...'],
    0x301: ['...#..', '..#...'],
    0x302: ['..#...', '.#.#..'],
    0x303: ['.##.#.', '#..#..'],
    0x306: ['.#..#.', '..##..'],
    0x307: ['......', '..#...'],
    0x308: ['.#.#..', '......'],
    0x30A: ['..#...', '.#.#..', '..#...'],
    0x30B: ['..#.#.', '.#.#..'],
    0x30C: ['.#.#..', '..#...'],
}
# A capital takes them resting on it, as in the 8-pixel sets. The ring closes on the flat top of A
# as a box, so that it is not the circumflex's peak closing there.
CAPITAL_ACCENTS6 = {
    0x300: ['.#....', '..#...'],
    0x301: ['...#..', '..#...'],
    0x302: ['..#...', '.#.#..'],
    0x303: ['.#..#.', '#.##..'],
    0x306: ['.#..#.', '..##..'],
    0x307: ['..#...'],
    0x308: ['.#.#..'],
    0x30A: ['.###..', '.#.#..'],
    0x30B: ['.#..#.', '#..#..'],
    0x30C: ['.#.#..', '..#...'],
}
# Over a letter whose top leaves the ring open (U), a narrower ring closes on a pixel of its own
# between the letter's stems.
DIPPING_RINGS = {8: ['....#...', '...#.#..', '....#...'], 6: ['..#...', '.#.#..', '..#...']}
CEDILLA = '....##..'
# Letters of the small font that are ours: the A-E ligatures, five columns wide as its other
# letters, and a thorn whose stem rises as high as b's; and a multiplication sign a size smaller
# than x, which the source draws as x.
SMALL_FONT_OWN = {
    0xD7: ['', '', '', '', '.#.#..', '..#...', '.#.#..'],
    0xC6: ['', '.####.', '#.#...', '#.#...', '####..', '#.#...', '#.#...', '#.###.'],
    0xE6: ['', '', '', '.####.', '..#.#.', '.####.', '#.#...', '.####.'],
    0xFE: ['', '#.....', '#.....', '####..', '#...#.', '#...#.', '#...#.', '####..', '#.....', '#.....'],
}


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
    """A letter one row shorter: a row that a neighbour repeats or covers goes, nearest the middle,
    so no stroke is lost; failing that, the two most alike rows nearest the middle become one."""
    def covered(r):
        return any(0 <= n < len(rows) and all(b or not a for a, b in zip(rows[r], rows[n]))
                   for n in (r - 1, r + 1))
    middle = (len(rows) - 1) / 2
    inner = range(1, len(rows) - 1) if len(rows) > 2 else range(len(rows))
    for r in sorted(inner, key=lambda r: abs(r - middle)):
        if covered(r):
            return rows[:r] + rows[r + 1:]
    r = min(range(len(rows) - 1), key=lambda r: (sum(a != b for a, b in zip(rows[r], rows[r + 1])),
                                                 abs(r + 0.5 - middle)))
    return rows[:r] + [[a | b for a, b in zip(rows[r], rows[r + 1])]] + rows[r + 2:]


def ink_rows(glyph):
    rows = [y for y, row in enumerate(glyph) if any(row)]
    return rows[0], rows[-1]


def without_dot(glyph):
    """An i or j under a mark loses its own dot: what lies above its last clear row above the body."""
    top, bottom = ink_rows(glyph)
    clear = [y for y in range(top, bottom) if not any(glyph[y])]
    if not clear:
        return glyph
    return [[0] * len(row) if y <= clear[-1] else row for y, row in enumerate(glyph)]


# Letters that no dropped row shortens well. Round capitals of the 8-pixel set that lose a straight
# row read as their small letters: they keep their straight sides and lose the diagonal steps at
# their corners instead. S would lose the row under its top curve, and its upper half would close
# into an 8: it loses the serif of that curve, whose tip its top stroke reaches instead.
SHORTENED_FORMS = {
    ('...###..', '..##.##.', '.##...##', '.##...##', '.##...##', '..##.##.', '...###..'):
        ['..#####.', '.##...##', '.##...##', '.##...##', '.##...##', '..#####.'],
    ('...####.', '..##..##', '.##.....', '.##.....', '.##.....', '..##..##', '...####.'):
        ['..#####.', '.##...##', '.##.....', '.##.....', '.##...##', '..#####.'],
    ('..#####.', '.##...##', '.##.....', '..#####.', '......##', '.##...##', '..#####.'):
        ['..######', '.##.....', '..#####.', '......##', '.##...##', '..#####.'],
    ('.###..', '#...#.', '#.....', '.###..', '....#.', '#...#.', '.###..'):
        ['.####.', '#.....', '.###..', '....#.', '#...#.', '.###..'],
}


def shortened(body):
    """A letter one row shorter."""
    key = tuple(''.join('#' if v else '.' for v in row) for row in body)
    if key in SHORTENED_FORMS:
        return parse(SHORTENED_FORMS[key])
    return drop_one_row(body)


def shortened_under(upper, rests_on_letter, keeps_apex):
    """A letter one row shorter for a mark above it. A mark that rests on a one-pixel apex crosses it
    and reads as an X, and a peak that rests on the apex of A closes on it as a ring does: there the
    apex merges into the row below, a flat top for the mark. The ring keeps A's apex to close on,
    and so does the breve, whose flat foot would thicken a flat top (`keeps_apex`)."""
    top, below = upper[0], upper[1]
    one_run = '0' not in ''.join(map(str, top)).strip('0')
    apex = one_run and sum(top) < sum(below) and all(b or not a for a, b in zip(top, below))
    if rests_on_letter and (sum(top) == 1 or (apex and not keeps_apex)):
        return [[a | b for a, b in zip(top, below)]] + upper[2:]
    return shortened(upper)


def closes_on(cell, art, row):
    """Whether the letter's top row, `row`, has ink under the gap of a ring drawn as `art`."""
    gap = [x for x, c in enumerate(art[-1]) if c == '.' and '#' in art[-1][:x] and '#' in art[-1][x:]]
    return any(cell[row][x] for x in gap)


def accented(glyph, mark, offset, x_top, small_marks, capital_marks, small_letter, plain=False):
    """A letter with a mark above, in a cell `offset` rows taller than the letter's: a letter within
    the x-height (from row `x_top`) keeps its rows and takes a two-row mark over a clear row; a
    taller one is shortened until two rows fit above it, for a one-row mark over a clear row or a
    two-row mark resting on it, a capital from its middle, a small letter from its ascender.
    Returns the cell and, for the shortened letters, the mark. `plain` gives the shortened letter
    as it is under a mark with a clear row below it (A keeps its apex, U takes no ring pixel)."""
    cell = blank(len(glyph[0]), len(glyph) + offset)
    top, bottom = ink_rows(glyph)
    if top >= x_top:
        paste(cell, glyph, offset)
        paste(cell, parse(small_marks[mark]), 0)
        return cell, None
    split = x_top if small_letter else bottom + 1
    upper, lower = glyph[top:split], glyph[split:bottom + 1]
    rests_on_letter = len(capital_marks[mark]) == 2
    while bottom + offset - len(upper) - len(lower) + 1 < 2:
        upper = shortened_under(upper, rests_on_letter, plain or mark in (0x306, 0x30A))
    body = upper + lower
    paste(cell, body, bottom + offset - len(body) + 1)
    art = capital_marks[mark]
    if mark == 0x30A and not plain and not closes_on(cell, art, len(art)):
        art = DIPPING_RINGS[len(art[0])]
    paste(cell, parse(art), 0)
    return cell, mark


def accented8(glyph, mark, small_letter):
    """8 x 9 cell of an 8 x 8 letter with a mark above, and how the 16 x 18 set redraws its mark
    (see tall16), else None."""
    cell, shortened_mark = accented(glyph, mark, 1, 2, ACCENTS, CAPITAL_ACCENTS, small_letter)
    if shortened_mark is not None:
        plain, _ = accented(glyph, mark, 1, 2, ACCENTS, CAPITAL_ACCENTS, small_letter, plain=True)
        return cell, (2, CAPITAL_ACCENTS16[mark], plain)
    if mark in SMALL_ACCENTS16:
        return cell, (3, SMALL_ACCENTS16[mark])
    return cell, None


def accented6(glyph, mark, small_letter):
    """6 x 10 cell of a small-font letter with a mark above."""
    return accented(glyph, mark, 0, 3, ACCENTS6, CAPITAL_ACCENTS6, small_letter)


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


def tall16(cell, mark16):
    """16 x 18 cell of an 8 x 9 one: doubled, and with `mark16`, (rows, art[, letter]), the mark in
    the cell's first rows redrawn at the finer grain: the letter below is doubled without it, as
    the rounding would bend a mark that touches it; the 8 x 9 cell `letter`, when given, is the
    letter to double, as it stands under a mark with a clear row below it."""
    if mark16 is not None:
        rows, art = mark16[:2]
        source = mark16[2] if len(mark16) > 2 else cell
        cell = blank(8, rows) + source[rows:]
    out = scale2x(cell)
    if mark16 is not None:
        paste(out, parse(art), 0)
    return out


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


def marked_letter(char):
    """(base code, mark) of a letter with one mark above or below it, else (None, None)."""
    parts = unicodedata.decomposition(char).split()
    if len(parts) == 2 and not parts[0].startswith('<'):
        return int(parts[0], 16), int(parts[1], 16)
    return None, None


def small_glyph(src, code):
    """The small-font cell of cp1252 code `code`: the source's own glyph, except that a letter with
    a mark above is its base letter with our mark, and Æ, æ and þ are ours."""
    if code in SMALL_FONT_OWN:
        cell = blank(6, 10)
        paste(cell, parse(SMALL_FONT_OWN[code]), 0)
        return cell
    base, mark = marked_letter(chr(code))
    if base is None or mark not in ACCENTS6:
        return src.fixed6x10.cell(code, 6, 10)
    glyph = src.fixed6x10.cell(base, 6, 10)
    if base == ord('i'):
        glyph = without_dot(glyph)
    return accented6(glyph, mark, chr(code).islower())[0]


# The small font's codes in slot order: ASCII, the inverted question mark, the letters from 192 and
# then the signs and letters of 161..190, which a player's name may hold as well.
SMALL_FONT_CODES = list(range(33, 127)) + [0xBF] + list(range(0xC0, 0x100)) + list(range(0xA1, 0xBF))


def small_font(src):
    return [small_glyph(src, code) for code in SMALL_FONT_CODES]


def normal8_font(src):
    return [src.normal8(code) for code in range(33, 127)] + [parse(SMILEY)]


def tall8_glyph(src, code):
    """The 8 x 9 cell of cp1252 code 161..255 (the normal 8 x 8 box in rows 1..8, row 0 for marks),
    and how the 16 x 18 set redraws its mark (else None)."""
    cell = blank(8, 9)
    base, mark = marked_letter(chr(code))
    if base is not None:
        glyph = src.normal8(base)
        if base == ord('i'):
            glyph = without_dot(glyph)
        if mark == 0x327:
            paste(cell, glyph, 1)
            paste(cell, parse([CEDILLA]), 8)
            return cell, None
        return accented8(glyph, mark, chr(code).islower())
    if code == 0xF8:
        plain = blank(8, 9)
        paste(plain, src.normal8(ord('o')), 1)
        return tall8_sign(src, code), (0, SMALL_O_STROKE16, plain)
    return tall8_sign(src, code), None


def tall8_sign(src, code):
    """The 8 x 9 cell of a cp1252 sign or unmarked letter of codes 161..255."""
    cell = blank(8, 9)
    if code == 0xA0:
        return cell
    if code == 0xBF:  # the question mark turned over
        paste(cell, [row[::-1] for row in src.normal8(ord('?'))[6::-1]], 2)
        return cell
    if code == 0xAD:
        paste(cell, src.normal8(ord('-')), 1)
        return cell
    if code == 0xD8:  # O with a stroke from the last column to the first inked one
        paste(cell, src.normal8(ord('O')), 1)
        for i in range(7):
            cell[1 + i][7 - i] = 1
        return cell
    if code == 0xF8:  # o with a stroke one column a row, so that three of its pixels cross the bowl
        paste(cell, src.normal8(ord('o')), 1)
        for i in range(5):
            cell[3 + i][6 - i] = 1
        return cell
    if code in OWN_LETTERS8:
        paste(cell, parse(OWN_LETTERS8[code]), 1)
        return cell
    paste(cell, embolden(src.fixed5x8.cell(code, 6, 8, left=1)), 1)
    return cell


def tall8_glyphs(src):
    return [tall8_glyph(src, code) for code in range(161, 256)]


def strip(cells):
    height = len(cells[0])
    return [[1 - v for cell in cells for v in cell[y]] for y in range(height)]


FONTS = [
    (100, 'font8', normal8_font),
    (102, 'font_small', small_font),
    (104, 'font_digits', digits_font),
    (119, 'font8_high', lambda src: [cell for cell, _ in tall8_glyphs(src)]),
    (120, 'font16', lambda src: [scale2x(c) for c in normal8_font(src)]),
    (121, 'font16_high', lambda src: [tall16(*glyph) for glyph in tall8_glyphs(src)]),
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
