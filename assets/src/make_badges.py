#!/usr/bin/env python3
"""Makes the mode badge file "qrvp152.dat": eight named one-bit pictures, each a big three-letter
word over a thin rule and a small caption, drawn from the hand-made pixel letters below.
Writes ../stage/qrvp152.dat; with --preview DIR also writes one PNG per badge (and all.png)
painted in the default analyzer gradient (blue to white), to look at the design.

    python3 make_badges.py [--preview DIR]

File format: per badge the three-letter name, then drawing codes (1 n: paint n pixels,
2 n: skip n pixels, 3: next row), then "EOP". Row y is painted in analyzer table entry 6 * y,
so a badge has at most 41 rows.
"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "stage", "qrvp152.dat")

BOX_WIDTH = 100  # the analyzer box of every large style is 100 pixels wide
TOP = 3          # first row of the big word
RULE_ROW = 24
CAPTION_TOP = 27
MAX_ROWS = 41

# Big letters: 13 x 19 pixels, strokes 3 pixels wide, cut corners.
BIG = {
    "A": [".....###.....", "....#####....", "...#######...", "...###.###...", "..####.####..",
          "..###...###..", ".####...####.", ".###.....###.", "####.....####", "###.......###",
          "###.......###", "#############", "#############", "#############", "###.......###",
          "###.......###", "###.......###", "###.......###", "###.......###"],
    "C": [".############", "#############", "#############"] + ["###.........."] * 13 +
         ["#############", "#############", ".############"],
    "D": ["###########..", "############.", "#############"] + ["###.......###"] * 13 +
         ["#############", "############.", "###########.."],
    "I": ["..#########..", "..#########..", "..#########.."] + [".....###....."] * 13 +
         ["..#########..", "..#########..", "..#########.."],
    "L": ["###.........."] * 16 + ["#############", "#############", "#############"],
    "M": ["####.....####", "#####...#####", "######.######", "###.#####.###", "###..###..###",
          "###...#...###"] + ["###.......###"] * 13,
    "O": [".###########.", "#############", "#############"] + ["###.......###"] * 13 +
         ["#############", "#############", ".###########."],
    "P": ["###########..", "############.", "#############"] + ["###.......###"] * 5 +
         ["#############", "############.", "###########.."] + ["###.........."] * 8,
    "U": ["###.......###"] * 16 + ["#############", "#############", ".###########."],
    "V": ["###.......###"] * 10 + ["####.....####", ".###.....###.", ".####...####.",
                                   "..###...###..", "..####.####..", "...###.###...",
                                   "...#######...", "....#####....", ".....###....."],
    "W": ["###.......###"] * 13 + ["###...#...###", "###..###..###", "###.#####.###",
                                   "######.######", "#####...#####", "####.....####"],
    "3": ["############.", "#############", "#############"] + ["..........###"] * 5 +
         ["...##########"] * 3 + ["..........###"] * 5 +
         ["#############", "#############", "############."],
}

# Small letters: 5 x 7 pixels.
SMALL = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".####", "#....", "#....", "#.###", "#...#", "#...#", ".####"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "L": ["#...."] * 6 + ["#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "U": ["#...#"] * 6 + [".###."],
    "V": ["#...#"] * 5 + [".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    " ": ["....."] * 7,
}

BADGES = [
    ("LOD", "READY"),
    ("MP3", "MPEG AUDIO"),
    ("MID", "MIDI SEQUENCE"),
    ("WAV", "WAVE AUDIO"),
    ("AVI", "VIDEO"),
    ("WMA", "MEDIA PLAYER"),
    ("CDA", "AUDIO CD"),
    ("AUD", "AUDIO FILE"),
]


def blank(rows):
    return [[False] * BOX_WIDTH for _ in range(rows)]


def stamp(picture, glyph, left, top):
    for y, line in enumerate(glyph):
        for x, cell in enumerate(line):
            if cell == "#":
                picture[top + y][left + x] = True


def text_width(text, font, gap):
    width = len(font[text[0]][0])
    return len(text) * width + (len(text) - 1) * gap


def write_text(picture, text, font, gap, top):
    width = len(font[text[0]][0])
    left = (BOX_WIDTH - text_width(text, font, gap)) // 2
    for i, ch in enumerate(text):
        stamp(picture, font[ch], left + i * (width + gap), top)


def badge_picture(word, caption):
    picture = blank(CAPTION_TOP + 7)
    write_text(picture, word, BIG, 4, TOP)
    caption_width = text_width(caption, SMALL, 1)
    rule = max(caption_width, text_width(word, BIG, 4)) + 12
    left = (BOX_WIDTH - rule) // 2
    for x in range(left, left + rule):
        picture[RULE_ROW][x] = True
    write_text(picture, caption, SMALL, 1, CAPTION_TOP)
    while picture and not any(picture[-1]):
        picture.pop()
    assert len(picture) <= MAX_ROWS
    return picture


def runs(row):
    """(code, count) pairs of one row; a row ends with its last painted pixel."""
    out = []
    x = 0
    end = max((i + 1 for i, cell in enumerate(row) if cell), default=0)
    while x < end:
        painted = row[x]
        n = 0
        while x < end and row[x] == painted and n < 255:
            x += 1
            n += 1
        out.append((1 if painted else 2, n))
    return out


def encode(name, picture):
    data = bytearray(name.encode("ascii"))
    for y, row in enumerate(picture):
        if y:
            data.append(3)
        for code, n in runs(row):
            data += bytes([code, n])
    data += b"EOP"
    return bytes(data)


# ---- preview --------------------------------------------------------------------------

def analyzer_gradient(y):
    """Default analyzer table (blue to white), entry 6 * y, approximately."""
    i = 6 * y
    v = min(255, round((i + 1) * 255 / 255))
    return (v, v, 255)


def png(path, width, height, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                   for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                                                   8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def preview(directory, pictures):
    os.makedirs(directory, exist_ok=True)
    background = (12, 24, 32)
    height = 40
    for name, picture in pictures:
        png(os.path.join(directory, name + ".png"), BOX_WIDTH, height,
            lambda x, y, p=picture: analyzer_gradient(y)
            if y < len(p) and p[y][x] else background)
    rows = [p for _, p in pictures]
    png(os.path.join(directory, "all.png"), BOX_WIDTH, height * len(rows),
        lambda x, y: analyzer_gradient(y % height)
        if y % height < len(rows[y // height]) and rows[y // height][y % height][x]
        else background)


def main():
    pictures = [(name, badge_picture(name, caption)) for name, caption in BADGES]
    with open(OUT, "wb") as f:
        for name, picture in pictures:
            f.write(encode(name, picture))
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2], pictures)


if __name__ == "__main__":
    main()
