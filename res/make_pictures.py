#!/usr/bin/env python3
# Draws Vorlin's icon and dialog pictures and writes them as ICO and BMP files
# beside this script. Standard library only; run it again after changing a drawing.

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Dither thresholds in [0, 1): an ordered 4x4 pattern spreads the step between
# two shades of a ramp evenly instead of leaving hard bands.
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y):
    return (BAYER4[y % 4][x % 4] + 0.5) / 16.0


def lerp(a, b, t):
    return tuple(int(round(p + (q - p) * t)) for p, q in zip(a, b))


def ramp_pick(ramp, value, x, y):
    # value in [0, 1] runs along the ramp; the fraction between two entries
    # decides, through the dither pattern, which of the two this pixel gets.
    pos = max(0.0, min(1.0, value)) * (len(ramp) - 1)
    i = int(pos)
    if i >= len(ramp) - 1:
        return ramp[-1]
    return ramp[i + 1] if pos - i > dither(x, y) else ramp[i]


class Canvas:
    """RGB pixels, top row first; None marks a transparent pixel."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def region(self, test):
        # Shapes are sampled at pixel centres.
        return {(x, y) for y in range(self.h) for x in range(self.w)
                if test(x + 0.5, y + 0.5)}

    def paint(self, pixels, colour):
        # colour is either an RGB triple or a function of (x, y).
        for x, y in pixels:
            if 0 <= x < self.w and 0 <= y < self.h:
                self.px[y][x] = colour(x, y) if callable(colour) else colour

    def get(self, x, y):
        return self.px[y][x]


def outline(pixels):
    """The pixels just outside a region, for a one-pixel drawn edge; only
    side neighbours count, so the edge has no stair-step corners doubled."""
    ring = set()
    for x, y in pixels:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            p = (x + dx, y + dy)
            if p not in pixels:
                ring.add(p)
    return ring


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rounded_rect(x0, y0, x1, y1, r):
    def test(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return test


def polygon(points):
    # Even-odd rule on pixel centres.
    def test(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
        return inside
    return test


def thick_line(ax, ay, bx, by, half_width):
    def test(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + t * vx - x, ay + t * vy - y
        return px * px + py * py <= half_width * half_width
    return test


def sphere_light(cx, cy, rx, ry):
    """Lambert light from the upper left on an ellipse seen as a dome."""
    lx, ly, lz = -0.55, -0.65, 0.52
    norm = (lx * lx + ly * ly + lz * lz) ** 0.5
    lx, ly, lz = lx / norm, ly / norm, lz / norm

    def light(x, y):
        nx = (x + 0.5 - cx) / rx
        ny = (y + 0.5 - cy) / ry
        nz = max(0.0, 1.0 - nx * nx - ny * ny) ** 0.5
        return max(0.0, nx * lx + ny * ly + nz * lz)
    return light


# ---------------------------------------------------------------- file formats

def bmp_rows(indices, w, bpp):
    """Pixel indices packed into rows of a DIB, bottom row first, each row
    padded to a multiple of four bytes."""
    stride = (w * bpp + 31) // 32 * 4
    out = bytearray()
    for row in reversed(indices):
        packed = bytearray()
        if bpp == 8:
            packed.extend(row)
        elif bpp == 4:
            for i in range(0, w, 2):
                hi = row[i]
                lo = row[i + 1] if i + 1 < w else 0
                packed.append(hi << 4 | lo)
        elif bpp == 1:
            for i in range(0, w, 8):
                byte = 0
                for bit in range(8):
                    if i + bit < w and row[i + bit]:
                        byte |= 0x80 >> bit
                packed.append(byte)
        packed.extend(b"\0" * (stride - len(packed)))
        out.extend(packed)
    return bytes(out)


def info_header(w, h, bpp, image_size, colours):
    # BITMAPINFOHEADER: 40 bytes, one plane, BI_RGB (0), 2835 px/m = 72 dpi.
    return struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 0, image_size,
                       2835, 2835, colours, 0)


def rgbquads(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def to_indices(canvas, palette):
    # Unused palette entries are black; a colour takes its first entry, and
    # transparent pixels take entry 0.
    lookup = {None: 0}
    for i, c in enumerate(palette):
        lookup.setdefault(c, i)
    return [[lookup[c] for c in row] for row in canvas.px]


def write_bmp(path, canvas, palette, bpp):
    size = 1 << bpp
    palette = list(palette) + [(0, 0, 0)] * (size - len(palette))
    pixels = bmp_rows(to_indices(canvas, palette), canvas.w, bpp)
    header = info_header(canvas.w, canvas.h, bpp, len(pixels), size)
    table = rgbquads(palette)
    offset = 14 + len(header) + len(table)
    # BITMAPFILEHEADER: "BM", file size, two reserved words, pixel offset.
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(head + header + table + pixels)


def icon_image(canvas, palette):
    """One icon image: a 4 bpp DIB whose height counts the colour (XOR) bitmap
    and the 1 bpp transparency (AND) mask stacked, hence twice the height."""
    w, h = canvas.w, canvas.h
    # Transparent pixels take entry 0, black: where the mask bit is 1 the
    # screen is ANDed with 1s and XORed with 0s, so it shows through as is.
    assert palette[0] == (0, 0, 0)
    xor = bmp_rows(to_indices(canvas, palette), w, 4)
    mask = bmp_rows([[1 if c is None else 0 for c in row] for row in canvas.px], w, 1)
    header = info_header(w, 2 * h, 4, len(xor) + len(mask), 16)
    return header + rgbquads(palette) + xor + mask


def write_ico(path, canvases, palette):
    images = [icon_image(c, palette) for c in canvases]
    # ICONDIR: reserved 0, type 1 = icon, image count; then 16 bytes per image.
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for canvas, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", canvas.w % 256, canvas.h % 256, 16, 0,
                           1, 4, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


# ------------------------------------------------------------------ the icon

ICON_PALETTE = [
    (0, 0, 0),        # behind transparent pixels
    (26, 30, 58),     # outline
    (72, 92, 150),    # grid lines
    (214, 226, 244),  # light tile
    (170, 190, 228),  # dark tile
    (28, 110, 62),    # monster, shade
    (64, 170, 78),    # monster, body
    (150, 222, 104),  # monster, lit
    (210, 250, 170),  # monster, highlight
    (248, 248, 240),  # eye white and teeth
    (150, 32, 56),    # mouth
    (236, 110, 124),  # tongue
    (252, 206, 80),   # horn
    (204, 134, 40),   # horn, shade
    (0, 0, 0),        # unused
    (0, 0, 0),        # unused
]
OUTLINE, GRID, TILE_A, TILE_B, M_DARK, M_MID, M_LIGHT, M_SHINE, WHITE, \
    MOUTH, TONGUE, HORN, HORN_DARK = ICON_PALETTE[1:14]


# The 16x16 icon is drawn pixel by pixel rather than shrunk from the large
# one, so that at that size the face still reads.
SMALL_ICON = [
    ".....o........o.",
    ".oooohoooooo.oho",
    "oaaaohHogaaoohHo",
    "oaaaohHHoaaohHHo",
    "oaaaohHoooooohHo",
    "oggggoollllmmoo.",
    "ommmolllllllmmmo",
    "ommmolwwlllwwmmo",
    "ommmolowllmowmdo",
    "ogggoloolmmoomdo",
    "oaaaolmommmmoddo",
    "oaaaommmrwwrmddo",
    "oaaaommmdrrddddo",
    ".oooommddddddddo",
    ".....ooddddddoo.",
    ".......oooooo...",
]
SMALL_KEYS = {".": None, "o": OUTLINE, "g": GRID, "a": TILE_A, "b": TILE_B,
              "h": HORN, "H": HORN_DARK, "l": M_LIGHT, "m": M_MID, "d": M_DARK,
              "w": WHITE, "r": MOUTH}


def draw_small_icon():
    c = Canvas(16, 16)
    c.px = [[SMALL_KEYS[ch] for ch in line] for line in SMALL_ICON]
    return c


def draw_icon():
    """A round green monster in front of a sheet of tiles: the sheet is what
    the program edits, the monster what lives on it."""
    c = Canvas(32, 32)

    # The sheet's grid has 5-pixel cells; a few are already painted.
    sheet = c.region(rounded_rect(0.5, 2.5, 27.5, 28.5, 2.5))
    painted = {(0, 2): M_MID, (0, 3): M_LIGHT, (0, 4): M_MID, (3, 0): HORN}
    def sheet_colour(x, y):
        if (x - 1) % 5 == 4 or (y - 3) % 5 == 4:
            return GRID
        cell = ((x - 1) // 5, (y - 3) // 5)
        if cell in painted:
            return painted[cell]
        return TILE_A if sum(cell) % 2 == 0 else TILE_B
    c.paint(sheet, sheet_colour)
    c.paint(outline(sheet), OUTLINE)

    # Horns before the head so the head covers their roots; the half of
    # each horn away from the light is shaded.
    for tip, base_l, base_r in (((9.0, 1.0), (8.5, 15.0), (16.5, 9.5)),
                                ((30.0, 1.0), (23.5, 9.5), (30.5, 15.0))):
        px = c.region(polygon([base_l, tip, base_r]))
        foot = ((base_l[0] + base_r[0]) / 2, (base_l[1] + base_r[1]) / 2)
        def horn_colour(x, y, tip=tip, foot=foot):
            t = (y + 0.5 - tip[1]) / (foot[1] - tip[1])
            return HORN if x + 0.5 < tip[0] + (foot[0] - tip[0]) * t else HORN_DARK
        c.paint(px, horn_colour)
        c.paint(outline(px), OUTLINE)

    cx, cy, r = 20.0, 19.8, 11.0
    head = c.region(ellipse(cx, cy, r, r))
    light = sphere_light(cx, cy, r, r)
    def head_colour(x, y):
        v = light(x, y)
        if v > 0.94:
            return M_SHINE
        if v > 0.64:
            return M_LIGHT
        if v > 0.27:
            return M_MID
        return M_DARK
    c.paint(head, head_colour)
    c.paint(outline(head), OUTLINE)

    # Two big eyes, pupils turned toward the sheet.
    for ex in (cx - 5.0, cx + 5.0):
        eye = c.region(ellipse(ex, 16.5, 2.9, 3.7))
        c.paint(eye, WHITE)
        c.paint(outline(eye), OUTLINE)
        c.paint(c.region(ellipse(ex - 0.8, 16.4, 1.5, 2.0)), OUTLINE)
    # A wide grin with two teeth and a tongue.
    mouth = c.region(lambda x, y: ellipse(cx, 22.0, 6.5, 5.2)(x, y) and y > 23)
    c.paint(mouth, MOUTH)
    c.paint(c.region(ellipse(cx, 28.0, 3.5, 2.2)) & mouth, TONGUE)
    for tx in (int(cx) - 4, int(cx) + 2):
        c.paint({(tx, 24), (tx + 1, 24), (tx, 25), (tx + 1, 25)} & mouth, WHITE)
    c.paint(outline(mouth) & head, OUTLINE)
    return c


# ------------------------------------------------------------ etched lines

ETCH_DARK = (66, 90, 115)
ETCH_LIGHT = (181, 198, 214)


def draw_hline():
    c = Canvas(400, 2)
    c.px[0] = [ETCH_DARK] * 400
    c.px[1] = [ETCH_LIGHT] * 400
    return c


def draw_vline():
    c = Canvas(2, 133)
    c.px = [[ETCH_DARK, ETCH_LIGHT] for _ in range(133)]
    return c


# --------------------------------------------------------- the About picture

def shade(colour, k):
    return tuple(min(255, int(round(v * k))) for v in colour)


def gradient(stops, steps):
    """A ramp of colours through evenly spaced stops."""
    out = []
    for i in range(steps):
        t = i / (steps - 1) * (len(stops) - 1)
        j = min(int(t), len(stops) - 2)
        out.append(lerp(stops[j], stops[j + 1], t - j))
    return out


AB_OUTLINE = (30, 28, 62)
SKY = gradient([(70, 92, 196), (128, 150, 232), (206, 190, 240), (255, 214, 196)], 28)
HORIZON = 86
GREENS = gradient([(20, 70, 58), (38, 124, 66), (72, 176, 78), (140, 218, 102),
                   (206, 244, 156)], 9)
GREYS = [(118, 118, 150), (150, 150, 180), (184, 184, 208), (212, 212, 230),
         (236, 236, 246)]
YELLOWS = [(196, 122, 42), (236, 176, 62), (255, 218, 104)]
WHITE_AB = (250, 250, 244)
MOUTH_AB = (146, 30, 60)
TONGUE_AB = (238, 108, 128)
BLUSH = (244, 140, 150)

# The little sprite on the cartridge label, cell by cell.
LABEL_SPRITE = [
    ".h....h.",
    ".hmmmmh.",
    "mmmmmmmm",
    "mwwmmwwm",
    "mowmmowm",
    "mmmmmmmm",
    "mmrrrrmm",
    ".mmmmmm.",
]


def draw_floor(c):
    """A checkered floor of tiles running off to the horizon, fading into
    the haze near it."""
    far = SKY[-1]
    tiles = ((92, 78, 170), (120, 106, 200))
    line = (178, 166, 236)
    size = 6.0
    for y in range(HORIZON, c.h):
        # Ground distance falls off as 1/(rows below the horizon); step_x and
        # step_z are how much ground one pixel spans, so lines stay 1 px wide.
        depth = 420.0 / (y + 0.5 - HORIZON)
        step_z = 420.0 / (y + 0.5 - HORIZON) ** 2
        step_x = depth / 70.0
        haze = min(1.0, max(0.0, (depth - 12) / 140.0)) ** 0.6
        for x in range(c.w):
            wx = (x + 0.5 - c.w / 2) * step_x
            if wx % size < step_x or depth % size < step_z:
                base = line
            else:
                base = tiles[(int(wx // size) + int(depth // size)) % 2]
            # Six dithered haze levels keep the floor to a few dozen colours.
            level = min(6, int(haze * 6 + dither(x, y)))
            c.px[y][x] = lerp(base, far, level / 6.0)


def shadow(c, cx, cy, rx, ry):
    c.paint(c.region(ellipse(cx, cy, rx, ry)), lambda x, y: shade(c.get(x, y), 0.72))


def sparkle(c, x, y, big):
    colour = (255, 250, 220)
    arms = 2 if big else 1
    pts = {(x, y)}
    for i in range(1, arms + 1):
        pts |= {(x + i, y), (x - i, y), (x, y + i), (x, y - i)}
    c.paint(pts, colour)
    if big:
        c.paint({(x + 1, y + 1), (x - 1, y - 1), (x + 1, y - 1), (x - 1, y + 1)},
                lambda px, py: lerp(c.get(px, py), colour, 0.5))


def draw_cartridge(c):
    x0, y0, x1, y1 = 10, 18, 62, 97
    body = c.region(rounded_rect(x0, y0, x1, y1, 4))
    def body_colour(x, y):
        # A bevel: lit along the top and left edges, shaded along the others.
        if x < x0 + 2 or y < y0 + 2:
            return GREYS[3]
        if x >= x1 - 2 or y >= y1 - 2:
            return GREYS[1]
        return GREYS[2]
    c.paint(body, body_colour)
    c.paint(outline(body), AB_OUTLINE)
    # Grip ridges across the top.
    for ry in (23, 27, 31):
        c.paint({(x, ry) for x in range(18, 55)}, GREYS[0])
        c.paint({(x, ry + 1) for x in range(18, 55)}, GREYS[4])
    # The label: a coloured band over a sheet of 8x8 cells.
    lx0, ly0, lx1, ly1 = 16, 36, 56, 84
    label = c.region(lambda x, y: lx0 <= x < lx1 and ly0 <= y < ly1)
    c.paint(label, lambda x, y: (248, 244, 230) if y >= ly0 + 6 else (232, 92, 84))
    c.paint({(x, ly0 + 6) for x in range(lx0, lx1)}, (178, 52, 60))
    c.paint(outline(label), GREYS[0])
    gx0, gy0 = 20, 46
    colours = {"h": YELLOWS[1], "m": GREENS[5], "w": WHITE_AB, "o": AB_OUTLINE,
               "r": MOUTH_AB}
    for j in range(8):
        for i in range(8):
            ch = LABEL_SPRITE[j][i]
            fill = colours.get(ch) or ((236, 236, 246) if (i + j) % 2 else (214, 218, 236))
            cell = {(gx0 + 4 * i + u, gy0 + 4 * j + v) for u in range(3) for v in range(3)}
            c.paint(cell, fill)
    grid_lines = {(gx0 + 4 * i - 1, y) for i in range(9) for y in range(gy0 - 1, gy0 + 32)}
    grid_lines |= {(x, gy0 + 4 * j - 1) for j in range(9) for x in range(gx0 - 1, gx0 + 32)}
    c.paint(grid_lines, (150, 160, 196))
    # A small embossed arrow below the label: this end goes in.
    arrow = c.region(polygon([(30, 88), (42, 88), (36, 93)]))
    c.paint(arrow, GREYS[1])
    c.paint(outline(arrow) - arrow, lambda x, y: GREYS[3] if y < 90 else GREYS[1])


def draw_creature(c):
    cx, cy, r = 92.0, 74.0, 21.0
    light = sphere_light(cx, cy, r, r)
    def green(x, y):
        return ramp_pick(GREENS, light(x, y) * 1.08, x, y)

    for fx in (cx - 10, cx + 10):
        foot = c.region(ellipse(fx, 95.5, 7.5, 4.5))
        c.paint(foot, lambda x, y: GREENS[2] if y > 96 else GREENS[4])
        c.paint(outline(foot), AB_OUTLINE)

    for tip, base_l, base_r in (((75.0, 40.0), (73.0, 64.0), (87.0, 55.0)),
                                ((109.0, 40.0), (97.0, 55.0), (111.0, 64.0))):
        px = c.region(polygon([base_l, tip, base_r]))
        foot = ((base_l[0] + base_r[0]) / 2, (base_l[1] + base_r[1]) / 2)
        def horn_colour(x, y, tip=tip, foot=foot):
            t = (y + 0.5 - tip[1]) / (foot[1] - tip[1])
            edge = tip[0] + (foot[0] - tip[0]) * t
            return YELLOWS[2] if x + 0.5 < edge - 1 else YELLOWS[1] if x + 0.5 < edge + 2 else YELLOWS[0]
        c.paint(px, horn_colour)
        c.paint(outline(px), AB_OUTLINE)

    # The waving arm, behind the body.
    wave = c.region(thick_line(108, 74, 117, 58, 3.2)) | c.region(ellipse(117.5, 56.5, 4.2, 4.2))
    c.paint(wave, lambda x, y: GREENS[5] if x < 116 or y < 56 else GREENS[4])
    c.paint(outline(wave), AB_OUTLINE)

    body = c.region(ellipse(cx, cy, r, r))
    c.paint(body, green)
    c.paint(outline(body), AB_OUTLINE)

    for ex in (cx - 8, cx + 8):
        eye = c.region(ellipse(ex, 68.0, 5.0, 6.5))
        c.paint(eye, WHITE_AB)
        c.paint(outline(eye), AB_OUTLINE)
        c.paint(c.region(ellipse(ex - 1.8, 68.5, 2.6, 3.6)) & eye, AB_OUTLINE)
        c.paint({(int(ex) - 3 + u, 66 + v) for u in range(2) for v in range(2)}, WHITE_AB)
    for bx in (cx - 14, cx + 14):
        c.paint(c.region(ellipse(bx, 79.0, 3.0, 1.6)) & body, BLUSH)

    mouth = c.region(lambda x, y: ellipse(cx, 78.0, 10.0, 9.0)(x, y) and y > 80)
    c.paint(mouth, MOUTH_AB)
    c.paint(c.region(ellipse(cx, 88.0, 5.5, 3.2)) & mouth, TONGUE_AB)
    for tx in (int(cx) - 6, int(cx) + 3):
        c.paint({(tx + u, 81 + v) for u in range(3) for v in range(3)} & mouth, WHITE_AB)
    c.paint(outline(mouth) & body, AB_OUTLINE)

    # The painting arm, in front, holding a brush against the label.
    handle = c.region(thick_line(68, 82, 56, 63, 1.4))
    c.paint(handle, lambda x, y: (214, 76, 70) if x + y < 138 else (168, 48, 56))
    c.paint(outline(handle), AB_OUTLINE)
    ferrule = c.region(thick_line(56, 63, 54, 60, 1.8))
    c.paint(ferrule, GREYS[3])
    tip = c.region(polygon([(52.3, 62.0), (56.4, 59.6), (50.0, 54.0)]))
    c.paint(tip, GREENS[5])
    c.paint(outline(ferrule | tip) - handle, AB_OUTLINE)
    arm = c.region(thick_line(74, 82, 64, 76, 3.0)) | c.region(ellipse(63.0, 74.5, 4.2, 4.0))
    c.paint(arm, lambda x, y: GREENS[6] if y < 74 else GREENS[5])
    c.paint(outline(arm) - body, AB_OUTLINE)


def draw_about():
    """A cheerful horned monster painting the sprite on a game cartridge's
    label, on a tiled floor under an evening sky."""
    c = Canvas(124, 122)
    for y in range(HORIZON):
        for x in range(c.w):
            c.px[y][x] = ramp_pick(SKY, y / (HORIZON - 1), x, y)
    draw_floor(c)
    for x, y, big in ((8, 8, True), (70, 12, False), (100, 22, True), (116, 8, False),
                      (82, 30, False), (4, 40, False)):
        sparkle(c, x, y, big)
    shadow(c, 37, 98, 31, 4)
    shadow(c, 92, 99, 27, 5)
    draw_cartridge(c)
    draw_creature(c)
    return c


def palette_of(canvas, limit):
    # Sorted so the file does not depend on drawing order.
    colours = sorted({c for row in canvas.px for c in row})
    assert len(colours) <= limit, len(colours)
    return colours


# ------------------------------------------------------------- read back

def read_dib(data, offset):
    """Header fields and palette of a DIB at offset, and where its bits start."""
    (size, w, h, planes, bpp, comp, image_size, _, _, used, _) = \
        struct.unpack_from("<IiiHHIIiiII", data, offset)
    assert size == 40 and planes == 1 and comp == 0
    n = used or (1 << bpp)
    pal_at = offset + 40
    palette = [struct.unpack_from("<BBBB", data, pal_at + 4 * i)[2::-1] for i in range(n)]
    return dict(w=w, h=h, bpp=bpp, image_size=image_size, used=used,
                palette=palette, bits=pal_at + 4 * n)


def unpack_rows(data, at, w, h, bpp):
    stride = (w * bpp + 31) // 32 * 4
    rows = []
    for r in range(h):
        line = data[at + r * stride: at + (r + 1) * stride]
        vals = []
        for i in range(w):
            bit = i * bpp
            byte = line[bit // 8]
            vals.append((byte >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1))
        rows.append(vals)
    return rows[::-1]


def check_bmp(path, w, h, bpp):
    data = open(path, "rb").read()
    magic, file_size, _, _, off_bits = struct.unpack_from("<2sIHHI", data, 0)
    assert magic == b"BM" and file_size == len(data)
    d = read_dib(data, 14)
    assert (d["w"], d["h"], d["bpp"], d["used"]) == (w, h, bpp, 1 << bpp)
    assert off_bits == d["bits"]
    assert d["image_size"] == len(data) - off_bits == (w * bpp + 31) // 32 * 4 * h
    rows = unpack_rows(data, off_bits, w, h, bpp)
    return [[d["palette"][i] for i in row] for row in rows]


def check_ico(path, canvases):
    """Reads the icon back and returns its images, transparency as None."""
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(canvases))
    end = 6 + 16 * count
    images = []
    for n, canvas in enumerate(canvases):
        size = canvas.w
        bw, bh, colours, res, planes, bits, length, at = \
            struct.unpack_from("<BBBBHHII", data, 6 + 16 * n)
        assert (bw, bh, colours, res, planes, bits) == (size, size, 16, 0, 1, 4)
        assert at == end
        end = at + length
        d = read_dib(data, at)
        assert (d["w"], d["h"], d["bpp"], d["used"]) == (size, 2 * size, 4, 16)
        xor_len = (size * 4 + 31) // 32 * 4 * size
        and_len = (size + 31) // 32 * 4 * size
        assert d["bits"] + xor_len + and_len == end
        assert d["image_size"] == xor_len + and_len
        xor = unpack_rows(data, d["bits"], size, size, 4)
        mask = unpack_rows(data, d["bits"] + xor_len, size, size, 1)
        images.append([[None if m else d["palette"][i] for i, m in zip(xr, mr)]
                       for xr, mr in zip(xor, mask)])
    assert end == len(data)
    return images


def main():
    icons = [draw_icon(), draw_small_icon()]
    write_ico(os.path.join(HERE, "vorlin.ico"), icons, ICON_PALETTE)

    for name, canvas in (("hline.bmp", draw_hline()), ("vline.bmp", draw_vline())):
        write_bmp(os.path.join(HERE, name), canvas, [ETCH_DARK, ETCH_LIGHT], 4)

    about = draw_about()
    write_bmp(os.path.join(HERE, "about.bmp"), about, palette_of(about, 256), 8)

    assert check_ico(os.path.join(HERE, "vorlin.ico"), icons) == [i.px for i in icons]
    assert check_bmp(os.path.join(HERE, "hline.bmp"), 400, 2, 4) == draw_hline().px
    assert check_bmp(os.path.join(HERE, "vline.bmp"), 2, 133, 4) == draw_vline().px
    assert check_bmp(os.path.join(HERE, "about.bmp"), 124, 122, 8) == about.px
    return 0


if __name__ == "__main__":
    sys.exit(main())
