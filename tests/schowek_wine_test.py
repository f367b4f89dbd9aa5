#!/usr/bin/env python3
"""cezar.exe's spool under wine: while kryptoanaliza holds a long pipe in its
temporary file, no other process can open that file (OPENER.EXE tries, as
openly as Windows lets it), and the file is gone once cezar ends.
Usage: schowek_wine_test.py WINE CEZAR.EXE OPENER.EXE (in the project's
folder, with the prefix of WINEPREFIX, or wine's default one)."""

import glob
import os
import subprocess
import sys
import time

WINE, PROGRAM, OPENER = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
PREFIX = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
ENV = dict(os.environ, WINEDEBUG="-all")
ENV.pop("CEZAR_DANE", None)


def spools():
    return [p for pattern in ("drive_c/users/*/Temp/cezar-*.tmp", "drive_c/users/*/AppData/Local/Temp/cezar-*.tmp")
            for p in glob.glob(os.path.join(PREFIX, pattern))]


before = set(spools())
plain = b"The quick brown fox jumps over the lazy dog. " * 60000
cipher = bytes((c - 97 + 3) % 26 + 97 if 97 <= c <= 122 else (c - 65 + 3) % 26 + 65 if 65 <= c <= 90 else c
               for c in plain)
proc = subprocess.Popen([WINE, PROGRAM, "kryptoanaliza", "-d", "dane", "-j", "angielski"], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ENV)
# More than the MiB kept in memory, and the pipe still open: the rest is in
# the spool, which cezar holds until its input ends.
proc.stdin.write(cipher)
proc.stdin.flush()
deadline = time.monotonic() + 120
while not set(spools()) - before and time.monotonic() < deadline:
    time.sleep(0.1)
mine = sorted(set(spools()) - before)
failures = []
if not mine:
    failures.append("no spool file was made")
else:
    windows = subprocess.run([WINE, "winepath", "-w", mine[0]], capture_output=True, text=True, env=ENV,
                             timeout=120).stdout.strip()
    other = subprocess.run([WINE, OPENER, windows], capture_output=True, text=True, env=ENV, timeout=120)
    if other.returncode != 1:
        failures.append("another process opened the spool: %r" % other.stdout)
out, err = proc.communicate(b"", timeout=300)
if proc.returncode != 0 or out != plain:
    failures.append("status %d, %d bytes out: %r" % (proc.returncode, len(out), err[-300:]))
if mine and any(os.path.exists(p) for p in mine):
    failures.append("the spool is still there after cezar ended")
for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
