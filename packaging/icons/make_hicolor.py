#!/usr/bin/python3
"""Draws the application icon at every size of the desktop's hicolor theme into
hicolor/NxN/zelmar720.png beside this script, with the drawing of the window's own icon
(src/Configurator/Shell/Resources/make_icons.py), so that both stay one picture.

Run it with Debian's python3 and python3-pil (python3 make_hicolor.py). The build does not run
it: the results are committed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing left beside the window's generator
sys.path.insert(0, os.path.join(HERE, "..", "..", "src", "Configurator", "Shell", "Resources"))

from make_icons import application_icon  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    for size in SIZES:
        folder = os.path.join(HERE, "hicolor", f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        application_icon(size).save(os.path.join(folder, "zelmar720.png"), optimize=True)


if __name__ == "__main__":
    main()
