#!/usr/bin/env python3
"""Writes the web build's size report: each file's size and gzip size, the code's (wasm + js) and the
first screen's transfer (everything the page loads before its first frame).

usage: size-report.py BUILD_WEB_FOLDER
"""
import gzip
import pathlib
import sys

# What the page fetches before it draws: the page, the program, its code and its packaged data.
FIRST_SCREEN = ("index.html", "brinewick-web.js", "brinewick-web.wasm", "brinewick-web.data")
CODE = ("brinewick-web.js", "brinewick-web.wasm")


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    sizes = {}
    for path in sorted(p for p in folder.iterdir() if p.is_file() and p.name != "size-report.txt"):
        data = path.read_bytes()
        sizes[path.name] = (len(data), len(gzip.compress(data, compresslevel=9, mtime=0)))
    lines = [f"{'file':<28}{'bytes':>12}{'gzip':>12}"]
    lines += [f"{name:<28}{raw:>12}{packed:>12}" for name, (raw, packed) in sizes.items()]
    for label, names in (("code (wasm + js)", CODE), ("first screen", FIRST_SCREEN)):
        missing = [name for name in names if name not in sizes]
        if missing:
            print(f"size-report: {', '.join(missing)} missing from {folder}", file=sys.stderr)
            return 1
        lines.append(f"{label:<28}{sum(sizes[n][0] for n in names):>12}{sum(sizes[n][1] for n in names):>12}")
    (folder / "size-report.txt").write_text("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
