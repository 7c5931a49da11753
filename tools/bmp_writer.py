"""Writes the uncompressed BMP files that the program embeds, and PNG previews for checking them by eye.

Standard library only.
"""
import struct
import zlib

BLACK_WHITE = [(0, 0, 0), (255, 255, 255)]


def write_bmp(path, pixels, palette, bits):
    """pixels: rows top to bottom of palette indices; bits: 1 or 4. Bottom-up rows as the format has
    them, each padded to 4 bytes; a BITMAPINFOHEADER with a full palette."""
    assert bits in (1, 4) and len(palette) <= (1 << bits)
    height, width = len(pixels), len(pixels[0])
    colors = list(palette) + [(0, 0, 0)] * ((1 << bits) - len(palette))
    stride = (width * bits + 31) // 32 * 4
    body = bytearray()
    for row in reversed(pixels):
        assert len(row) == width and all(0 <= v < len(palette) for v in row)
        packed = bytearray(stride)
        per_byte = 8 // bits
        for x, v in enumerate(row):
            shift = 8 - bits * (x % per_byte + 1)
            packed[x // per_byte] |= v << shift
        body += packed
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in colors)
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(body), 2835, 2835,
                       len(colors), 0)
    with open(path, 'wb') as f:
        f.write(header + info + table + bytes(body))


def write_png(path, pixels, palette, scale=1):
    """A preview of `pixels` enlarged `scale` times."""
    rows = []
    for row in pixels:
        line = bytearray()
        for v in row:
            line += bytes(palette[v]) * scale
        rows.extend([b'\0' + bytes(line)] * scale)
    height, width = len(rows), len(pixels[0]) * scale

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(b''.join(rows))))
        f.write(chunk(b'IEND', b''))


def read_mono_bmp(path):
    """Rows top to bottom of 0/1 pixel indices of a 1-bit BMP written by write_bmp."""
    data = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', data, 10)
    width, height, _planes, bits = struct.unpack_from('<iiHH', data, 18)
    assert bits == 1 and height > 0
    stride = (width + 31) // 32 * 4
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        rows.append([(data[start + x // 8] >> (7 - x % 8)) & 1 for x in range(width)])
    return rows
