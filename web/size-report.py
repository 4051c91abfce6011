#!/usr/bin/env python3
"""Writes the web build's size report: each file's size and gzip size, the code's (wasm + js), the first
screen's package (the page, the program, its code and its preloaded data), the files fetched as the game
goes, and, when the browser test has recorded them, the files the page really fetched before its first
frame.

usage: size-report.py BUILD_WEB_FOLDER [FETCHED_LIST]
  FETCHED_LIST: a JSON list of the paths (relative to BUILD_WEB_FOLDER) fetched before the first frame.
"""
import gzip
import json
import pathlib
import sys

FIRST_SCREEN = ("index.html", "brinewick-web.js", "brinewick-web.wasm", "brinewick-web.data")
CODE = ("brinewick-web.js", "brinewick-web.wasm")
# Fetched when a scene first draws or plays them.
LATER = "assets"


def sizes_of(paths):
    raw = packed = 0
    for path in paths:
        data = path.read_bytes()
        raw += len(data)
        packed += len(gzip.compress(data, compresslevel=9, mtime=0))
    return raw, packed


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    sizes = {}
    for path in sorted(p for p in folder.iterdir() if p.is_file() and p.name != "size-report.txt"):
        sizes[path.name] = sizes_of([path])
    row = lambda label, raw, packed: f"{label:<36}{raw:>12}{packed:>12}"
    lines = [f"{'file':<36}{'bytes':>12}{'gzip':>12}"]
    lines += [row(name, raw, packed) for name, (raw, packed) in sizes.items()]
    for label, names in (("code (wasm + js)", CODE), ("first screen (packaged)", FIRST_SCREEN)):
        missing = [name for name in names if name not in sizes]
        if missing:
            print(f"size-report: {', '.join(missing)} missing from {folder}", file=sys.stderr)
            return 1
        lines.append(row(label, sum(sizes[n][0] for n in names), sum(sizes[n][1] for n in names)))
    later = sorted(p for p in (folder / LATER).rglob("*") if p.is_file() and p.name != "stamp")
    lines.append(row(f"fetched later ({len(later)} files)", *sizes_of(later)))
    if len(sys.argv) > 2:
        fetched = json.loads(pathlib.Path(sys.argv[2]).read_text())
        lines.append(row(f"first screen, as fetched ({len(fetched)} files)", *sizes_of(folder / name for name in fetched)))
        lines += [f"  {name}" for name in fetched]
    (folder / "size-report.txt").write_text("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
