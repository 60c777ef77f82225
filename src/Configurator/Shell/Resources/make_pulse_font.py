#!/usr/bin/python3
"""Builds Pulse.ttf, the configurator's symbol font, from the outlines drawn below.

The pages write short ASCII texts ("...", "<", ">", "< 7,0 > x 3", "*", "+", "$", "1".."5") in
this font and get pictograms: signal levels and pulses for the output actions, an envelope, a
bell and a handset for the notification kinds, and framed wave pictures of the five action types
for the hints. The digits 0 and 6..9, "x", "X", "," and the space stay plain, so timing texts
remain readable around the pulse symbols.

Run it with Debian's python3 and python3-fonttools (python3 make_pulse_font.py [OUTPUT]); it
writes Pulse.ttf beside itself unless told otherwise. The build does not run it: the result is
committed. The output is byte-for-byte reproducible.

Outlines never overlap (holes are separate contours of opposite direction), so the glyphs fill
the same under any fill rule a renderer may pick.
"""

import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable

UNITS_PER_EM = 1000
ASCENT = 800
DESCENT = 200
CAP = 700  # height of levels, digits and pictograms
STROKE = 80  # the pulse line and the digits
LOW = STROKE / 2  # centre of the low level: its bottom edge sits on the baseline
HIGH = CAP - STROKE / 2

# A contour is a list of (x, y, on_curve) points; quadratic off-curve points as TrueType has them.


def polygon(points):
    return [(x, y, True) for x, y in points]


def rect(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def round_rect(x0, y0, x1, y1, r):
    """A rectangle whose corners are quarter curves of radius r (one off-curve point each)."""
    return [(x0 + r, y0, True), (x1 - r, y0, True), (x1, y0, False), (x1, y0 + r, True),
            (x1, y1 - r, True), (x1, y1, False), (x1 - r, y1, True), (x0 + r, y1, True),
            (x0, y1, False), (x0, y1 - r, True), (x0, y0 + r, True), (x0, y0, False)]


def ellipse(cx, cy, rx, ry):
    """Eight off-curve points on the circumscribed octagon: the implied on-curve midpoints then
    lie on the ellipse, within a fraction of a unit of it."""
    k = 1 / math.cos(math.pi / 8)
    return [(cx + rx * k * math.cos(i * math.pi / 4), cy + ry * k * math.sin(i * math.pi / 4),
             False) for i in range(8)]


def intersect(p1, p2, q1, q2):
    """The crossing point of the lines p1-p2 and q1-q2 (they must not be parallel)."""
    d1 = (p2[0] - p1[0], p2[1] - p1[1])
    d2 = (q2[0] - q1[0], q2[1] - q1[1])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    t = ((q1[0] - p1[0]) * d2[1] - (q1[1] - p1[1]) * d2[0]) / den
    return (p1[0] + t * d1[0], p1[1] + t * d1[1])


def offset_line(a, b, distance):
    """The line a-b moved sideways by distance (positive: to the left of a->b)."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    nx, ny = -(b[1] - a[1]) / length, (b[0] - a[0]) / length
    dx, dy = nx * distance, ny * distance
    return (a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy)


def stroke(points, width, level_end=False):
    """The outline of an open polyline drawn with a pen of the given width: mitred corners, flat
    ends. level_end cuts the last segment along the horizontal line through its end point
    instead of square to it, so a slanted stroke stands flat on the baseline."""
    half = width / 2
    sides = []
    for sign in (1, -1):
        lines = [offset_line(points[i], points[i + 1], sign * half)
                 for i in range(len(points) - 1)]
        side = []
        for i, point in enumerate(points):
            if 0 < i < len(points) - 1:
                side.append(intersect(*lines[i - 1], *lines[i]))
                continue
            line = lines[0] if i == 0 else lines[-1]
            if level_end and i == len(points) - 1:
                side.append(intersect(*line, point, (point[0] + 1, point[1])))
            else:
                side.append(line[0] if i == 0 else line[1])
        sides.append(side)
    return polygon(sides[0] + sides[1][::-1])


def rotate_half(contour, cx, cy):
    return [(2 * cx - x, 2 * cy - y, on) for x, y, on in contour]


def signed_area(contour):
    area = 0.0
    for (x0, y0, _), (x1, y1, _) in zip(contour, contour[1:] + contour[:1]):
        area += x0 * y1 - x1 * y0
    return area / 2


def oriented(contour, hole):
    """TrueType fills clockwise contours and cuts counter-clockwise ones out."""
    clockwise = signed_area(contour) < 0
    return contour if clockwise != hole else contour[::-1]


class Glyph:
    def __init__(self, advance, outer=(), holes=()):
        self.advance = advance
        self.contours = [oriented(c, False) for c in outer] + [oriented(c, True) for c in holes]

    def draw(self):
        pen = TTGlyphPen(None)
        for contour in self.contours:
            points = [(round(x), round(y), on) for x, y, on in contour]
            if not any(on for _, _, on in points):
                pen.qCurveTo(*[(x, y) for x, y, _ in points], None)
                pen.closePath()
                continue
            start = next(i for i, p in enumerate(points) if p[2])
            points = points[start:] + points[:start]
            pen.moveTo(points[0][:2])
            pending = []
            for x, y, on in points[1:] + points[:1]:
                if not on:
                    pending.append((x, y))
                elif pending:
                    pen.qCurveTo(*pending, (x, y))
                    pending = []
                else:
                    pen.lineTo((x, y))
            pen.closePath()
        return pen.glyph()


# --- Signal levels -------------------------------------------------------------------------------
# "<" and ">" fill their advance edge to edge, so "<>" joins into one rectangular pulse and a row
# of them into a pulse train. "." is a dash on the low level: "..." is a dotted idle line, and
# "<>..<>" shows the pause between two pulses.

LEVEL_ADVANCE = 600


def level_step(rising):
    mid = LEVEL_ADVANCE / 2
    first, second = (LOW, HIGH) if rising else (HIGH, LOW)
    return Glyph(LEVEL_ADVANCE, [stroke([(0, first), (mid, first), (mid, second),
                                         (LEVEL_ADVANCE, second)], STROKE)])


def idle_dash():
    return Glyph(300, [rect(80, 0, 220, STROKE)])


# --- Pictograms of the five action types ----------------------------------------------------------
# A rounded frame, like a key cap, sets them apart from the bare level symbols; inside it the
# same waves in miniature.

PICTURE_ADVANCE = 800
PICTURE_PEN = 60
PICTURE_LOW = 140
PICTURE_HIGH = 560


def framed(waves=(), pieces=()):
    outer = [round_rect(40, 0, 760, CAP, 110)]
    holes = [round_rect(90, 50, 710, CAP - 50, 60)]
    outer += [stroke(wave, PICTURE_PEN) for wave in waves] + list(pieces)
    return Glyph(PICTURE_ADVANCE, outer, holes)


def wave(*edges, start_high=False):
    """A wave from x=150 to x=650 that starts low (or high) and changes level at each x in
    edges."""
    levels = (PICTURE_LOW, PICTURE_HIGH)
    level = 1 if start_high else 0
    points = [(150, levels[level])]
    for x in edges:
        points += [(x, levels[level]), (x, levels[1 - level])]
        level = 1 - level
    points.append((650, levels[level]))
    return points


def picture_none():
    low = (PICTURE_LOW - PICTURE_PEN / 2, PICTURE_LOW + PICTURE_PEN / 2)
    return framed(pieces=[rect(x, low[0], x + 100, low[1]) for x in (170, 350, 530)])


def picture_level(rising):
    return framed([wave(400, start_high=not rising)])


# --- Notification kinds --------------------------------------------------------------------------


def envelope():
    """A letter: a frame with the flap's V inside, cut as the two holes the V leaves."""
    x0, y0, x1, y1, wall = 60, 60, 840, 620, 70
    ix0, iy0, ix1, iy1 = x0 + wall, y0 + wall, x1 - wall, y1 - wall
    apex = ((ix0 + ix1) / 2, 300)
    left_up = offset_line((ix0, iy1), apex, wall / 2)
    left_down = offset_line((ix0, iy1), apex, -wall / 2)
    right_up = offset_line(apex, (ix1, iy1), wall / 2)
    right_down = offset_line(apex, (ix1, iy1), -wall / 2)
    top = ((ix0, iy1), (ix1, iy1))
    above = [intersect(*left_up, *top), intersect(*right_up, *top),
             intersect(*left_up, *right_up)]
    below = [(ix0, iy0), (ix1, iy0), intersect(*right_down, (ix1, iy0), (ix1, iy1)),
             intersect(*left_down, *right_down), intersect(*left_down, (ix0, iy0), (ix0, iy1))]
    return Glyph(900, [rect(x0, y0, x1, y1)], [polygon(above), polygon(below)])


def bell():
    """A bell with its flared rim, a knob on top and the clapper hanging under it."""
    half = [(400, 650, True), (580, 640, False), (590, 470, True), (600, 330, True),
            (612, 205, False), (740, 175, True), (740, 120, True)]
    body = half + [(800 - x, y, on) for x, y, on in reversed(half)]
    return Glyph(800, [body, ellipse(400, 715, 45, 45), ellipse(400, 45, 60, 55)])


def handset():
    """A telephone handset resting with its ear and mouth pieces down, joined by the arched
    grip."""
    outline = [(30, 110, True), (350, 110, True), (310, 300, True), (245, 300, True),
               (250, 560, False), (650, 560, False), (655, 300, True), (590, 300, True),
               (550, 110, True), (870, 110, True), (820, 300, True), (770, 300, True),
               (765, 690, False), (135, 690, False), (130, 300, True), (80, 300, True)]
    return Glyph(900, [outline])


# --- Plain characters ----------------------------------------------------------------------------
# Square digits with the pulse line's weight: they read as numbers and keep the look of a
# signal display.

DIGIT_ADVANCE = 600
DL, DR = 80, 520  # left and right edges of a digit
W = STROKE


def digit_zero():
    return Glyph(DIGIT_ADVANCE, [rect(DL, 0, DR, CAP)], [rect(DL + W, W, DR - W, CAP - W)])


def digit_six():
    waist = 400  # top of the bowl
    outer = polygon([(DL, 0), (DR, 0), (DR, waist), (DL + W, waist), (DL + W, CAP - W),
                     (DR, CAP - W), (DR, CAP), (DL, CAP)])
    return Glyph(DIGIT_ADVANCE, [outer], [rect(DL + W, W, DR - W, waist - W)])


def digit_nine():
    six = digit_six()
    return Glyph(DIGIT_ADVANCE, [rotate_half(six.contours[0], 300, CAP / 2)],
                 [rotate_half(six.contours[1], 300, CAP / 2)])


def digit_seven():
    return Glyph(DIGIT_ADVANCE, [stroke([(DL, CAP - W / 2), (DR, CAP - W / 2), (260, 0)], W,
                                        level_end=True)])


def digit_eight():
    middle = CAP / 2
    return Glyph(DIGIT_ADVANCE, [rect(DL, 0, DR, CAP)],
                 [rect(DL + W, W, DR - W, middle - W / 2), rect(DL + W, middle + W / 2, DR - W,
                                                              CAP - W)])


def cross(height):
    """Two diagonals from (80, 0)..(520, height), their ends cut level with the baseline and the
    top, as one outline."""
    x0, x1, h = 90.0, 510.0, float(height)
    angle = math.atan2(h, x1 - x0 - STROKE)
    foot = STROKE / math.sin(angle)  # width of a diagonal along a horizontal line
    a = ((x0, 0), (x1 - foot, h))  # left edge of the rising diagonal
    b = ((x0 + foot, 0), (x1, h))  # its right edge
    c = ((x1 - foot, 0), (x0, h))  # left edge of the falling diagonal
    d = ((x1, 0), (x0 + foot, h))  # its right edge
    return Glyph(DIGIT_ADVANCE, [polygon([
        (x0, 0), (x0 + foot, 0), intersect(*b, *c), (x1 - foot, 0), (x1, 0), intersect(*d, *b),
        (x1, h), (x1 - foot, h), intersect(*a, *d), (x0 + foot, h), (x0, h), intersect(*c, *a)])])


def comma():
    return Glyph(300, [polygon([(110, 110), (210, 110), (150, -140), (70, -140)])])


def notdef():
    return Glyph(500, [rect(50, 0, 450, CAP)], [rect(100, 50, 400, CAP - 50)])


GLYPHS = {
    ".notdef": (None, notdef()),
    "space": (" ", Glyph(300)),
    "period": (".", idle_dash()),
    "comma": (",", comma()),
    "less": ("<", level_step(True)),
    "greater": (">", level_step(False)),
    "asterisk": ("*", envelope()),
    "plus": ("+", bell()),
    "dollar": ("$", handset()),
    "zero": ("0", digit_zero()),
    "one": ("1", picture_none()),
    "two": ("2", picture_level(True)),
    "three": ("3", picture_level(False)),
    "four": ("4", framed([wave(290, 510)])),
    "five": ("5", framed([wave(215, 335, 465, 585)])),
    "six": ("6", digit_six()),
    "seven": ("7", digit_seven()),
    "eight": ("8", digit_eight()),
    "nine": ("9", digit_nine()),
    "x": ("x", cross(500)),
    "X": ("X", cross(CAP)),
}

# A fixed date (2024-01-01, seconds since 1904) keeps the file reproducible.
TIMESTAMP = 3786825600


def build(path):
    order = list(GLYPHS)
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({ord(char): name for name, (char, _) in GLYPHS.items() if char})
    builder.setupGlyf({name: glyph.draw() for name, (_, glyph) in GLYPHS.items()})
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics({name: (glyph.advance, glyf[name].xMin if glyph.contours
                                           else 0) for name, (_, glyph) in GLYPHS.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({
        "familyName": "Pulse",
        "styleName": "Regular",
        "uniqueFontIdentifier": "Zelmar720: Pulse Regular 1.000",
        "fullName": "Pulse",
        "version": "Version 1.000",
        "psName": "Pulse-Regular",
        "description": "Signal and notification symbols of the Zelmar720 configurator",
    })
    builder.setupOS2(
        version=4, usWeightClass=400, usWidthClass=5, fsType=0, achVendID="ZLMR",
        fsSelection=0x40, sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=500, sCapHeight=CAP,
        # Basic Latin and the Latin 1 code page: font matching then takes the family for Latin
        # text (the "x" of a pulse series) instead of falling back to another font.
        ulUnicodeRange1=1, ulUnicodeRange2=0, ulUnicodeRange3=0, ulUnicodeRange4=0,
        ulCodePageRange1=1, ulCodePageRange2=0, usDefaultChar=0, usBreakChar=32,
        usMaxContext=0)
    builder.setupPost(keepGlyphNames=False)
    # Smooth, not grid-fitted, at every size: hinting would pull the thin strokes of the
    # pictograms out of line.
    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000A}
    builder.font["gasp"] = gasp
    head = builder.font["head"]
    head.created = head.modified = TIMESTAMP
    builder.font["OS/2"].recalcAvgCharWidth(builder.font)
    builder.save(path)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "Pulse.ttf")
    build(target)
