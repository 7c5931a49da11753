#!/usr/bin/env python3
"""Makes the code-page 1250 and 1251 variants of fonts 102, 119 and 121 from the 1252 sets.

    tools/make_code_page_fonts.py RESOURCE_DIR [PREVIEW_DIR]

Reads 100_font8.bmp, 102_font_small.bmp and 119_font8_high.bmp (made by make_fonts.py) and writes
<id>_<name>.cp1250.bmp and <id>_<name>.cp1251.bmp beside them. A character that code page 1252 also
has keeps its glyph; an accented letter is its base letter with a mark of ours; Cyrillic letters
that look like Latin ones take those, the others are drawn here. A character with none of these
stays blank and is listed on standard error. See tools/README.md for the sources and licences.
"""
import os
import sys
import unicodedata

from bmp_writer import BLACK_WHITE, write_bmp, write_png
from make_fonts import (ACCENTS, ACCENTS6, SMALL_FONT_CODES, accented6, accented8, blank, parse, paste,
                        strip, tall16, without_dot)
from make_pictures import font_cells

BELOW8 = {0x327: '....##..', 0x328: '.....##.'}  # cedilla, ogonek
BELOW6 = {0x327: ['..#...', '.#....'], 0x328: ['...#..', '....#.']}

# Cyrillic letters with a Latin twin.
TWINS = dict(zip('АВЕКМНОРСТХаеорсухЅѕІіЈј', 'ABEKMHOPCTXaeopcyxSsIiJj'))

# The other Cyrillic letters of Russian and Bulgarian. 8 x 8 bold, capitals in rows 0..6 and small
# letters in rows 2..6, row 7 the descender: the style of the 8-pixel Latin set, whose letters all
# keep column 0 clear so that a run of wide letters stays apart. The wide ones fit seven columns
# by drawing their middle strokes one pixel thin, as M and W do.
CYRILLIC8 = {
    'Б': ['.######.', '.##.....', '.##.....', '.######.', '.##...##', '.##...##', '.######.'],
    'Г': ['.#######', '.##.....', '.##.....', '.##.....', '.##.....', '.##.....', '.##.....'],
    'Д': ['...####.', '..##.##.', '..##.##.', '..##.##.', '.##..##.', '.##..##.', '.#######', '.##...##'],
    'Ж': ['.##.#.##', '..#.#.#.', '...###..', '..#####.', '...###..', '..#.#.#.', '.##.#.##'],
    'З': ['..#####.', '.##...##', '......##', '...####.', '......##', '.##...##', '..#####.'],
    'И': ['.##...##', '.##..###', '.##..###', '.##.#.##', '.##.#.##', '.###..##', '.##...##'],
    'Л': ['...#####', '..##..##', '..##..##', '..##..##', '..##..##', '..##..##', '.##...##'],
    'П': ['.#######', '.##...##', '.##...##', '.##...##', '.##...##', '.##...##', '.##...##'],
    'У': ['.##...##', '.##...##', '.##...##', '..######', '......##', '.##...##', '..#####.'],
    'Ф': ['....#...', '..#####.', '.##.#.##', '.##.#.##', '..#####.', '....#...', '....#...'],
    'Ц': ['.##..##.', '.##..##.', '.##..##.', '.##..##.', '.##..##.', '.##..##.', '.#######', '......##'],
    'Ч': ['.##...##', '.##...##', '.##...##', '..######', '......##', '......##', '......##'],
    'Ш': ['.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.#######'],
    'Щ': ['.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.#######', '......##'],
    'Ъ': ['.###....', '..##....', '..##....', '..#####.', '..##..##', '..##..##', '..#####.'],
    'Ы': ['.##...##', '.##...##', '.##...##', '.###..##', '.##.#.##', '.##.#.##', '.###..##'],
    'Ь': ['.##.....', '.##.....', '.##.....', '.######.', '.##...##', '.##...##', '.######.'],
    'Э': ['..#####.', '.##...##', '......##', '..######', '......##', '.##...##', '..#####.'],
    'Ю': ['.#..###.', '.#.##.##', '.#.##.##', '.####.##', '.#.##.##', '.#.##.##', '.#..###.'],
    'Я': ['..######', '.##...##', '.##...##', '..######', '...##.##', '..##..##', '.##...##'],
    'б': ['..#####.', '.##.....', '.######.', '.##...##', '.##...##', '.##...##', '..#####.'],
    'в': ['', '', '.######.', '.##...##', '.######.', '.##...##', '.######.'],
    'г': ['', '', '.######.', '.##.....', '.##.....', '.##.....', '.##.....'],
    'д': ['', '', '...####.', '..##.##.', '..##.##.', '.##..##.', '.#######', '.##...##'],
    'ж': ['', '', '.##.#.##', '..#.#.#.', '...###..', '..#.#.#.', '.##.#.##'],
    'з': ['', '', '.######.', '......##', '...####.', '......##', '.######.'],
    'и': ['', '', '.##...##', '.##..###', '.##.#.##', '.###..##', '.##...##'],
    'к': ['', '', '.##..##.', '.##.##..', '.####...', '.##.##..', '.##..##.'],
    'л': ['', '', '...#####', '..##..##', '..##..##', '..##..##', '.##...##'],
    'м': ['', '', '.##...##', '.###.###', '.##.#.##', '.##...##', '.##...##'],
    'н': ['', '', '.##...##', '.##...##', '.#######', '.##...##', '.##...##'],
    'п': ['', '', '.#######', '.##...##', '.##...##', '.##...##', '.##...##'],
    'т': ['', '', '.######.', '...##...', '...##...', '...##...', '...##...'],
    'ф': ['', '....#...', '..#####.', '.##.#.##', '.##.#.##', '.##.#.##', '..#####.', '....#...'],
    'ц': ['', '', '.##..##.', '.##..##.', '.##..##.', '.##..##.', '.#######', '......##'],
    'ч': ['', '', '.##...##', '.##...##', '..######', '......##', '......##'],
    'ш': ['', '', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.#######'],
    'щ': ['', '', '.##.#.##', '.##.#.##', '.##.#.##', '.##.#.##', '.#######', '......##'],
    'ъ': ['', '', '.###....', '..##....', '..#####.', '..##..##', '..#####.'],
    'ы': ['', '', '.##...##', '.##...##', '.###..##', '.##.#.##', '.###..##'],
    'ь': ['', '', '.##.....', '.##.....', '.######.', '.##...##', '.######.'],
    'э': ['', '', '.######.', '......##', '..######', '......##', '.######.'],
    'ю': ['', '', '.#..###.', '.#.##.##', '.####.##', '.#.##.##', '.#..###.'],
    'я': ['', '', '..######', '.##...##', '..######', '...##.##', '.##...##'],
    'Є': ['..#####.', '.##...##', '.##.....', '.#####..', '.##.....', '.##...##', '..#####.'],
    'є': ['', '', '..#####.', '.##.....', '.####...', '.##.....', '..#####.'],
    'Ґ': ['......##', '.#######', '.##.....', '.##.....', '.##.....', '.##.....', '.##.....'],
    'ґ': ['', '......##', '.#######', '.##.....', '.##.....', '.##.....', '.##.....'],
    '№': ['.#..#...', '.##.#...', '.#.##.##', '.#..#.##', '.#..#...', '.#..#.##'],
    'ˇ': ['', '', '', '.##..##.', '...##...'],
}

# The same letters for the 6 x 10 small font: capitals in rows 1..7, small letters in rows 3..7, and
# column 5 clear as in the Latin letters.
CYRILLIC6 = {
    'Б': ['', '#####.', '#.....', '#.....', '####..', '#...#.', '#...#.', '####..'],
    'Г': ['', '#####.', '#.....', '#.....', '#.....', '#.....', '#.....', '#.....'],
    'Д': ['', '..##..', '.#.#..', '.#.#..', '.#.#..', '#..#..', '#..#..', '#####.', '#...#.'],
    'Ж': ['', '#.#.#.', '#.#.#.', '.###..', '..#...', '.###..', '#.#.#.', '#.#.#.'],
    'З': ['', '.###..', '#...#.', '....#.', '..##..', '....#.', '#...#.', '.###..'],
    'И': ['', '#...#.', '#...#.', '#..##.', '#.#.#.', '##..#.', '#...#.', '#...#.'],
    'Л': ['', '..###.', '.#..#.', '.#..#.', '.#..#.', '.#..#.', '.#..#.', '#...#.'],
    'П': ['', '#####.', '#...#.', '#...#.', '#...#.', '#...#.', '#...#.', '#...#.'],
    'У': ['', '#...#.', '#...#.', '#...#.', '.####.', '....#.', '#...#.', '.###..'],
    'Ф': ['', '..#...', '.###..', '#.#.#.', '#.#.#.', '#.#.#.', '.###..', '..#...'],
    'Ц': ['', '#..#..', '#..#..', '#..#..', '#..#..', '#..#..', '#..#..', '#####.', '....#.'],
    'Ч': ['', '#...#.', '#...#.', '#...#.', '.####.', '....#.', '....#.', '....#.'],
    'Ш': ['', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#####.'],
    'Щ': ['', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#####.', '....#.', '....#.'],
    'Ъ': ['', '##....', '.#....', '.#....', '.###..', '.#..#.', '.#..#.', '.###..'],
    'Ы': ['', '#...#.', '#...#.', '#...#.', '##..#.', '#.#.#.', '#.#.#.', '##..#.'],
    'Ь': ['', '#.....', '#.....', '#.....', '####..', '#...#.', '#...#.', '####..'],
    'Э': ['', '.###..', '#...#.', '....#.', '..###.', '....#.', '#...#.', '.###..'],
    'Ю': ['', '#..#..', '#.#.#.', '#.#.#.', '###.#.', '#.#.#.', '#.#.#.', '#..#..'],
    'Я': ['', '.####.', '#...#.', '#...#.', '.####.', '..#.#.', '.#..#.', '#...#.'],
    'б': ['', '.####.', '#.....', '####..', '#...#.', '#...#.', '#...#.', '.###..'],
    'в': ['', '', '', '####..', '#...#.', '####..', '#...#.', '####..'],
    'г': ['', '', '', '#####.', '#.....', '#.....', '#.....', '#.....'],
    'д': ['', '', '', '..##..', '.#.#..', '.#.#..', '#..#..', '#####.', '#...#.'],
    'ж': ['', '', '', '#.#.#.', '.###..', '..#...', '.###..', '#.#.#.'],
    'з': ['', '', '', '.###..', '....#.', '..##..', '....#.', '.###..'],
    'и': ['', '', '', '#...#.', '#..##.', '#.#.#.', '##..#.', '#...#.'],
    'к': ['', '', '', '#...#.', '#..#..', '###...', '#..#..', '#...#.'],
    'л': ['', '', '', '..###.', '.#..#.', '.#..#.', '.#..#.', '#...#.'],
    'м': ['', '', '', '#...#.', '##.##.', '#.#.#.', '#...#.', '#...#.'],
    'н': ['', '', '', '#...#.', '#...#.', '#####.', '#...#.', '#...#.'],
    'п': ['', '', '', '#####.', '#...#.', '#...#.', '#...#.', '#...#.'],
    'т': ['', '', '', '#####.', '..#...', '..#...', '..#...', '..#...'],
    'ф': ['', '', '..#...', '.###..', '#.#.#.', '#.#.#.', '#.#.#.', '.###..', '..#...'],
    'ц': ['', '', '', '#..#..', '#..#..', '#..#..', '#..#..', '#####.', '....#.'],
    'ч': ['', '', '', '#...#.', '#...#.', '.####.', '....#.', '....#.'],
    'ш': ['', '', '', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#####.'],
    'щ': ['', '', '', '#.#.#.', '#.#.#.', '#.#.#.', '#.#.#.', '#####.', '....#.', '....#.'],
    'ъ': ['', '', '', '##....', '.#....', '.###..', '.#..#.', '.###..'],
    'ы': ['', '', '', '#...#.', '#...#.', '##..#.', '#.#.#.', '##..#.'],
    'ь': ['', '', '', '#.....', '#.....', '####..', '#...#.', '####..'],
    'э': ['', '', '', '.###..', '....#.', '..###.', '....#.', '.###..'],
    'ю': ['', '', '', '#..#..', '#.#.#.', '###.#.', '#.#.#.', '#..#..'],
    'я': ['', '', '', '.####.', '#...#.', '.####.', '..#.#.', '#...#.'],
    'Є': ['', '.###..', '#...#.', '#.....', '####..', '#.....', '#...#.', '.###..'],
    'є': ['', '', '', '.###..', '#...#.', '###...', '#...#.', '.###..'],
    'Ґ': ['....#.', '#####.', '#.....', '#.....', '#.....', '#.....', '#.....', '#.....'],
    'ґ': ['', '', '....#.', '#####.', '#.....', '#.....', '#.....', '#.....'],
    # The 8-pixel sign's box and bar, one column wide: a name may hold it beside a letter, and like
    # the fractions and guillemets of the 1252 set it fills the cell.
    '№': ['', '#..#..', '##.#..', '#.##.#', '#..#.#', '#..#..', '#..#.#', '#..#..'],
    'ˇ': ['', '', '.#.#..', '..#...'],
}

# The ten letters the 1250 variant keeps in extra slots, in slot order.
EXTRA_LETTERS = [0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F]


def rows_of(art, width, height):
    out = blank(width, height)
    paste(out, parse(art), 0)
    return out


def char_of(code, page):
    try:
        return bytes([code]).decode('cp%d' % page)
    except UnicodeDecodeError:
        return None


def stroke(cell, pixels):
    for x, y in pixels:
        cell[y][x] = 1
    return cell


class Glyphs:
    """The 1252 sets as made, looked up by character."""

    def __init__(self, resource_dir):
        self.f8 = font_cells(resource_dir, '100_font8.bmp', 8)
        self.small = font_cells(resource_dir, '102_font_small.bmp', 6)
        self.tall8 = font_cells(resource_dir, '119_font8_high.bmp', 8)

    def base8(self, char):
        """8 x 8 normal glyph of a letter, or None."""
        char = TWINS.get(char, char)
        if char in CYRILLIC8:
            return rows_of(CYRILLIC8[char], 8, 8)
        if len(char) == 1 and 33 <= ord(char) < 127:
            return [row[:] for row in self.f8[ord(char) - 33]]
        return None

    def base6(self, char):
        """6 x 10 small glyph of a letter, or None."""
        char = TWINS.get(char, char)
        if char in CYRILLIC6:
            return rows_of(CYRILLIC6[char], 6, 10)
        if len(char) == 1 and 33 <= ord(char) < 127:
            return [row[:] for row in self.small[ord(char) - 33]]
        return None

    def latin1_tall(self, char):
        code = char.encode('cp1252', errors='replace')[0]
        if char != '?' and code != ord('?') and code >= 161:
            return [row[:] for row in self.tall8[code - 161]]
        return None

    def latin1_small(self, char):
        code = char.encode('cp1252', errors='replace')[0]
        if char == '?' or code == ord('?') or code < 161:
            return None
        return [row[:] for row in self.small[SMALL_FONT_CODES.index(code)]]


def decompose(char):
    parts = unicodedata.decomposition(char).split()
    if len(parts) == 2 and not parts[0].startswith('<'):
        return chr(int(parts[0], 16)), int(parts[1], 16)
    if len(parts) == 3 and parts[0] == '<compat>' and parts[1] == '0020':
        return ' ', int(parts[2], 16)  # a spacing mark
    return None, None


# Letters whose caron is written as an apostrophe beside them, a clear column from the stem: (x, first
# row) in the cell. A d has its stem at the cell's edge, so its caron goes above.
APOSTROPHE8 = {'t': (6, 0), 'l': (6, 1), 'L': (5, 1)}
APOSTROPHE6 = {'t': (4, 0), 'l': (4, 1), 'L': (2, 1)}

# The d with a bar: the stem rises above the bowl, and the bar crosses it with a clear row below. In
# the small font the bar would reach the clear last column: that d is one column narrower.
SMALL_D_BAR8 = ['.....##.', '...#####', '.....##.', '..#####.', '.##..##.', '.##..##.', '.##..##.',
                '..#####.']
# L with a stroke through its stem: a column to the right of L, so that the stroke keeps the first
# column clear as every letter does.
CAPITAL_L_STROKE8 = ['..##....', '..##....', '..##.#..', '..####..', '.###....', '..##....', '..######']
SMALL_D_BAR6 = ['...#..', '..###.', '...#..', '.###..', '#..#..', '#..#..', '#..#..', '.###..']
# The small font's L and l with a stroke rising across the stem: L a column to the right, so that
# the stroke keeps within the cell.
CAPITAL_L_STROKE6 = ['', '.#....', '.#....', '.#.#..', '.##...', '##....', '.#....', '.####.']
SMALL_L_STROKE6 = ['', '.##...', '..#...', '..#...', '..##..', '.##...', '..#...', '.###..']


def dotless(base, glyph):
    return without_dot(glyph) if TWINS.get(base, base) in 'ij' else glyph


def tall8_glyph(g, char):
    """8 x 9 cell (the normal 8 x 8 box in rows 1..8, row 0 for marks), and how the 16 x 18 set
    redraws its mark (else None)."""
    cell = blank(8, 9)
    if char is None:
        return cell, None
    base, mark = decompose(char)
    kept = g.latin1_tall(char)
    if kept and mark not in ACCENTS:
        return kept, None
    glyph = g.base8(base) if base and base != ' ' else None
    if glyph is not None:
        if mark in BELOW8:
            paste(cell, glyph, 1)
            paste(cell, parse([BELOW8[mark]]), 8)
            return cell, None
        if mark == 0x30C and base in APOSTROPHE8:
            paste(cell, glyph, 1)
            x, y = APOSTROPHE8[base]
            return stroke(cell, [(x, y), (x, y + 1)]), None
        return accented8(dotless(base, glyph), mark, base.islower())
    if base == ' ':
        if mark in ACCENTS:
            paste(cell, parse(ACCENTS[mark]), 3)
        elif mark in BELOW8:
            paste(cell, parse([BELOW8[mark]]), 5)
        return cell, None
    if char == 'đ':
        paste(cell, parse(SMALL_D_BAR8), 0)
        return cell, None
    if char == 'Đ':
        return g.latin1_tall('Ð'), None
    if char == 'Ł':
        paste(cell, parse(CAPITAL_L_STROKE8), 1)
        return cell, None
    if char == 'ł':
        paste(cell, g.base8('l'), 1)
        return stroke(cell, [(1, 4), (5, 3)]), None
    glyph = g.base8(char)
    if glyph is not None:
        paste(cell, glyph, 1)
        return cell, None
    missing.add(char)
    return cell, None


def small_glyph(g, char):
    """6 x 10 cell: capitals in rows 1..7, small letters in rows 3..7."""
    if char is None:
        return blank(6, 10)
    cell = blank(6, 10)
    base, mark = decompose(char)
    kept = g.latin1_small(char)
    if kept and mark not in ACCENTS6:
        return kept
    glyph = g.base6(base) if base and base != ' ' else None
    if glyph is not None:
        if mark in BELOW6:
            paste(cell, glyph, 0)
            paste(cell, parse(BELOW6[mark]), 8)
            return cell
        if mark == 0x30C and base in APOSTROPHE6:
            paste(cell, glyph, 0)
            x, y = APOSTROPHE6[base]
            return stroke(cell, [(x, y), (x, y + 1)])
        return accented6(dotless(base, glyph), mark, base.islower())[0]
    if base == ' ' and mark in ACCENTS6:
        paste(cell, parse(ACCENTS6[mark]), 2)
        return cell
    if base == ' ' and mark in BELOW6:  # where the 1252 set has its spacing cedilla
        paste(cell, parse(BELOW6[mark]), 8)
        return cell
    if char == 'đ':
        paste(cell, parse(SMALL_D_BAR6), 0)
        return cell
    if char in ('Ł', 'ł'):
        paste(cell, parse(CAPITAL_L_STROKE6 if char == 'Ł' else SMALL_L_STROKE6), 0)
        return cell
    if char == 'Đ':
        return g.latin1_small('Ð')
    glyph = g.base6(char) if char != ' ' else None
    if glyph is not None:
        return glyph
    missing.add(char)
    return cell


missing = set()


def small_codes(page):
    """The codes of the small font's slots, in order: those of the 1252 set, except that the 1250
    set keeps the ten extra letters in the slots from 158 on, where the 1252 set has code 255 and
    the codes 161..190, and moves those to its end."""
    if page != 1250:
        return SMALL_FONT_CODES
    return SMALL_FONT_CODES[:158] + EXTRA_LETTERS + list(range(161, 191)) + [255]


def variant(g, page):
    """The three fonts of one code page: (id, name, cells, cell width, preview scale)."""
    tall = [tall8_glyph(g, char_of(code, page)) for code in range(161, 256)]
    small = list(g.small[:94]) + [small_glyph(g, char_of(code, page)) for code in small_codes(page)[94:]]
    if page == 1250:
        tall += [tall8_glyph(g, char_of(code, page)) for code in EXTRA_LETTERS]
    return [(102, 'font_small', small, 4), (119, 'font8_high', [cell for cell, _ in tall], 4),
            (121, 'font16_high', [tall16(*glyph) for glyph in tall], 4)]


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    g = Glyphs(argv[1])
    for page in (1250, 1251):
        for number, name, cells, scale in variant(g, page):
            pixels = strip(cells)
            file = '%d_%s.cp%d' % (number, name, page)
            write_bmp(os.path.join(argv[1], file + '.bmp'), pixels, BLACK_WHITE, 1)
            if len(argv) == 3:
                write_png(os.path.join(argv[2], file + '.png'), pixels, BLACK_WHITE, scale)
    if missing:
        print('no glyph: ' + ' '.join(sorted(missing)), file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv)
