#!/usr/bin/env python3
"""Writes render/edition_headings.cpp: the SCOREBOARD and CONGRATULATIONS! block-letter pictures of
the editions other than English, each spelling the edition's heading at its fixed width.

    tools/make_headings.py OUT_FILE

Letters are drawn on a 5-row grid; each inked cell becomes a standard cell (0x40) joined to the
inked cells beside it in the same letter (1 left, 2 right, 4 up, 8 down), as in the English pictures.
A heading narrower than its width has its letters widened (a column put in the middle of their
bars, up to 5 columns), then its gaps, spread evenly, until it fills the width exactly.
"""
import sys

LETTERS = {
    'A': ['###', '#.#', '###', '#.#', '#.#'],
    'B': ['##.', '#.#', '###', '#.#', '###'],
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
    'N': ['#..#', '##.#', '#.##', '#..#', '#..#'],
    'O': ['###', '#.#', '#.#', '#.#', '###'],
    'P': ['###', '#.#', '###', '#..', '#..'],
    'R': ['###', '#.#', '###', '##.', '#.#'],
    'S': ['###', '#..', '###', '..#', '###'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'U': ['#.#', '#.#', '#.#', '#.#', '###'],
    'V': ['#.#', '#.#', '#.#', '#.#', '.#.'],
    'W': ['#...#', '#...#', '#.#.#', '##.##', '#...#'],
    'Y': ['#.#', '#.#', '###', '.#.', '.#.'],
    'Z': ['###', '..#', '.#.', '#..', '###'],
    '!': ['#', '#', '#', '.', '#'],
    # Letters that carry a mark: the small picture drawn over them takes their top rows.
    'Ó': ['...', '...', '###', '#.#', '###'],
    'Á': ['...', '...', '.#.', '###', '#.#'],
    'Ä': ['...', '...', '.#.', '###', '#.#'],
    'Ü': ['#.#', '#.#', '#.#', '#.#', '###'],
    # Cyrillic letters without a Latin twin.
    'Б': ['###', '#..', '###', '#.#', '###'],
    'Д': ['.##.', '.#.#', '.#.#', '####', '#..#'],
    'З': ['###', '..#', '.##', '..#', '###'],
    'И': ['#..#', '#.##', '##.#', '#..#', '#..#'],
    'Л': ['.##', '#.#', '#.#', '#.#', '#.#'],
    'П': ['###', '#.#', '#.#', '#.#', '#.#'],
    'У': ['#.#', '#.#', '###', '..#', '##.'],
    'Ч': ['#.#', '#.#', '###', '..#', '..#'],
    'Я': ['###', '#.#', '###', '.##', '#.#'],
}
TWINS = dict(zip('АВЕКМНОРСТХ', 'ABEKMHOPCTX'))

# Code, SCOREBOARD heading and width, CONGRATULATIONS! heading and width. Accent marks are not
# part of the heading: the screens draw them beside it as small pictures of their own.
HEADINGS = [
    ('es', 'PUNTUACIÓN', 41, 'ENHORABUENA!', 71),
    ('de', 'BESTENLISTE', 44, 'GLÜCKWUNSCH!', 58),
    ('pt', 'PLACAR', 23, 'PARABENS!', 42),
    ('fr', 'RESULTATS', 35, 'FELICITATIONS!', 67),
    ('hr', 'REZULTATI', 34, 'BRAVO PRVAK!', 49),
    ('ru', 'СЧЕТ', 20, 'ПОЗДРАВЛЯЕМ!', 62),
    ('hu', 'PONTTÁBLÁZAT', 48, 'GRATULALUNK!', 53),
    ('bg', 'РЕЗУЛТАТИ', 36, 'ПОЗДРАВЛЕНИЯ!', 62),
    ('sv', 'POÄNGTAVLA', 40, 'GRATTIS!', 38),
    ('da', 'RESULTATER', 40, 'TILLYKKE!', 43),
]

# Small pictures beside a heading: (code, heading, cells as rows, design x, y), at the heading's
# cell size.
ACCENTS = [
    ('es', 'scoreboard', [[0x20, 0x48], [0x46, 0x20]], 386, 24),  # the acute of the Ó
    ('hu', 'scoreboard', [[0x48], [0x44]], 234, 18),             # the acutes of the two Á
    ('hu', 'scoreboard', [[0x48], [0x44]], 354, 18),
    ('sv', 'scoreboard', [[0x40, 0x20, 0x40]], 136, 36),         # the dots of the Ä
    ('de', 'congrats', [[0x27]], 158, 11),                      # the dots of the Ü
    ('de', 'congrats', [[0x27]], 167, 11),
]


def letter(c):
    c = TWINS.get(c, c)
    return [list(row) for row in LETTERS[c]]


def widen(glyph):
    """One column more, left of the middle: inked only where it carries a horizontal bar on, so
    that strokes stay one cell wide."""
    mid = len(glyph[0]) // 2
    return [row[:mid] + ['#' if row[mid - 1] == '#' and row[mid] == '#' else '.'] + row[mid:]
            for row in glyph]


def layout(text, width):
    """Cells of `text` exactly `width` columns wide: (rows of letter indices or -1)."""
    words = text.split(' ')
    glyphs = [[letter(c) for c in word] for word in words]
    flat = [g for word in glyphs for g in word]
    gaps_count = len(flat) - 1
    natural = sum(len(g[0]) for g in flat) + gaps_count + (len(words) - 1)
    if natural > width:
        raise SystemExit('%s: %d columns, more than %d' % (text, natural, width))
    extra = width - natural
    # Widen the three-column letters from the left, then the four-column ones.
    for size in (3, 4):
        for i in range(len(flat)):
            if extra > 0 and len(flat[i][0]) == size:
                flat[i] = widen(flat[i])
                extra -= 1
    gaps = [1] * gaps_count
    k = 0
    while extra > 0 and gaps:
        gaps[k % len(gaps)] += 1
        extra -= 1
        k += 1
    rows = [[] for _ in range(5)]
    index = 0
    position = 0
    for w, word in enumerate(words):
        for _ in word:
            g = flat[index]
            for r in range(5):
                rows[r] += [index if v == '#' else -1 for v in g[r]]
            if index < gaps_count:
                space = gaps[index] + (1 if position == len(word) - 1 and w < len(words) - 1 else 0)
                for r in range(5):
                    rows[r] += [-1] * space
            index += 1
            position += 1
        position = 0
    assert all(len(r) == width for r in rows), (text, [len(r) for r in rows], width)
    return rows


def cells(rows):
    """Standard cells joined to the inked cells beside them in the same letter."""
    out = []
    for y, row in enumerate(rows):
        line = []
        for x, owner in enumerate(row):
            if owner < 0:
                line.append(0x20)
                continue
            code = 0x40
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


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    parts = ['// Made by tools/make_headings.py; edit that script, not this file.',
             '// The SCOREBOARD and CONGRATULATIONS! headings of the editions other than English.',
             '#include "render/block_letters.h"', '', '#include <cstring>', '', 'namespace {', '']
    table = []
    for code, scoreboard, sw, congrats, cw in HEADINGS:
        for kind, text, width in (('scoreboard', scoreboard, sw), ('congrats', congrats, cw)):
            parts.append('// %s' % text)
            parts.append(array('%s_%s' % (kind, code), cells(layout(text, width))))
            parts.append('const BlockLetterPicture %sPicture_%s = {&%s_%s[0][0], %d, 5};' %
                         (kind, code, kind, code, width))
            parts.append('')
        accents = {'scoreboard': [], 'congrats': []}
        for n, (acode, kind, grid, x, y) in enumerate(ACCENTS):
            if acode != code:
                continue
            name = 'accent_%s_%d' % (code, n)
            parts.append(array(name, grid))
            parts.append('const BlockLetterPicture %sPicture = {&%s[0][0], %d, %d};' %
                         (name, name, len(grid[0]), len(grid)))
            accents[kind].append('{&%sPicture, %d, %d}' % (name, x, y))
        parts.append('')

        def accent_list(items):
            items = items + ['{nullptr, 0, 0}'] * (2 - len(items))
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
