#!/usr/bin/env python3
"""Makes the program's pictures other than the fonts: the icon, the pattern bitmaps, the key-strip and
level-overview labels, the info banner and the teleporter pictures (English edition).

    tools/make_pictures.py RESOURCE_DIR [PREVIEW_DIR]

Reads the fonts that tools/make_fonts.py wrote into RESOURCE_DIR, so it needs no font package.
"""
import os
import sys
import unicodedata

from bmp_writer import BLACK_WHITE, read_mono_bmp, write_bmp, write_png

# The game's palette colours that the pictures use.
BLACK = (0, 0, 0)
BROWN = (160, 80, 0)
DARK_RED = (160, 0, 0)
DARK_GREEN = (0, 167, 0)
LIGHT_CYAN = (80, 247, 255)
YELLOW = (255, 248, 80)
WHITE = (255, 247, 255)
LIGHT_GREY = (160, 167, 160)
DARK_GREY = (80, 80, 80)
TEAL = (0, 167, 160)
LIGHT_GREEN = (80, 248, 80)
LIGHT_RED = (255, 80, 80)

# 3 x 5 letters for the smallest labels.
TINY = {
    'S': ['###', '#..', '###', '..#', '###'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'E': ['###', '#..', '##.', '#..', '###'],
    'P': ['###', '#.#', '###', '#..', '#..'],
    'L': ['#..', '#..', '#..', '#..', '###'],
    'O': ['###', '#.#', '#.#', '#.#', '###'],
    'R': ['##.', '#.#', '##.', '#.#', '#.#'],
    'Z': ['###', '..#', '.#.', '#..', '###'],
    '4': ['#.#', '#.#', '###', '..#', '..#'],
    '8': ['###', '#.#', '###', '#.#', '###'],
}


class Canvas:
    def __init__(self, width, height, color=0):
        self.width, self.height = width, height
        self.pixels = [[color] * width for _ in range(height)]

    def set(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def rect(self, left, top, right, bottom, color):
        """Right and bottom edges excluded."""
        for y in range(top, bottom):
            for x in range(left, right):
                self.set(x, y, color)

    def glyph(self, rows, x0, y0, color, scale_y=1):
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == '#' or c == 1:
                    for k in range(scale_y):
                        self.set(x0 + x, y0 + y * scale_y + k, color)


class Shape:
    """A set of pixels that is filled and then outlined with dashes, as the missing teleporter parts."""

    def __init__(self):
        self.points = set()

    def rect(self, left, top, right, bottom):
        self.points |= {(x, y) for x in range(left, right) for y in range(top, bottom)}
        return self

    def ellipse(self, left, top, right, bottom):
        cx, cy = (left + right - 1) / 2, (top + bottom - 1) / 2
        rx, ry = (right - left) / 2, (bottom - top) / 2
        for y in range(top, bottom):
            for x in range(left, right):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.points.add((x, y))
        return self

    def thick_line(self, x1, y1, x2, y2, width):
        steps = max(abs(x2 - x1), abs(y2 - y1))
        for i in range(steps + 1):
            x = x1 + (x2 - x1) * i // steps
            y = y1 + (y2 - y1) * i // steps
            self.points |= {(x + k, y) for k in range(width)}
        return self

    def draw(self, canvas, fill, dash):
        for x, y in self.points:
            canvas.set(x, y, fill)
        for x, y in self.points:
            edge = any((x + dx, y + dy) not in self.points
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge and ((x + y) >> 1) & 1 == 0:
                canvas.set(x, y, dash)


def outline_dashed(canvas, left, top, right, bottom, dash):
    """The dashed border of a window or slot inside a shape."""
    for y in range(top, bottom):
        for x in range(left, right):
            edge = x in (left, right - 1) or y in (top, bottom - 1)
            if edge and ((x + y) >> 1) & 1 == 0:
                canvas.set(x, y, dash)


def font_cells(resource_dir, name, width):
    rows = read_mono_bmp(os.path.join(resource_dir, name))
    count = len(rows[0]) // width
    return [[[1 - row[k * width + x] for x in range(width)] for row in rows] for k in range(count)]


def text_width(text, advance, space):
    return sum(space if c == ' ' else advance for c in text)


def draw_text(canvas, cells, text, x, y, color, advance, space, first=33, rows=None):
    for c in text:
        if c == ' ':
            x += space
            continue
        cell = cells[ord(c) - first]
        canvas.glyph(cell[:rows] if rows else cell, x, y, color)
        x += advance


# Pictures ------------------------------------------------------------------------------------

def hover_pattern():
    """Pairs of pixels alternating, each row two pixels on; 1 (the background colour of the brush)
    where x / 2 + y is even, 0 (the text colour) elsewhere."""
    c = Canvas(8, 8)
    for y in range(8):
        for x in range(8):
            c.set(x, y, 1 if (x // 2 + y) % 2 == 0 else 0)
    return c, BLACK_WHITE, 1


def hole_cover_pattern():
    """Horizontal stripes: rows 0, 3, 4 and 7 dark grey, the others black."""
    c = Canvas(8, 8)
    for y in (0, 3, 4, 7):
        c.rect(0, y, 8, y + 1, 1)
    return c, [BLACK, DARK_GREY], 4


def icon():
    """A small board: frame, a master piece beside its destination and two ordinary pieces."""
    palette = [BLACK, DARK_GREY, LIGHT_GREY, DARK_RED, BROWN, YELLOW, WHITE]
    c = Canvas(32, 32, 1)
    c.rect(0, 0, 32, 3, 2)
    c.rect(0, 29, 32, 32, 2)
    c.rect(0, 0, 3, 32, 2)
    c.rect(29, 0, 32, 32, 2)
    for x in (18, 23):  # destination squares
        for y in (18, 23):
            c.rect(x + 2, y + 2, x + 4, y + 4, 6)

    def piece(left, top, right, bottom, face):
        c.rect(left, top, right, bottom, face)
        c.rect(left, bottom - 1, right, bottom, 0)
        c.rect(right - 1, top, right, bottom, 0)
    piece(4, 4, 14, 14, 3)       # master
    piece(15, 4, 28, 9, 4)
    piece(4, 15, 9, 28, 4)
    c.rect(6, 6, 8, 8, 5)
    return c, palette, 4


# The word of the overview labels and the info banner's text in each edition other than English:
# (code, code page, word of the labels and its width W, banner text and the banner's size). The
# labels of an edition without a word keep the ranges and arrows only.
EDITION_WORDS = [
    ('es', 1252, 'Niveles', 50, 'INFORMACI\u00d3N Y CR\u00c9DITOS', (357, 19)),
    ('de', 1252, 'Level', 44, 'SPIELINFO & MITWIRKENDE', (402, 19)),
    ('pt', 1252, 'N\u00edveis', 67, 'INFORMA\u00c7\u00d5ES DO JOGO E CR\u00c9DITOS', (454, 27)),
    ('fr', 1252, 'Niveaux', 52, 'INFOS DU JEU ET CR\u00c9DITS', (402, 19)),
    ('hr', 1250, 'Razine', 33, 'INFORMACIJE O IGRI I AUTORI', (426, 19)),
    ('ru', 1251, '\u0423\u0440\u043e\u0432\u043d\u0438', 46,
     '\u0418\u041d\u0424\u041e\u0420\u041c\u0410\u0426\u0418\u042f \u0418 \u0410\u0412\u0422\u041e\u0420\u042b', (390, 22)),
    ('hu', 1250, 'P\u00e1ly\u00e1k', 44, 'INF\u00d3 \u00c9S K\u00c9SZ\u00cdT\u0150K', (302, 23)),
    ('bg', 1251, '\u041d\u0438\u0432\u0430', 30,
     '\u0418\u041d\u0424\u041e\u0420\u041c\u0410\u0426\u0418\u042f \u0417\u0410 \u0418\u0413\u0420\u0410\u0422\u0410 \u0418 \u0410\u0412\u0422\u041e\u0420\u0418', (474, 22)),
    ('sv', 1252, 'Banor', 38, 'SPELINFORMATION & TACK', (402, 19)),
    ('da', 1252, 'Baner', 38, 'SPILINFORMATION & TAK', (399, 19)),
]


def variant_name(name, page):
    """The file of a font in code page `page`: the 1252 set has no suffix."""
    return name if page == 1252 else name.replace('.bmp', '.cp%d.bmp' % page)


# Marks that stand above a letter, as Unicode writes them after it.
MARKS_ABOVE = {'\u0300', '\u0301', '\u0302', '\u0303', '\u0308', '\u030a', '\u030b', '\u030c'}


def mark_above(tall, ch, page):
    """The mark of the tall set's lower-case `ch`: its rows of ink down to the first empty row,
    or None when the letter has no mark above it in that set or its mark touches the letter."""
    decomposed = unicodedata.normalize('NFD', ch)
    if len(decomposed) != 2 or decomposed[1] not in MARKS_ABOVE or not decomposed[0].isascii():
        return None
    try:
        small = ch.lower().encode('cp%d' % page)[0]
    except UnicodeEncodeError:
        return None
    glyph = tall[small - 161]
    for end, row in enumerate(glyph[:8]):
        if not any(row):
            return glyph[:end] or None
    return None


def draw_banner_text(canvas, normal, tall, text, page, x, y, advance):
    """Codes below 128 from `normal`. A capital with a mark above it, where the rows above the
    line hold the mark and a gap of two, as its full-height base letter with the mark of its
    lower-case letter over it: the tall set shortens its capitals to fit their marks, and then
    they read as lower-case. Other codes from 161 from `tall`, two rows higher."""
    for ch in text:
        b = ch.encode('cp%d' % page)[0]
        if b == 0x20:
            x += advance
            continue
        mark = mark_above(tall, ch, page) if ch.isupper() and b >= 161 else None
        if b < 128:
            canvas.glyph(normal[b - 33], x, y, 0)
        elif mark and len(mark) + 2 <= y:
            base = unicodedata.normalize('NFD', ch)[0]
            canvas.glyph(normal[ord(base) - 33], x, y, 0)
            canvas.glyph(mark, x, y - 2 - len(mark), 0)
        elif b >= 161:
            canvas.glyph(tall[b - 161], x, y - 2, 0)
        x += advance


def ink_columns(cell):
    """The first and last column of a glyph with ink."""
    columns = [x for x in range(len(cell[0])) if any(row[x] for row in cell)]
    return columns[0], columns[-1]


def small_font_slot(b):
    """The small font's slot of a code of the edition's code page."""
    return b - 33 if b < 128 else b - 64 - 33


LABEL_ROWS = 9


def label_glyph(cell):
    """A glyph of the small font in the labels' rows. A descender that reaches the cell's last row,
    which the labels leave out, gives up the row above it instead: a y cut at its foot loses its
    hook and reads as a u with a stem."""
    if any(cell[LABEL_ROWS]):
        return cell[:LABEL_ROWS - 1] + cell[LABEL_ROWS:LABEL_ROWS + 1]
    return cell[:LABEL_ROWS]


def grid_labels(resource_dir, word='Levels', word_width=44, page=1252):
    """White on black, ORed into the overview: the ranges, the arrows and the word, at the columns
    the overview copies them from."""
    small = font_cells(resource_dir, variant_name('102_font_small.bmp', page), 6)
    c = Canvas(88 + word_width, LABEL_ROWS, 0)

    def centred(text, left, width):
        """In the font's cells; a word too wide for them set letter by letter, each one column
        after the ink of the one before, so that a narrow letter gives back its margins."""
        data = text.encode('cp%d' % page)
        glyphs = [None if b == 0x20 else label_glyph(small[small_font_slot(b)]) for b in data]
        places = []
        x = 0
        for g in glyphs:
            places.append(x)
            x += 3 if g is None else 6
        if x - 1 > width:
            places, x = [], 0
            for g in glyphs:
                first, last = (0, 2) if g is None else ink_columns(g)
                places.append(x - first)
                x += last - first + 2
        if x - 1 > width:
            raise SystemExit('%s: %d pixels, more than %d' % (text, x - 1, width))
        for g, place in zip(glyphs, places):
            if g is not None:
                c.glyph(g, left + (width - (x - 1)) // 2 + place, 0, 1)
    centred('1 - 24', 0, 29)
    centred('25 - 48', 29, 38)
    if word:
        centred(word, 88, word_width)
    for i in range(8):  # left head, tip at 67
        half = i // 2
        c.rect(67 + i, 4 - half, 68 + i, 5 + half, 1)
    c.rect(75, 3, 81, 6, 1)  # shaft shared by both arrows
    for i in range(7):  # right head, tip at 87
        half = i // 2
        c.rect(87 - i, 4 - half, 88 - i, 5 + half, 1)
    return c, BLACK_WHITE, 1


def info_banner(resource_dir, text='GAME INFORMATION & CREDITS', size=(402, 19), page=1252):
    """Black ink on white; the info screen draws the ink light red. The 16-pixel glyphs stand on
    the same line in every size; letters with marks take the tall set's two rows above it."""
    font16 = font_cells(resource_dir, '120_font16.bmp', 16)
    tall16 = font_cells(resource_dir, variant_name('121_font16_high.bmp', page), 16)
    width, height = size
    c = Canvas(width, height, 1)
    advance = 15
    draw_banner_text(c, font16, tall16, text, page, (width - advance * len(text)) // 2, height - 17,
                     advance)
    return c, BLACK_WHITE, 1


def key_strip_labels():
    """The word STEPS, yellow on black, in rows 5 to 18."""
    c = Canvas(19, 19, 0)
    for i, letter in enumerate('STEPS'):
        c.glyph(TINY[letter], 4 * i, 7, 1, scale_y=2)
    return c, [BLACK, YELLOW], 4


def teleporter_base():
    """The missing teleporter: dark grey shapes with dashed light grey outlines on black."""
    palette = [BLACK, DARK_GREY, LIGHT_GREY]
    c = Canvas(182, 102, 0)
    shapes = [
        Shape().rect(90, 62, 171, 101),                                   # body
        Shape().rect(79, 67, 90, 88),                                     # side parts
        Shape().rect(171, 67, 182, 88),
        Shape().rect(153, 59, 166, 62).thick_line(162, 50, 158, 59, 3),   # lever
        Shape().ellipse(162, 44, 169, 51),                                # its knob
        Shape().ellipse(106, 49, 113, 56).rect(106, 54, 113, 60).rect(103, 59, 116, 62),  # lamp
        Shape().thick_line(109, 2, 129, 61, 3).thick_line(149, 2, 129, 61, 3),            # antenna
        # The balls keep row 0 free, so the background inside the V and right of it is not cut off.
        Shape().ellipse(108, 1, 113, 5),
        Shape().ellipse(148, 1, 153, 5),
    ]
    for shape in shapes:
        shape.draw(c, 1, 2)
    for left, top, w, h in ((95, 67, 21, 11), (125, 68, 38, 9), (105, 82, 16, 16), (144, 83, 13, 13)):
        outline_dashed(c, left, top, left + w, top + h, 2)
    # The cable: two dashed lines from row 27 down the left edge and along the bottom. Its band
    # reaches column 0, so the gaps of the outer line are not background left cut off.
    c.rect(0, 27, 5, 99, 1)
    c.rect(5, 95, 88, 99, 1)
    for y in range(27, 100):
        if (y - 27) % 4 < 2:
            c.set(0, y, 2)
            if y <= 94:
                c.set(5, y, 2)
    for x in range(1, 88):
        if (x + 1) % 4 < 2:
            c.set(x, 99, 2)
            if x > 5:
                c.set(x, 94, 2)
    c.rect(0, 101, 182, 102, 0)
    return c, palette, 4


def gauge(cap, bar, chequered):
    palette = [BLACK, TEAL, cap, bar, DARK_GREY]
    c = Canvas(11, 21, 1)
    c.rect(1, 1, 10, 20, 0)
    if chequered:
        for y in range(1, 20):
            for x in range(1, 10):
                if (x + y) % 2:
                    c.set(x, y, 4)
    c.rect(3, 3, 8, 6, 2)
    c.rect(4, 6, 7, 18, 3)
    return c, palette, 4


def part_label():
    """Tiny dark grey letters on light grey."""
    c = Canvas(32, 5, 0)
    for i, letter in enumerate('TELEPORT'):
        c.glyph(TINY[letter], 4 * i, 0, 1)
    return c, [LIGHT_GREY, DARK_GREY], 1


def keypad():
    palette = [BLACK, LIGHT_GREY, WHITE, DARK_GREY]
    c = Canvas(14, 14, 0)
    for row in range(3):
        for col in range(3):
            x, y = col * 5, row * 5
            c.rect(x, y, x + 4, y + 4, 1)
            c.rect(x, y, x + 3, y + 1, 2)
            c.rect(x, y, x + 1, y + 3, 2)
            c.rect(x + 3, y + 1, x + 4, y + 4, 3)
            c.rect(x + 1, y + 3, x + 4, y + 4, 3)
    return c, palette, 4


def chip_label():
    """A tiny black mark on light cyan: Z over 48."""
    c = Canvas(8, 10, 0)
    c.glyph(TINY['Z'], 2, 0, 1)
    c.glyph(TINY['4'], 0, 5, 1)
    c.glyph(TINY['8'], 4, 5, 1)
    return c, [LIGHT_CYAN, BLACK], 1


def pictures(resource_dir):
    return [
        (101, 'icon', icon()),
        (103, 'grid_labels', grid_labels(resource_dir)),
        (105, 'info_banner', info_banner(resource_dir)),
        (106, 'hover_pattern', hover_pattern()),
        (107, 'hole_cover_pattern', hole_cover_pattern()),
        (108, 'teleporter_base', teleporter_base()),
        (110, 'teleporter_gauge1', gauge(YELLOW, DARK_RED, False)),
        (112, 'teleporter_gauge2', gauge(LIGHT_GREEN, YELLOW, True)),
        (114, 'teleporter_label', part_label()),
        (115, 'teleporter_keypad', keypad()),
        (117, 'teleporter_chip_label', chip_label()),
        (118, 'key_strip_labels', key_strip_labels()),
    ]


def edition_pictures(resource_dir):
    """The variants of the pictures that spell words, named <id>_<name>.<code>."""
    out = []
    for code, page, word, word_width, banner, size in EDITION_WORDS:
        out.append((103, 'grid_labels.' + code, grid_labels(resource_dir, word, word_width, page)))
        out.append((105, 'info_banner.' + code, info_banner(resource_dir, banner, size, page)))
    return out


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    for number, name, (canvas, palette, bits) in pictures(argv[1]) + edition_pictures(argv[1]):
        write_bmp(os.path.join(argv[1], '%d_%s.bmp' % (number, name)), canvas.pixels, palette, bits)
        if len(argv) == 3:
            write_png(os.path.join(argv[2], '%d_%s.png' % (number, name)), canvas.pixels, palette, 4)


if __name__ == '__main__':
    main(sys.argv)
