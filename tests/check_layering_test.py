#!/usr/bin/env python3
"""The layering check on a small tree with one fault of each kind."""

import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).with_name("check_layering.py")

TREE = {
    # A Qt header two project headers away.
    "core/time/clock.h": '#include "core/text/label.h"\n',
    "core/text/label.h": '#include "grid/cell.h"\n',
    "grid/cell.h": "#include <QString>\n",
    # Directly, in the library, in the form <QtCore/...>.
    "ephemlib/reader.cpp": "#include <QtCore/QFile>\n",
    # A computation of the ephemerides; its page may use Qt.
    "ephemeris/moon/phases.cpp": '#include "ephemeris/pages/phases_page.h"\n',
    # A computation beside the folder's CMakeLists.txt, outside a subject folder.
    "ephemeris/loose.h": "#include <vector>\n",
    "ephemeris/CMakeLists.txt": "kelvane_library(kelvane_ephemeris)\n",
    "ephemeris/pages/phases_page.h": "#include <QWidget>\n",
    "ephemeris/pages/phases_page.cpp": "#include <QDialog>\n",
    "minorplanets/integration/orbit.cpp": "#include <vector>\n#include <qglobal.h>\n",
    # Plain files that hold.
    "core/math/angles.h": '#include <cmath>\n#include "core/math/angles_detail.h"\n',
    "core/math/angles_detail.h": '#include "core/math/angles.h"\n',  # a cycle
    "minorplanets/pages/list.cpp": "#include <QTableView>\n",
    # The shell calling the library.
    "shell/frame/start.cpp": '#include "ephemlib/ephemlib.h"\n#include <QMainWindow>\n',
    "ephemlib/ephemlib.h": "#include <string>\n",
}


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in TREE.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
        lines = set(result.stdout.splitlines())
        expected = {
            "core/time/clock.h reaches a Qt header: core/text/label.h -> grid/cell.h -> <QString>",
            "core/text/label.h reaches a Qt header: grid/cell.h -> <QString>",
            "ephemlib/reader.cpp reaches a Qt header: <QtCore/QFile>",
            "ephemeris/moon/phases.cpp reaches a Qt header: ephemeris/pages/phases_page.h -> <QWidget>",
            "minorplanets/integration/orbit.cpp reaches a Qt header: <qglobal.h>",
            "ephemeris/loose.h lies outside a subject folder of ephemeris/",
            "shell/frame/start.cpp includes ephemlib/ephemlib.h",
        }
        failures = []
        if result.returncode != 1:
            failures.append(f"exit code {result.returncode}, not 1")
        for line in sorted(expected - lines):
            failures.append(f"missing: {line}")
        for line in sorted(lines - expected):
            if "reaches" in line or "includes" in line or "outside a subject folder" in line:
                failures.append(f"unexpected: {line}")

        # The same tree without its faults holds.
        for name in ("grid/cell.h", "ephemlib/reader.cpp", "ephemeris/pages/phases_page.h",
                     "minorplanets/integration/orbit.cpp", "shell/frame/start.cpp"):
            (root / name).write_text("#include <vector>\n")
        (root / "ephemeris/loose.h").unlink()
        clean = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
        if clean.returncode != 0:
            failures.append(f"clean tree: exit code {clean.returncode}\n{clean.stdout}")

    for failure in failures:
        print(failure)
    if not failures:
        print(result.stdout, end="")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
