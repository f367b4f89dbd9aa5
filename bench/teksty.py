# The benchmarks' texts: English and Polish prose (the fortune cookies, or the
# words of the UDHR's article 1 when they are not installed), and a shift by
# an alphabet's letters, as a reference for cezar's own output.
import glob
import random

ANGIELSKI_ZAPAS = ("All human beings are born free and equal in dignity and rights. They are endowed "
                   "with reason and conscience and should act towards one another in a spirit of "
                   "brotherhood.")
POLSKI_ZAPAS = ("Wszyscy ludzie rodzą się wolni i równi pod względem swej godności i swych praw. "
                "Są oni obdarzeni rozumem i sumieniem i powinni postępować wobec innych w duchu "
                "braterstwa.")


def proza(wzor, kodowanie, zapas, rng):
    """The fortune cookies that match and read in the encoding, without their
    % lines; when there are none, the words of zapas drawn at random."""
    teksty = []
    for sciezka in sorted(glob.glob(wzor)):
        if sciezka.endswith(".dat") or sciezka.endswith("/off"):
            continue
        try:
            with open(sciezka, encoding=kodowanie) as f:
                teksty.append("\n".join(w for w in f.read().split("\n") if w != "%"))
        except (UnicodeDecodeError, IsADirectoryError):
            pass
    tekst = "\n".join(teksty)
    if len(tekst) < 1000:
        slowa = zapas.split()
        tekst = " ".join(rng.choice(slowa) for _ in range(200000))
    return tekst + "\n"


def angielski(rng=None):
    return proza("/usr/share/games/fortunes/*", "ascii", ANGIELSKI_ZAPAS, rng or random.Random(1))


def polski(rng=None):
    return proza("/usr/share/games/fortunes/pl/*", "utf-8", POLSKI_ZAPAS, rng or random.Random(1))


def litery(sciezka, kodowanie):
    """The lowercase and the uppercase forms of a language file, in order."""
    male, duze = "", ""
    with open(sciezka, "rb") as f:
        for wpis in f.read().split(b"\n"):
            if wpis.strip():
                m, d, _ = wpis.split()
                male += m.decode(kodowanie)
                duze += d.decode(kodowanie)
    return male, duze


def przesun(tekst, male, duze, klucz):
    """The text with every letter of the alphabet shifted by the key."""
    obraz = {}
    for forma in (male, duze):
        for i, c in enumerate(forma):
            obraz[ord(c)] = forma[(i + klucz) % len(forma)]
    return tekst.translate(obraz)


def zapisz(tekst, rozmiar, kodowanie, pary):
    """tekst repeated to about rozmiar bytes (whole lines), written in the
    encoding to each path of pary together with what the function beside it
    makes of the text (str.translate costs the same per repetition, so it is
    done once)."""
    jednostka = tekst.encode(kodowanie)
    razy, reszta = divmod(rozmiar, len(jednostka))
    ogon = tekst.encode(kodowanie)[:reszta].rsplit(b"\n", 1)[0].decode(kodowanie, errors="ignore")
    for sciezka, zmiana in pary:
        calosc = zmiana(tekst).encode(kodowanie)
        with open(sciezka, "wb") as f:
            for _ in range(razy):
                f.write(calosc)
            if ogon:
                f.write(zmiana(ogon + "\n").encode(kodowanie))
