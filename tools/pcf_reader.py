"""Reads X11 PCF bitmap fonts (as shipped, gzip-compressed) into glyph pixel rows.

Only what the converters need: metrics, bitmaps, encodings and the font ascent. Standard library only.
"""
import gzip
import struct

PCF_ACCELERATORS = 2
PCF_METRICS = 4
PCF_BITMAPS = 8
PCF_BDF_ENCODINGS = 32
PCF_BDF_ACCELERATORS = 0x100

PCF_BYTE_MSB = 4
PCF_BIT_MSB = 8
PCF_COMPRESSED_METRICS = 0x100


class PcfFont:
    """ascent: pixels above the baseline; glyphs: code point -> (left bearing, ascent, rows)."""

    def __init__(self, ascent, glyphs):
        self.ascent = ascent
        self.glyphs = glyphs

    def has(self, code):
        return code in self.glyphs

    def cell(self, code, width, height, top=0, left=0):
        """The glyph of `code` on a width x height cell of 0/1 rows, its baseline `top` + ascent rows
        down and its origin `left` columns in. Fails when ink would leave the cell."""
        lsb, asc, rows = self.glyphs[code]
        out = [[0] * width for _ in range(height)]
        y0 = top + self.ascent - asc
        for y, row in enumerate(rows):
            for x, ink in enumerate(row):
                if not ink:
                    continue
                cx, cy = left + lsb + x, y0 + y
                if not (0 <= cx < width and 0 <= cy < height):
                    raise ValueError('U+%04X does not fit a %dx%d cell' % (code, width, height))
                out[cy][cx] = 1
        return out


def _tables(data):
    if data[:4] != b'\x01fcp':
        raise ValueError('not a PCF font')
    count = struct.unpack_from('<i', data, 4)[0]
    tables = {}
    for i in range(count):
        kind, _fmt, _size, offset = struct.unpack_from('<4i', data, 8 + 16 * i)
        tables[kind] = offset
    return tables


def _open_table(data, offset):
    fmt = struct.unpack_from('<i', data, offset)[0]
    order = '>' if fmt & PCF_BYTE_MSB else '<'
    return fmt, order, offset + 4


def _read_metrics(data, offset):
    fmt, order, p = _open_table(data, offset)
    metrics = []
    if fmt & PCF_COMPRESSED_METRICS:
        count = struct.unpack_from(order + 'h', data, p)[0]
        p += 2
        for _ in range(count):
            metrics.append(tuple(b - 0x80 for b in data[p:p + 5]))
            p += 5
    else:
        count = struct.unpack_from(order + 'i', data, p)[0]
        p += 4
        for _ in range(count):
            metrics.append(struct.unpack_from(order + '5h', data, p))
            p += 12
    return metrics  # left bearing, right bearing, advance, ascent, descent


def _read_bitmaps(data, offset, metrics):
    fmt, order, p = _open_table(data, offset)
    count = struct.unpack_from(order + 'i', data, p)[0]
    p += 4
    offsets = struct.unpack_from(order + '%di' % count, data, p)
    p += 4 * count
    sizes = struct.unpack_from(order + '4i', data, p)
    p += 16
    bits = data[p:p + sizes[fmt & 3]]
    pad = 1 << (fmt & 3)
    unit = 1 << ((fmt >> 4) & 3)
    bit_msb, byte_msb = bool(fmt & PCF_BIT_MSB), bool(fmt & PCF_BYTE_MSB)
    glyphs = []
    for index, (lsb, rsb, _adv, asc, desc) in enumerate(metrics):
        width = rsb - lsb
        stride = ((width + 7) // 8 + pad - 1) // pad * pad
        rows = []
        for y in range(asc + desc):
            start = offsets[index] + y * stride
            raw = bytearray(bits[start:start + stride])
            if bit_msb != byte_msb and unit > 1:
                for k in range(0, len(raw), unit):
                    raw[k:k + unit] = raw[k:k + unit][::-1]
            if bit_msb:
                rows.append([(raw[x >> 3] >> (7 - (x & 7))) & 1 for x in range(width)])
            else:
                rows.append([(raw[x >> 3] >> (x & 7)) & 1 for x in range(width)])
        glyphs.append((lsb, asc, rows))
    return glyphs


def _read_encodings(data, offset):
    _fmt, order, p = _open_table(data, offset)
    min_b2, max_b2, min_b1, max_b1, _default = struct.unpack_from(order + '5h', data, p)
    p += 10
    columns = max_b2 - min_b2 + 1
    count = columns * (max_b1 - min_b1 + 1)
    indices = struct.unpack_from(order + '%dH' % count, data, p)
    codes = {}
    for k, glyph in enumerate(indices):
        if glyph != 0xFFFF:
            codes[((min_b1 + k // columns) << 8) | (min_b2 + k % columns)] = glyph
    return codes


def _read_ascent(data, tables):
    offset = tables.get(PCF_BDF_ACCELERATORS, tables.get(PCF_ACCELERATORS))
    _fmt, order, p = _open_table(data, offset)
    return struct.unpack_from(order + 'i', data, p + 8)[0]


def read_pcf(path):
    data = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
    tables = _tables(data)
    metrics = _read_metrics(data, tables[PCF_METRICS])
    glyphs = _read_bitmaps(data, tables[PCF_BITMAPS], metrics)
    codes = _read_encodings(data, tables[PCF_BDF_ENCODINGS])
    return PcfFont(_read_ascent(data, tables), {code: glyphs[g] for code, g in codes.items()})
