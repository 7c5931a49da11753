#!/usr/bin/env python3
"""Writes render/edition_headings.cpp: the SCOREBOARD and CONGRATULATIONS! block-letter pictures of
the editions other than English, each spelling the edition's heading at its fixed width, with the
marks of its accented letters as small pictures above them.

    tools/make_headings.py OUT_FILE
    tools/make_headings.py --preview     (the headings as text)

Letters are drawn on a 5-row grid; each inked cell ('#') becomes a standard cell (0x40) joined to
the inked cells beside it in the same letter (1 left, 2 right, 4 up, 8 down), as in the English
pictures.
A cell of its own ('o') joins nothing: a diagonal drawn in such cells reads as a slant, where cells
joined to the strokes beside them read as the steps of a bar.
A heading narrower than its width has its letters widened (a column put in the middle of their
bars, or a wider form drawn by hand, up to 5 columns), then its gaps, spread evenly, until it
fills the width exactly; one wider than its width takes narrower forms of some letters.
"""
import sys

LETTERS = {
    'A': ['###', '#.#', '###', '#.#', '#.#'],
    # The upper bowl closed and narrower than the lower one, so that B reads neither as 6 nor as 8.
    'B': ['###.', '#.#.', '####', '#..#', '####'],
    'C': ['###', '#..', '#..', '#..', '###'],
    'D': ['##.', '#.#', '#.#', '#.#', '##.'],
    'E': ['###', '#..', '##.', '#..', '###'],
    'F': ['###', '#..', '##.', '#..', '#..'],
    'G': ['###', '#..', '#.#', '#.#', '###'],
    'H': ['#.#', '#.#', '###', '#.#', '#.#'],
    'I': ['#', '#', '#', '#', '#'],
    'K': ['#.#', '#.#', '##.', '#.#', '#.#'],
    'L': ['#..', '#..', '#..', '#..', '###'],
    'M': ['#...#', '##.##', '#.#.#', '#...#', '#...#'],
    'N': ['#..#', '#o.#', '#.o#', '#..#', '#..#'],
    'O': ['###', '#.#', '#.#', '#.#', '###'],
    'P': ['###', '#.#', '###', '#..', '#..'],
    # The leg steps out of the bowl, so that it joins it.
    'R': ['###.', '#.#.', '###.', '#.##', '#..#'],
    'S': ['###', '#..', '###', '..#', '###'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'U': ['#.#', '#.#', '#.#', '#.#', '###'],
    'W': ['#...#', '#...#', '#.#.#', '##.##', '#...#'],
    # Narrowing to a point: four columns where a heading has no room for five.
    'V': ['#..#', '#..#', '#..#', '####', '.##.'],
    'Y': ['#.#', '#.#', '###', '.#.', '.#.'],
    'Z': ['###', '..#', '.#.', '#..', '###'],
    '!': ['#', '#', '#', '.', '#'],
    '\u00a1': ['#', '.', '#', '#', '#'],
    # Cyrillic letters without a Latin twin.
    '\u0411': ['###', '#..', '###', '#.#', '###'],
    '\u0414': ['.##.', '.#.#', '.#.#', '####', '#..#'],
    '\u0417': ['###', '..#', '.##', '..#', '###'],
    # The diagonal climbs in steps from the left stroke's foot to the right one's top.
    '\u0418': ['#...#', '#..##', '#.###', '###.#', '#...#'],
    # The left stroke rises from its foot into the top bar.
    '\u041b': ['.###', '.#.#', '.#.#', '.#.#', '##.#'],
    '\u041f': ['###', '#.#', '#.#', '#.#', '#.#'],
    '\u0423': ['#.#', '#.#', '###', '..#', '##.'],
    '\u0427': ['#.#', '#.#', '###', '..#', '..#'],
    '\u042f': ['.###', '.#.#', '.###', '##.#', '#..#'],
}
TWINS = dict(zip('\u0410\u0412\u0415\u041a\u041c\u041d\u041e\u0420\u0421\u0422\u0425',
                 'ABEKMHOPCTX'))

# Wider forms drawn by hand where putting a column in the middle would spoil the letter: the
# stems of T and Y stay centred, V narrows to a point, the diagonal of N runs corner to corner.
WIDER = {
    'N': [['#...#', '#o..#', '#.o.#', '#..o#', '#...#']],
    'T': [['#####', '..#..', '..#..', '..#..', '..#..']],
    'V': [['#...#', '#...#', '##.##', '.###.', '..#..']],
    'Y': [['#...#', '#...#', '#####', '..#..', '..#..']],
}

# The columns a space adds to the gap it stands in: a gap one column wider than those between the
# letters does not read as a space.
SPACE = 3

# Narrower forms, in this order and from the left, only where a heading cannot hold its word
# otherwise.
NARROWER = {
    'L': ['#.', '#.', '#.', '#.', '##'],
    'E': ['##', '#.', '##', '#.', '##'],
    '\u0417': ['##', '.#', '##', '.#', '##'],
}

# Letters with a mark: the full-height base letter with the mark drawn above the heading.
MARKED = {'\u00c1': ('A', 'acute'), '\u00c9': ('E', 'acute'), '\u00d3': ('O', 'acute'),
          '\u00c4': ('A', 'dots'), '\u00dc': ('U', 'dots'), '\u010c': ('C', 'caron')}

# Code, SCOREBOARD heading and width, CONGRATULATIONS! heading and width.
HEADINGS = [
    ('es', 'PUNTUACI\u00d3N', 41, '\u00a1ENHORABUENA!', 71),
    ('de', 'BESTENLISTE', 44, 'GL\u00dcCKWUNSCH!', 58),
    ('pt', 'PLACAR', 23, 'PARAB\u00c9NS!', 42),
    ('fr', 'R\u00c9SULTATS', 35, 'F\u00c9LICITATIONS !', 67),
    ('hr', 'REZULTATI', 34, '\u010cESTITAMO!', 49),
    ('ru', '\u0421\u0427\u0415\u0422', 20,
     '\u041f\u041e\u0417\u0414\u0420\u0410\u0412\u041b\u042f\u0415\u041c!', 62),
    ('hu', 'PONTT\u00c1BL\u00c1ZAT', 48, 'GRATUL\u00c1LUNK!', 53),
    ('bg', '\u0420\u0415\u0417\u0423\u041b\u0422\u0410\u0422\u0418', 36,
     '\u041f\u041e\u0417\u0414\u0420\u0410\u0412\u041b\u0415\u041d\u0418\u042f!', 62),
    ('sv', 'PO\u00c4NGTAVLA', 40, 'GRATTIS!', 38),
    ('da', 'RESULTATER', 40, 'TILLYKKE!', 43),
]

# How the two screens draw a heading: cell size and left edge in design units (the all-levels-
# solved screen rounds its left edge down at scale 1), the gap between a mark and its letter, and
# the marks: rows of cells and their size (0: the heading's). The acute is a slant of three cells,
# corner to corner: two cells read as specks, not as a stroke. Over the scoreboard's letters its
# cells are finer than theirs, so that the slant fits in the room above them. The dots stand over
# the letter's sides; the caron is a small v.
ACUTE = ['..#', '.#.', '#..']
SCREENS = {
    'scoreboard': {'cell': 10, 'left': lambda columns: (500 - 10 * columns) // 2, 'gap': 3,
                   'marks': {'acute': (ACUTE, 6), 'dots': (None, 0)}},
    'congrats': {'cell': 5, 'left': lambda columns: (500 - 5 * columns) // 2, 'gap': 5,
                 'marks': {'acute': (ACUTE, 0), 'dots': (None, 0),
                           'caron': (['#.#', '.#.'], 0)}},
}
HEADING_TOP = 21

# Accents that stand where they always stood instead of where the rule above puts them: the
# German umlaut dots, two trap cells.
FIXED_ACCENTS = {('de', 'congrats'): [([[0x27]], 158, 11, 0), ([[0x27]], 167, 11, 0)]}


def letter_forms(c):
    """The forms of letter `c`, narrowest first, up to five columns."""
    c = TWINS.get(c, c)
    c = MARKED[c][0] if c in MARKED else c
    forms = [LETTERS[c]]
    if c in WIDER:
        forms += WIDER[c]
    else:
        while len(forms[-1][0]) < 5 and len(forms[-1][0]) >= 3:
            forms.append(widen(forms[-1]))
    return [[list(row) for row in form] for form in forms]


def widen(glyph):
    """One column more, left of the middle: inked only where it carries a horizontal bar on, so
    that strokes stay one cell wide."""
    mid = len(glyph[0]) // 2
    return [row[:mid] + ('#' if row[mid - 1] == '#' and row[mid] == '#' else '.') + row[mid:]
            for row in glyph]


def choose_glyphs(text, width):
    """The form of every letter of `text` (spaces left out) and the columns left over."""
    letters = [c for c in text if c != ' ']
    forms = [letter_forms(c) for c in letters]
    glyphs = [f[0] for f in forms]
    spaces = text.count(' ') * SPACE

    def natural():
        return sum(len(g[0]) for g in glyphs) + len(glyphs) - 1 + spaces
    for narrow in NARROWER:
        for i, c in enumerate(letters):
            if natural() > width and TWINS.get(c, c) == narrow:
                glyphs[i] = [list(row) for row in NARROWER[narrow]]
    if natural() > width:
        raise SystemExit('%s: %d columns, more than %d' % (text, natural(), width))
    extra = width - natural()
    # Widen the three-column letters from the left, then the four-column ones.
    for size in (3, 4):
        for i in range(len(glyphs)):
            if len(glyphs[i][0]) != size:
                continue
            wider = [f for f in forms[i] if len(f[0]) > size]
            if wider and len(wider[0][0]) - size <= extra:
                extra -= len(wider[0][0]) - size
                glyphs[i] = wider[0]
    return letters, glyphs, extra


def layout(text, width):
    """Cells of `text` exactly `width` columns wide (rows of letter indices or -1) and each
    letter's first column and width."""
    letters, glyphs, extra = choose_glyphs(text, width)
    gaps = [1] * (len(glyphs) - 1)
    k = 0
    while extra > 0 and gaps:
        gaps[k % len(gaps)] += 1
        extra -= 1
        k += 1
    # A space widens the gap after the letter before it.
    index = 0
    for c in text:
        if c == ' ':
            gaps[index - 1] += SPACE
        else:
            index += 1
    rows = [[] for _ in range(5)]
    spans = []
    own = len(glyphs)  # owners of the cells of their own, after the letters' indices
    for i, g in enumerate(glyphs):
        spans.append((len(rows[0]), len(g[0])))
        for r in range(5):
            for v in g[r]:
                rows[r].append(i if v == '#' else own if v == 'o' else -1)
                own += v == 'o'
            if i < len(gaps):
                rows[r] += [-1] * gaps[i]
    assert all(len(r) == width for r in rows), (text, [len(r) for r in rows], width)
    return rows, letters, spans


def marks(code, kind, text, width):
    """The accents of a heading: (cells as rows, design x, design y, cell size or 0) over their
    letters."""
    if (code, kind) in FIXED_ACCENTS:
        return FIXED_ACCENTS[(code, kind)]
    screen = SCREENS[kind]
    cell = screen['cell']
    left = screen['left'](width)
    _, letters, spans = layout(text, width)
    out = []
    for c, (column, columns) in zip(letters, spans):
        if c not in MARKED:
            continue
        shape, mark_cell = screen['marks'][MARKED[c][1]]
        if shape is None:  # dots: over the letter's two sides
            shape = ['#' + '.' * (columns - 2) + '#']
        grid = [[0x40 if v == '#' else 0x20 for v in row] for row in shape]
        size = mark_cell or cell
        x = left + column * cell + (columns * cell - len(shape[0]) * size) // 2
        y = HEADING_TOP - screen['gap'] - len(shape) * size
        out.append((grid, x, y, mark_cell))
    if len(out) > 2:
        raise SystemExit('%s: more than two accents' % text)
    return out


def in_square(rows, x, y):
    """Whether the cell at (x, y) is one of a 2 x 2 square of cells of its letter."""
    owner = rows[y][x]
    for dx in (-1, 0):
        for dy in (-1, 0):
            square = [(x + dx + i, y + dy + j) for i in (0, 1) for j in (0, 1)]
            if all(0 <= u < len(rows[0]) and 0 <= v < len(rows) and rows[v][u] == owner
                   for u, v in square):
                return True
    return False


def cells(rows):
    """Standard cells joined to the inked cells beside them in the same letter; in a 2 x 2 square
    they take solid corners, so that the square shows no notch in its middle."""
    out = []
    for y, row in enumerate(rows):
        line = []
        for x, owner in enumerate(row):
            if owner < 0:
                line.append(0x20)
                continue
            code = 0x50 if in_square(rows, x, y) else 0x40
            if x > 0 and row[x - 1] == owner:
                code |= 1
            if x + 1 < len(row) and row[x + 1] == owner:
                code |= 2
            if y > 0 and rows[y - 1][x] == owner:
                code |= 4
            if y + 1 < len(rows) and rows[y + 1][x] == owner:
                code |= 8
            line.append(code)
        out.append(line)
    return out


def array(name, grid):
    lines = ['constexpr uint8_t %s[%d][%d] = {' % (name, len(grid), len(grid[0]))]
    for row in grid:
        lines.append('    {' + ', '.join('0x%02X' % v for v in row) + '},')
    lines.append('};')
    return '\n'.join(lines)


def preview(code, kind, text, width):
    """The heading as text, its marks on the rows above it, for a look in a terminal."""
    rows, letters, _ = layout(text, width)
    screen = SCREENS[kind]
    left = screen['left'](width)
    above = [['.'] * width for _ in range(4)]
    for grid, x, y, _ in marks(code, kind, text, width):
        column = (x - left) // screen['cell']
        top = 4 + (y - HEADING_TOP) // screen['cell']
        for r, line in enumerate(grid):
            for k, v in enumerate(line):
                if v != 0x20 and 0 <= top + r < 4 and 0 <= column + k < width:
                    above[top + r][column + k] = '*'
    return '\n'.join([''.join(r) for r in above] +
                     [''.join('.' if v < 0 else '#' if v < len(letters) else 'o' for v in r)
                      for r in rows])


def main(argv):
    if len(argv) == 2 and argv[1] == '--preview':
        for code, scoreboard, sw, congrats, cw in HEADINGS:
            for kind, text, width in (('scoreboard', scoreboard, sw), ('congrats', congrats, cw)):
                print('%s %s\n%s\n' % (code, text, preview(code, kind, text, width)))
        return
    if len(argv) != 2:
        sys.exit(__doc__)
    parts = ['// Made by tools/make_headings.py; edit that script, not this file.',
             '// The SCOREBOARD and CONGRATULATIONS! headings of the editions other than English.',
             '#include "render/block_letters.h"', '', '#include <cstring>', '', 'namespace {', '']
    table = []
    for code, scoreboard, sw, congrats, cw in HEADINGS:
        accents = {'scoreboard': [], 'congrats': []}
        for kind, text, width in (('scoreboard', scoreboard, sw), ('congrats', congrats, cw)):
            parts.append('// %s' % text)
            parts.append(array('%s_%s' % (kind, code), cells(layout(text, width)[0])))
            parts.append('const BlockLetterPicture %sPicture_%s = {&%s_%s[0][0], %d, 5};' %
                         (kind, code, kind, code, width))
            for n, (grid, x, y, mark_cell) in enumerate(marks(code, kind, text, width)):
                name = 'accent_%s_%s_%d' % (kind, code, n)
                parts.append(array(name, grid))
                parts.append('const BlockLetterPicture %sPicture = {&%s[0][0], %d, %d};' %
                             (name, name, len(grid[0]), len(grid)))
                accents[kind].append('{&%sPicture, %d, %d, %d}' % (name, x, y, mark_cell))
            parts.append('')

        def accent_list(items):
            items = items + ['{nullptr, 0, 0, 0}'] * (2 - len(items))
            return '{' + ', '.join(items) + '}'
        table.append('    {"%s", {&scoreboardPicture_%s, &congratsPicture_%s, %s, %s}},' %
                     (code, code, code, accent_list(accents['scoreboard']),
                      accent_list(accents['congrats'])))
    parts += ['struct EditionEntry {', '    const char* code;', '    EditionHeadings headings;', '};',
              '', 'const EditionEntry editionHeadings[] = {'] + table + ['};', '', '}  // namespace', '',
              'const EditionHeadings* FindEditionHeadings(const char* code)', '{',
              '    for (const EditionEntry& entry : editionHeadings) {',
              '        if (std::strcmp(entry.code, code) == 0)', '            return &entry.headings;',
              '    }', '    return nullptr;', '}', '']
    with open(argv[1], 'w') as f:
        f.write('\n'.join(parts))


if __name__ == '__main__':
    main(sys.argv)
