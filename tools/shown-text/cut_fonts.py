#!/usr/bin/python3
"""Cuts the web build's two fonts down to what the game shows, and checks the cut.

cut_fonts.py SHOWN_TEXT LATIN_FONT HANGUL_FONT OUT_DIR

SHOWN_TEXT is the list the shown-text tool writes. The labels' font keeps Latin-1 whole (the renderer
bakes it all) and every other letter of the list it has; the Hangul font keeps the letters of the list.
Both keep outlines only (the baker ignores hinting). Then every letter of the list must be in one of the
two cut fonts: one that is not is named and the exit status is 1, as it is when the fonts cannot be cut.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

LATIN_ONE = set(range(0x20, 0x100))


def cut(source, codepoints, output):
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.drop_tables += ["FFTM"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    subset.save_font(font, output, options)


def main(argv):
    if len(argv) != 5:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    shown_text, latin_source, hangul_source, out_dir = argv[1:]
    with open(shown_text, encoding="utf-8") as listed:
        shown = {ord(c) for c in listed.read() if c.isprintable() or c in "\u00a0\u202f"}
    os.makedirs(out_dir, exist_ok=True)
    latin = os.path.join(out_dir, os.path.basename(latin_source))
    hangul = os.path.join(out_dir, os.path.basename(hangul_source))
    cut(latin_source, LATIN_ONE | shown, latin)
    cut(hangul_source, shown, hangul)
    held = set(TTFont(latin).getBestCmap()) | set(TTFont(hangul).getBestCmap())
    missing = sorted(shown - held)
    for code in missing:
        print(f"cut_fonts.py: no glyph for U+{code:04X} {chr(code)!r} in either cut font", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
