#!/usr/bin/env python3
"""Checks the layers of the source tree.

- core/, ephemlib/ and the computations of ephemeris/ and minorplanets/
  (everything there outside pages/) reach no Qt header, neither directly
  nor through the project headers they include;
- shell/ includes nothing of ephemlib/;
- every source file of ephemeris/ and minorplanets/ sits in a subject
  folder (positions/, eclipses/, ...) or in pages/, never beside the
  folder's CMakeLists.txt.

Usage: check_layering.py <source root>. Prints every violation with the
include chain that leads to it, and exits 1 when there is any.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
# <QString>, <QtCore/QString>, <qglobal.h>, <QtWidgets>
QT_HEADER = re.compile(r'^(Qt\w*/)?(Q\w+|Qt\w*|q\w+\.h)$')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc", ".def"}


def includes_of(path):
    try:
        text = path.read_text(encoding="utf-8", errors="replace")
    except OSError:
        return []
    return [(kind == "<", name) for kind, name in INCLUDE.findall(text)]


def resolve(root, including_file, name):
    for base in (root, including_file.parent):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def qt_chain(root, path, memo, visiting):
    """The include chain from `path` to a Qt header, or None."""
    if path in memo:
        return memo[path]
    if path in visiting:
        return None
    visiting.add(path)
    found = None
    for system, name in includes_of(path):
        if system:
            if QT_HEADER.match(name):
                found = [f"<{name}>"]
                break
            continue
        target = resolve(root, path, name)
        if target is None:
            continue
        chain = qt_chain(root, target, memo, visiting)
        if chain is not None:
            found = [target.relative_to(root).as_posix()] + chain
            break
    visiting.discard(path)
    memo[path] = found
    return found


def sources_under(root, folder, skip_pages=False):
    base = root / folder
    if not base.is_dir():
        return []
    files = []
    for path in sorted(base.rglob("*")):
        if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
            continue
        relative = path.relative_to(base).parts
        if skip_pages and relative and relative[0] == "pages":
            continue
        files.append(path.resolve())
    return files


# The subsystems whose computations are kept in subject folders.
SUBJECT_FOLDERS = ("ephemeris", "minorplanets")


def loose_sources(root, folder):
    """Source files directly in `folder`, outside every subfolder."""
    base = root / folder
    if not base.is_dir():
        return []
    return [path for path in sorted(base.iterdir())
            if path.is_file() and path.suffix in SOURCE_SUFFIXES]


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    root = Path(argv[1]).resolve()
    problems = []
    memo = {}

    qt_free = sources_under(root, "core") + sources_under(root, "ephemlib")
    qt_free += sources_under(root, "ephemeris", skip_pages=True)
    qt_free += sources_under(root, "minorplanets", skip_pages=True)
    for path in qt_free:
        chain = qt_chain(root, path, memo, set())
        if chain is not None:
            problems.append(f"{path.relative_to(root).as_posix()} reaches a Qt header: " + " -> ".join(chain))

    for path in sources_under(root, "shell"):
        for system, name in includes_of(path):
            if not system and name.startswith("ephemlib/"):
                problems.append(f"{path.relative_to(root).as_posix()} includes {name}")

    for folder in SUBJECT_FOLDERS:
        for path in loose_sources(root, folder):
            problems.append(f"{path.relative_to(root).as_posix()} lies outside a subject folder of {folder}/")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering violation(s)")
        return 1
    print(f"layers hold ({len(qt_free)} Qt-free files checked)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
