#!/usr/bin/env python3
"""The layering checker on a small tree of its own: a tree that keeps the table passes, and each way of
breaking it is refused with a line naming the fault."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parent / "check_layering.py"

# Two game folders on one engine module: store sits on the engine, cloud on the store, and one file of
# the store reaches back up to the cloud by a file row.
TABLE = """\
platform/log:
cloud: store
store: platform/log
store/Saver.cpp: cloud
"""
SOURCES = {
    "platform/log/Log.h": "",
    "store/Store.h": '#include "platform/log/Log.h"\n',
    "store/Saver.cpp": '#include "store/Store.h"\n#include "cloud/Cloud.h"\n',
    "cloud/Cloud.h": '#include "store/Store.h"\n',
}


def run(table, sources):
    """The checker's exit code and its lines."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "modules.txt").write_text(table)
        for name, text in sources.items():
            (root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
            (root / "src" / name).write_text(text)
        done = subprocess.run([sys.executable, str(CHECKER), str(root / "modules.txt"), str(root / "src")],
                              capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class LayeringCheckTest(unittest.TestCase):
    def test_the_fixture_keeps_the_table(self):
        code, lines = run(TABLE, SOURCES)
        self.assertEqual(code, 0, lines)

    def test_each_break_is_refused(self):
        cases = [
            ("a new cycle among the game's folders",
             TABLE.replace("store: platform/log", "store: cloud platform/log"),
             {**SOURCES, "store/Store.cpp": '#include "cloud/Cloud.h"\n'},
             "the modules form a cycle: cloud -> store -> cloud"),
            ("a file row reaches only its own file",
             TABLE, {**SOURCES, "store/Loader.cpp": '#include "cloud/Cloud.h"\n'},
             'src/store/Loader.cpp:1: store may not include "cloud/Cloud.h" (cloud)'),
            ("a permission nothing uses",
             TABLE.replace("cloud: store", "cloud: store platform/text"),
             SOURCES, "modules.txt:2: cloud never includes platform/text"),
            ("a file row nothing uses",
             TABLE, {**SOURCES, "store/Saver.cpp": '#include "store/Store.h"\n'},
             "modules.txt:4: store/Saver.cpp never includes cloud"),
            ("a file row for a file that is not there",
             TABLE + "store/Gone.cpp: cloud\n", SOURCES, "modules.txt:5: store/Gone.cpp names no file of src/"),
            ("a file row repeating its module's row",
             TABLE.replace("store/Saver.cpp: cloud", "store/Saver.cpp: cloud platform/log"), SOURCES,
             "modules.txt:4: store/Saver.cpp is given what its module store has: platform/log"),
        ]
        for name, table, sources, expected in cases:
            with self.subTest(name):
                code, lines = run(table, sources)
                self.assertEqual(code, 1, lines)
                self.assertTrue(any(expected in line for line in lines), lines)


if __name__ == "__main__":
    unittest.main()
