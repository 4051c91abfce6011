#!/usr/bin/env python3
"""Fails, listing each one, on every #include in src/ that the module table does not allow, on a
cycle among the modules in the table itself, and on a permission the table gives that nothing uses.

A row `module: modules` says what every file of the module may include. A row naming one file
(`folder/File.cpp: modules`) lets that file alone include a few more: a narrow exception, which does not
count as an edge between the modules, so the module rows stay free of cycles."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


def module_of(path):
    parts = path.split("/")
    if len(parts) < 2:
        return None
    return "/".join(parts[:2]) if parts[0] == "platform" else parts[0]


def is_file_row(name):
    return name.endswith(SOURCE_SUFFIXES)


def read_table(table_path):
    """The module rows and the file rows, each a name -> (allowed modules, line number)."""
    modules, files = {}, {}
    for number, line in enumerate(table_path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, sep, allowed = line.partition(":")
        if not sep:
            sys.exit(f"{table_path}:{number}: expected 'module: modules it may include'")
        name = name.strip()
        (files if is_file_row(name) else modules)[name] = (set(allowed.split()), number)
    return modules, files


def find_cycle(modules):
    """A cycle among the module rows, as a list of names, or None."""
    state = {}

    def visit(module, trail):
        state[module] = "open"
        for used in sorted(modules.get(module, (set(), 0))[0]):
            if state.get(used) == "open":
                return trail[trail.index(used):] + [used]
            if used not in state:
                found = visit(used, trail + [used])
                if found:
                    return found
        state[module] = "done"
        return None

    for module in sorted(modules):
        if module not in state:
            found = visit(module, [module])
            if found:
                return found
    return None


def check(table_path, src):
    """Every problem found, one line each."""
    modules, files = read_table(table_path)
    problems = []
    cycle = find_cycle(modules)
    if cycle:
        problems.append(f"{table_path.name}: the modules form a cycle: {' -> '.join(cycle)}")
    for name, (allowed, number) in sorted(files.items()):
        module = module_of(name)
        if not (src / name).is_file():
            problems.append(f"{table_path.name}:{number}: {name} names no file of src/")
        elif module in modules and allowed & modules[module][0]:
            problems.append(f"{table_path.name}:{number}: {name} is given what its module {module} has: "
                            f"{' '.join(sorted(allowed & modules[module][0]))}")

    used_by_module = {name: set() for name in modules}
    used_by_file = {name: set() for name in files}
    for source in sorted(src.rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        relative = source.relative_to(src).as_posix()
        module = module_of(relative)
        if module not in modules:
            problems.append(f"src/{relative}: its module {module} is not in {table_path.name}")
            continue
        exceptions = files.get(relative, (set(), 0))[0]
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = module_of(match.group(1))
            if used is None or used == module:
                continue
            if used in modules[module][0]:
                used_by_module[module].add(used)
            elif used in exceptions:
                used_by_file[relative].add(used)
            else:
                problems.append(f"src/{relative}:{number}: {module} may not include \"{match.group(1)}\" ({used})")

    for rows, used in ((modules, used_by_module), (files, used_by_file)):
        for name, (allowed, number) in sorted(rows.items()):
            unused = allowed - used[name]
            if unused:
                problems.append(f"{table_path.name}:{number}: {name} never includes {' '.join(sorted(unused))}; "
                                "drop it from the row")
    return problems, len(modules)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_layering.py MODULE_TABLE SRC_DIR")
    problems, count = check(Path(sys.argv[1]), Path(sys.argv[2]))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s)")
        return 1
    print(f"layering: {count} modules, every include allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
