#!/usr/bin/env python3
"""Fails, listing each one, on every #include in src/ that the module table does not allow, and on a
cycle among the engine's modules in the table itself."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_of(path):
    parts = path.split("/")
    if len(parts) < 2:
        return None
    return "/".join(parts[:2]) if parts[0] == "platform" else parts[0]


def read_table(table_path):
    table = {}
    for number, line in enumerate(table_path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, allowed = line.partition(":")
        if not sep:
            sys.exit(f"{table_path}:{number}: expected 'module: modules it may include'")
        table[name.strip()] = set(allowed.split())
    return table


def engine_cycle(table):
    """A cycle among the platform/ modules, as a list of names, or None."""
    state = {}

    def visit(module, trail):
        state[module] = "open"
        for used in sorted(table.get(module, ())):
            if not used.startswith("platform/"):
                continue
            if state.get(used) == "open":
                return trail[trail.index(used):] + [used] if used in trail else [module, used]
            if used not in state:
                found = visit(used, trail + [used])
                if found:
                    return found
        state[module] = "done"
        return None

    for module in sorted(m for m in table if m.startswith("platform/")):
        if module not in state:
            found = visit(module, [module])
            if found:
                return found
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_layering.py MODULE_TABLE SRC_DIR")
    table_path, src = Path(sys.argv[1]), Path(sys.argv[2])
    table = read_table(table_path)
    problems = []
    cycle = engine_cycle(table)
    if cycle:
        problems.append(f"{table_path}: the engine's modules form a cycle: {' -> '.join(cycle)}")
    for source in sorted(src.rglob("*")):
        if source.suffix not in (".h", ".cpp") or not source.is_file():
            continue
        relative = source.relative_to(src).as_posix()
        module = module_of(relative)
        if module not in table:
            problems.append(f"src/{relative}: its module {module} is not in {table_path.name}")
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = module_of(match.group(1))
            if used is None or used == module:
                continue
            if used not in table[module]:
                problems.append(f"src/{relative}:{number}: {module} may not include \"{match.group(1)}\" ({used})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print(f"layering: {len(table)} modules, every include allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
