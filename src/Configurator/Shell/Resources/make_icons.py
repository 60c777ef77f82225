#!/usr/bin/python3
"""Draws the configurator's icons as PNG files beside this script:

  INPUT.FRONT.png     24 x 24  an input that triggers on the rising edge of its signal
  INPUT.SHEAR.png     24 x 24  an input that triggers on the falling edge
  TAB.*.png          24 x 24  the pages' tabs: inputs, outputs, notifications, SMS, access,
                              keys, system, GPS, engine module, about
  zelmar720-64.png    64 x 64  the application icon
  zelmar720-256.png  256 x 256

Run it with Debian's python3 and python3-pil (python3 make_icons.py [FOLDER]). The build does
not run it: the results are committed.

Everything is drawn at eight (icons) or four (application icon) times the final size and then
averaged down, which gives smooth slopes while the level lines, placed on whole pixels, stay
sharp.
"""

import os
import sys

from PIL import Image, ImageDraw

EDGE_SIZE = 24
EDGE_SCALE = 8
LINE = (32, 48, 64, 255)  # the signal
ARROW = (208, 64, 32, 255)  # the direction that triggers


def edge_icon(rising):
    """Low line, edge, high line (or the reverse) with an arrow on the edge pointing the way the
    signal goes."""
    s = EDGE_SCALE
    image = Image.new("RGBA", (EDGE_SIZE * s, EDGE_SIZE * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)

    def box(x0, y0, x1, y1, colour):  # whole-pixel corners, right and bottom exclusive
        draw.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=colour)

    low, high, edge = 19, 4, 11  # rows of the two levels and column of the edge (2 px lines)
    left, right = (low, high) if rising else (high, low)
    box(1, left, edge + 2, left + 2, LINE)
    box(edge, high, edge + 2, low + 2, LINE)
    box(edge, right, 23, right + 2, LINE)

    # Arrow head beside the edge: a triangle 7 px wide, tip towards the new level.
    centre_x = 17.5 if rising else 5.5
    middle = (high + low + 2) / 2
    tip, base = (middle - 5, middle + 2) if rising else (middle + 5, middle - 2)
    draw.polygon([(centre_x * s, tip * s), ((centre_x + 3.5) * s, base * s),
                  ((centre_x - 3.5) * s, base * s)], fill=ARROW)
    shaft_top, shaft_bottom = sorted((base, base + (3 if rising else -3)))
    draw.rectangle([(centre_x - 1) * s, shaft_top * s, (centre_x + 1) * s - 1,
                    shaft_bottom * s - 1], fill=ARROW)
    return image.resize((EDGE_SIZE, EDGE_SIZE), Image.BOX)



TAB_INK = (40, 72, 120, 255)  # the pictogram
TAB_ACCENT = (208, 96, 32, 255)  # what it is about


def tab_icon(draw_it):
    """A 24 x 24 tab pictogram, drawn by draw_it(draw, s) on an eight times finer grid."""
    s = EDGE_SCALE
    image = Image.new("RGBA", (EDGE_SIZE * s, EDGE_SIZE * s), (0, 0, 0, 0))
    draw_it(ImageDraw.Draw(image), s)
    return image.resize((EDGE_SIZE, EDGE_SIZE), Image.BOX)


def at(s, *points):
    return [(x * s, y * s) for x, y in points]


def arrow(d, s, x0, x1, y, colour):
    """A horizontal arrow from x0 to x1 (either way) at row y."""
    d.line(at(s, (x0, y), (x1 - (2 if x1 > x0 else -2), y)), fill=colour, width=3 * s)
    tip = 5 if x1 > x0 else -5
    d.polygon(at(s, (x1, y), (x1 - tip, y - 4.5), (x1 - tip, y + 4.5)), fill=colour)


def draw_inputs(d, s):  # a signal entering the unit
    d.rectangle(at(s, (12, 3), (21, 21)), outline=TAB_INK, width=2 * s)
    arrow(d, s, 1, 15, 12, TAB_ACCENT)


def draw_outputs(d, s):  # a signal leaving it
    d.rectangle(at(s, (2, 3), (11, 21)), outline=TAB_INK, width=2 * s)
    arrow(d, s, 8, 23, 12, TAB_ACCENT)


def draw_notifications(d, s):  # a bell
    d.pieslice(at(s, (5, 3), (19, 19)), 180, 360, fill=TAB_INK)
    d.rectangle(at(s, (5, 11), (19, 17)), fill=TAB_INK)
    d.rectangle(at(s, (3, 17), (21, 19)), fill=TAB_INK)
    d.ellipse(at(s, (10, 19), (14, 23)), fill=TAB_ACCENT)


def draw_sms(d, s):  # an envelope
    d.rectangle(at(s, (2, 5), (22, 19)), outline=TAB_INK, width=2 * s)
    d.line(at(s, (3, 6), (12, 13), (21, 6)), fill=TAB_ACCENT, width=2 * s, joint="curve")


def draw_access(d, s):  # a mobile phone
    d.rounded_rectangle(at(s, (6, 1), (18, 23)), radius=2 * s, outline=TAB_INK, width=2 * s)
    d.rectangle(at(s, (8, 4), (16, 15)), fill=TAB_ACCENT)
    d.ellipse(at(s, (11, 18), (13, 20)), fill=TAB_INK)


def draw_keys(d, s):  # a key
    d.ellipse(at(s, (1, 6), (11, 16)), outline=TAB_INK, width=3 * s)
    d.rectangle(at(s, (10, 10), (23, 12.5)), fill=TAB_INK)
    d.rectangle(at(s, (17, 12), (19, 17)), fill=TAB_ACCENT)
    d.rectangle(at(s, (21, 12), (23, 16)), fill=TAB_ACCENT)


def draw_system(d, s):  # a gear
    import math
    for k in range(8):
        a = k * math.pi / 4
        x, y = 12 + 9 * math.cos(a), 12 + 9 * math.sin(a)
        d.ellipse(at(s, (x - 2.5, y - 2.5), (x + 2.5, y + 2.5)), fill=TAB_INK)
    d.ellipse(at(s, (4, 4), (20, 20)), fill=TAB_INK)
    d.ellipse(at(s, (9, 9), (15, 15)), fill=(0, 0, 0, 0))


def draw_gps(d, s):  # a map pin
    d.ellipse(at(s, (5, 1), (19, 15)), fill=TAB_ACCENT)
    d.polygon(at(s, (6.5, 11), (17.5, 11), (12, 23)), fill=TAB_ACCENT)
    d.ellipse(at(s, (9, 5), (15, 11)), fill=(255, 255, 255, 255))


def draw_engine(d, s):  # an engine block with its intake and fan
    d.rectangle(at(s, (5, 8), (19, 20)), fill=TAB_INK)
    d.rectangle(at(s, (8, 4), (16, 8)), fill=TAB_INK)
    d.rectangle(at(s, (1, 11), (5, 16)), fill=TAB_INK)
    d.rectangle(at(s, (19, 10), (23, 18)), outline=TAB_INK, width=2 * s)
    d.ellipse(at(s, (9, 11), (15, 17)), fill=TAB_ACCENT)


def draw_about(d, s):  # "i" in a circle
    d.ellipse(at(s, (1, 1), (23, 23)), fill=TAB_INK)
    d.ellipse(at(s, (10.5, 4.5), (13.5, 7.5)), fill=(255, 255, 255, 255))
    d.rectangle(at(s, (10.5, 9.5), (13.5, 19)), fill=(255, 255, 255, 255))


TABS = [("INPUTS", draw_inputs), ("OUTPUTS", draw_outputs),
        ("NOTIFICATIONS", draw_notifications), ("SMS", draw_sms), ("ACCESS", draw_access),
        ("KEYS", draw_keys), ("SYSTEM", draw_system), ("GPS", draw_gps), ("ENGINE", draw_engine),
        ("ABOUT", draw_about)]


def quadratic(p0, p1, p2, steps):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(1, steps + 1))]


def shield(inset):
    """Outline of a shield on a 1024 grid, shrunk by inset on every side (roughly)."""
    top, left, right, shoulder = 96 + inset, 128 + inset, 896 - inset, 520
    tip = (512, 972 - inset * 1.4)
    points = [(left, top + 40), (512, top - 10 + inset * 0.2), (right, top + 40)]
    points += [(right, shoulder)]
    points += quadratic((right, shoulder), (right - 20, 820 - inset * 0.5), tip, 24)
    points += quadratic(tip, (left + 20, 820 - inset * 0.5), (left, shoulder), 24)
    return points


def application_icon(size):
    grid, scale = 1024, 4
    big = size * scale
    factor = big / grid

    def at(points):
        return [(x * factor, y * factor) for x, y in points]

    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.polygon(at(shield(0)), fill=(16, 40, 80, 255))

    # The inner field: a vertical blend from a light to a deep blue, cut to the inner shield.
    field = Image.new("RGBA", (big, big))
    field_draw = ImageDraw.Draw(field)
    for y in range(big):
        t = y / big
        field_draw.line([(0, y), (big, y)], fill=(int(70 - 40 * t), int(140 - 70 * t),
                                                   int(220 - 80 * t), 255))
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).polygon(at(shield(56)), fill=255)
    image.paste(field, (0, 0), mask)

    # A white pulse train across the shield: the unit's outputs at work.
    pen = 64
    low, high = 600, 380
    wave = [(200, low), (330, low), (330, high), (470, high), (470, low), (560, low),
            (560, high), (700, high), (700, low), (824, low)]
    for (x0, y0), (x1, y1) in zip(wave, wave[1:]):
        box = [min(x0, x1) - pen / 2, min(y0, y1) - pen / 2, max(x0, x1) + pen / 2,
               max(y0, y1) + pen / 2]
        draw.rectangle(at([box[:2], box[2:]]), fill=(255, 255, 255, 255))
    return image.resize((size, size), Image.LANCZOS)


def main(folder):
    edge_icon(True).save(os.path.join(folder, "INPUT.FRONT.png"), optimize=True)
    edge_icon(False).save(os.path.join(folder, "INPUT.SHEAR.png"), optimize=True)
    for name, draw_it in TABS:
        tab_icon(draw_it).save(os.path.join(folder, f"TAB.{name}.png"), optimize=True)
    for size in (64, 256):
        application_icon(size).save(os.path.join(folder, f"zelmar720-{size}.png"),
                                    optimize=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
