#!/usr/bin/env python3
"""Writes every picture of the game as assets/art/<name>.svg plus assets/art/manifest.json (raster sizes).

Run from anywhere: python3 tools/art/make_art.py
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backgrounds import all_backgrounds  # noqa: E402
from intro import all_intro  # noqa: E402
from menu import all_menu  # noqa: E402
from slides import all_slides  # noqa: E402
from sprites import all_sprites  # noqa: E402
from svgkit import svg  # noqa: E402
from tutorial import all_tutorial  # noqa: E402
from ui import all_ui  # noqa: E402
from wheel import all_wheel  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    pictures = {}
    for part in (all_sprites(), all_ui(), all_backgrounds(), all_intro(), all_menu(), all_wheel(), all_tutorial(), all_slides()):
        pictures.update(part)
    manifest = {}
    for name in sorted(pictures):
        width, height, body = pictures[name]
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(width, height, body))
        manifest[name] = {"width": width, "height": height}
    with open(os.path.join(OUT_DIR, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump({"pictures": manifest}, f, indent=2)
        f.write("\n")
    print(f"{len(manifest)} pictures written to {os.path.normpath(OUT_DIR)}")


if __name__ == "__main__":
    main()
