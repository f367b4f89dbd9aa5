# The measuring of the benchmark scripts: each command's output checked first,
# then every command run in interleaved rounds with its output where users send
# it (/dev/null, and a pipe to a reader), so that a reference such as tr and
# the command it scales meet the same machine at the same moment.
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field


@dataclass
class przebieg:
    nazwa: str
    argv: list
    wejscie: str = "/dev/null"       # a file on standard input
    wzor: str | None = None          # the file its output must equal
    sprawdzenie: object = None       # or a function of (stdout bytes, stderr bytes) -> error or None
    odniesienie: str | None = None   # the run its times are divided by
    cel: float | None = None         # at most this many times the reference
    celpamieci: float | None = None  # peak resident set at most this many MiB
    czasy: dict = field(default_factory=lambda: {"null": [], "potok": []})
    pamiec: int = 0                  # peak resident set, KiB


KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


@contextlib.contextmanager
def stanowisko():
    """The scripts' common start: the cezar named first on the command line
    (build/console/cezar by default), the source's root as the working folder
    (its dane/ gives the texts' alphabets), the C.UTF-8 locale, BENCH_CPU's
    cores, and a temporary folder, removed at the end; yields the cezar and
    the folder."""
    cezar = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(KORZEN, "build/console/cezar"))
    os.chdir(KORZEN)
    os.environ["LC_ALL"] = "C.UTF-8"
    przypnij()
    tmp = tempfile.mkdtemp()
    try:
        yield cezar, tmp
    finally:
        os.chdir(KORZEN)
        shutil.rmtree(tmp)


def przypnij():
    """BENCH_CPU=12 (a list as taskset takes it: 2,3 or 4-5) runs everything
    on those cores, away from builds on the others."""
    cpu = os.environ.get("BENCH_CPU")
    if not cpu:
        return
    rdzenie = set()
    for czesc in cpu.split(","):
        a, _, b = czesc.partition("-")
        rdzenie.update(range(int(a), int(b or a) + 1))
    os.sched_setaffinity(0, rdzenie)


def uruchom(p, wyjscie):
    """One run: its wall time in seconds. wyjscie is "null", "potok" (cat > /dev/null reads it) or an open file."""
    with open(p.wejscie, "rb") as we, open(os.devnull, "wb") as nic:
        czytelnik = None
        start = time.perf_counter()
        if wyjscie == "potok":
            r, w = os.pipe()
            czytelnik = subprocess.Popen(["cat"], stdin=r, stdout=nic)
            os.close(r)
            proc = subprocess.Popen(p.argv, stdin=we, stdout=w, stderr=nic)
            os.close(w)
        else:
            cel = nic if wyjscie == "null" else wyjscie
            proc = subprocess.Popen(p.argv, stdin=we, stdout=cel, stderr=nic)
        proc.wait()
        if czytelnik is not None:
            czytelnik.wait()
        koniec = time.perf_counter()
    if proc.returncode not in (0, 3):
        sys.exit(f"{p.nazwa}: status {proc.returncode}")
    return koniec - start


def sprawdz(przebiegi):
    """Every command once, its output compared (a fast wrong answer fails)
    and its peak resident set taken: through /usr/bin/time, since a child
    forked from this Python would count Python's own pages."""
    for p in przebiegi:
        with tempfile.TemporaryFile() as wy, tempfile.TemporaryFile() as bl, open(p.wejscie, "rb") as we, \
                tempfile.NamedTemporaryFile("r") as czas:
            status = subprocess.run(["/usr/bin/time", "-q", "-f", "%M", "-o", czas.name] + p.argv,
                                    stdin=we, stdout=wy, stderr=bl).returncode
            wy.seek(0)
            bl.seek(0)
            wynik, bledy = wy.read(), bl.read()
            p.pamiec = int(czas.read().split()[-1])
        if status not in (0, 3):
            sys.exit(f"{p.nazwa}: status {status}: {bledy.decode(errors='replace')}")
        if p.wzor is not None:
            with open(p.wzor, "rb") as f:
                if wynik != f.read():
                    sys.exit(f"{p.nazwa}: the output differs from {p.wzor}")
        if p.sprawdzenie is not None:
            blad = p.sprawdzenie(wynik, bledy)
            if blad:
                sys.exit(f"{p.nazwa}: {blad}")


def zmierz(przebiegi, rundy, wyjscia=("null", "potok")):
    """rundy rounds; in each every command once per output, the order turned
    by one each round so that none always follows the same neighbour."""
    for r in range(rundy):
        kolejka = przebiegi[r % len(przebiegi):] + przebiegi[: r % len(przebiegi)]
        for p in kolejka:
            for wyjscie in wyjscia:
                p.czasy[wyjscie].append(uruchom(p, wyjscie))


def mediana(p, wyjscie):
    return statistics.median(p.czasy[wyjscie]) if p.czasy[wyjscie] else None


def wypisz(przebiegi, naglowek, wyjscia=("null", "potok")):
    """The table: median seconds per output, the ratio to the reference, the
    peak memory and the target with whether it was met."""
    po_nazwie = {p.nazwa: p for p in przebiegi}
    print(naglowek)
    print()
    kolumny = "".join(f" {'> ' + ('/dev/null' if w == 'null' else 'pipe'):>11} {'ratio':>6}" for w in wyjscia)
    print(f"{'run':<46}{kolumny} {'peak MiB':>9}  target")
    chybione = []
    for p in przebiegi:
        wiersz = f"{p.nazwa:<46}"
        ratio_null = None
        for w in wyjscia:
            t = mediana(p, w)
            ref = po_nazwie[p.odniesienie] if p.odniesienie else None
            ratio = t / mediana(ref, w) if ref else None
            if w == "null":
                ratio_null = ratio
            wiersz += f" {t:11.4f} " + (f"{ratio:5.2f}x" if ratio is not None else " " * 6)
        wiersz += f" {p.pamiec / 1024:9.1f}"
        cele = []
        if p.cel is not None:
            ok = ratio_null is not None and ratio_null <= p.cel
            cele.append(f"<= {p.cel:g}x {p.odniesienie}" + ("" if ok else " MISSED"))
            if not ok:
                chybione.append(p.nazwa)
        if p.celpamieci is not None:
            ok = p.pamiec / 1024 <= p.celpamieci
            cele.append(f"<= {p.celpamieci:g} MiB" + ("" if ok else " MISSED"))
            if not ok:
                chybione.append(p.nazwa + " (memory)")
        print(wiersz + "  " + ", ".join(cele))
    print()
    return chybione
