#!/usr/bin/env python3
"""The language search over its three folders: dane/ of the current folder,
then the one CEZAR_DANE names (with or without its last /), then the
installed one beside the program; a name found in several is taken, and
listed by `cezar jezyki`, from the first. The program is copied into a
prefix of its own, so that its installed folder is one the test fills.
Usage: wyszukiwanie_test.py CEZAR INSTALLED (the installed data folder relative
to the program's folder, as the build sets it)"""

import os
import shutil
import subprocess
import sys
import tempfile

# Each folder's languages: `a` and a second letter telling the folder, so that
# `szyfruj -k 1` of "a" shows which file was read.
FOLDERS = {
    "dane": ("b", ["wszedzie", "tylko_biezacy"]),
    "zmienna": ("c", ["wszedzie", "bez_biezacego", "tylko_zmienna"]),
    "instalacja": ("d", ["wszedzie", "bez_biezacego", "tylko_instalacja"]),
}

# (language, how CEZAR_DANE is set, what "a" becomes; None: not found)
CASES = [
    ("wszedzie", "slash", "b"),
    ("tylko_biezacy", "slash", "b"),
    ("bez_biezacego", "slash", "c"),
    ("tylko_zmienna", "slash", "c"),
    ("tylko_zmienna", "no slash", "c"),
    ("tylko_instalacja", "slash", "d"),
    ("wszedzie", "unset", "b"),
    ("bez_biezacego", "unset", "d"),
    ("tylko_zmienna", "unset", None),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        # As the program sees its own path, with no link in it.
        root = os.path.realpath(root)
        program = os.path.join(root, "prefiks", "bin", os.path.basename(sys.argv[1]))
        os.makedirs(os.path.dirname(program))
        shutil.copy2(sys.argv[1], program)
        work = os.path.join(root, "praca")
        paths = {
            "dane": os.path.join(work, "dane"),
            "zmienna": os.path.join(root, "zmienna"),
            "instalacja": os.path.normpath(os.path.join(os.path.dirname(program), sys.argv[2])),
        }
        for folder, (letter, names) in FOLDERS.items():
            os.makedirs(paths[folder])
            for name in names:
                with open(os.path.join(paths[folder], name + ".txt"), "w") as f:
                    f.write(f"a A 5000\n{letter} {letter.upper()} 5000\n")

        def run(args, variable, stdin=b"a\n"):
            env = {k: v for k, v in os.environ.items() if k != "CEZAR_DANE"}
            if variable == "slash":
                env["CEZAR_DANE"] = paths["zmienna"] + "/"
            elif variable == "no slash":
                env["CEZAR_DANE"] = paths["zmienna"]
            return subprocess.run([program, *args], input=stdin, cwd=work, env=env,
                                  capture_output=True, timeout=60)

        for name, variable, expected in CASES:
            got = run(["szyfruj", "-j", name, "-k", "1"], variable)
            want = (0, f"{expected}\n".encode()) if expected else (1, b"")
            if (got.returncode, got.stdout) != want:
                failures.append(f"szyfruj -j {name}, CEZAR_DANE {variable}: status {got.returncode}, "
                                f"{got.stdout!r} (stderr {got.stderr!r}), expected {want}")

        # The menu takes its languages from the same search.
        got = run([], "slash", b"1\na\ntylko_zmienna\n1\n0\n")
        if b"ZASZYFROWANY TEKST BRZMI: c\n" not in got.stdout:
            failures.append(f"the menu did not find tylko_zmienna in CEZAR_DANE: {got.stdout!r}")

        # Each name once, in the first folder that has it (dane/ is shown as
        # the search names it).
        got = run(["jezyki"], "slash")
        listed = {}
        for line in got.stdout.decode().splitlines():
            listed.setdefault(line.split()[0], []).append(line)
        shown = {"dane": "dane/", "zmienna": paths["zmienna"] + "/", "instalacja": paths["instalacja"] + "/"}
        for folder, (_, names) in FOLDERS.items():
            for name in names:
                first = next(f for f in FOLDERS if name in FOLDERS[f][1])
                if folder != first:
                    continue
                entries = listed.get(name, [])
                if len(entries) != 1 or not entries[0].endswith(" " + shown[first]):
                    failures.append(f"jezyki lists {name} as {entries}, expected once in {shown[first]}")

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
