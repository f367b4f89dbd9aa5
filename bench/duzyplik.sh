#!/usr/bin/env bash
# The command line on one large file (256 MiB by default) next to tr doing a
# shift over the same bytes, in one run: szyfruj and odszyfruj with the
# 26-letter angielski, kryptoanaliza of the file with -j and without (every
# language tried) and of a pipe, and the same on Polish prose in UTF-8 with
# polski-utf8.
# Peak memory is the resident set, against the bounds of the filter.
# Usage: bench/duzyplik.sh [CEZAR]
set -euo pipefail
cd "$(dirname "$0")/.."
cezar=$(realpath "${1:-build/console/cezar}")
rozmiar=${ROZMIAR:-268435456}
proby=${PROBY:-3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8

# English prose (the English fortune cookies, or the words of the English
# UDHR article 1 when fortunes is not installed) and Polish prose (the Polish
# fortune cookies, or the Polish UDHR article 1) in UTF-8, each repeated to
# the size: real text, as the n-gram models of kryptoanaliza expect.
python3 - "$rozmiar" "$tmp/angielski" "$tmp/polski" <<'PY'
import glob, random, sys
n, angielski, polski = int(sys.argv[1]), sys.argv[2], sys.argv[3]
rng = random.Random(1)


def proza(wzor, kodowanie, zapasowe):
    """The fortune cookies that match and read in the encoding, without
    their % lines; when there are none, the words of `zapasowe` drawn at
    random."""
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
        slowa = zapasowe.split()
        tekst = " ".join(rng.choice(slowa) for _ in range(200000))
    return (tekst + "\n").encode()


kawalek = proza("/usr/share/games/fortunes/*", "ascii",
                "All human beings are born free and equal in dignity and rights. They are endowed "
                "with reason and conscience and should act towards one another in a spirit of "
                "brotherhood.")
polskie = proza("/usr/share/games/fortunes/pl/*", "utf-8",
                "Wszyscy ludzie rodzą się wolni i równi pod względem swej godności i swych praw. "
                "Są oni obdarzeni rozumem i sumieniem i powinni postępować wobec innych w duchu "
                "braterstwa.")
for sciezka, dane in ((angielski, kawalek), (polski, polskie)):
    with open(sciezka, "wb") as f:
        zapisane = 0
        while zapisane < n:
            f.write(dane[: n - zapisane])
            zapisane += min(len(dane), n - zapisane)
PY

source bench/pomiar.sh
sprawdz() { cmp -s "$1" "$2" || { echo "$3" >&2; exit 1; }; }

a=$tmp/angielski
read -r t_tr m_tr < <(pomiar "$a" tr 'a-zA-Z' 'd-za-cD-ZA-C')
mv "$tmp/wyjscie" "$tmp/tr3"
read -r t_sz m_sz < <(pomiar /dev/null "$cezar" szyfruj -j angielski -k 3 "$a")
sprawdz "$tmp/wyjscie" "$tmp/tr3" "szyfruj and tr disagree"
read -r t_od m_od < <(pomiar /dev/null "$cezar" odszyfruj -j angielski -k 3 "$tmp/tr3")
sprawdz "$tmp/wyjscie" "$a" "odszyfruj does not give the text back"
read -r t_kj m_kj < <(pomiar /dev/null "$cezar" kryptoanaliza -j angielski "$tmp/tr3")
sprawdz "$tmp/wyjscie" "$a" "kryptoanaliza -j does not give the text back"
read -r t_kr m_kr < <(pomiar /dev/null "$cezar" kryptoanaliza "$tmp/tr3")
sprawdz "$tmp/wyjscie" "$a" "kryptoanaliza does not give the text back"
grep -qx 'jezyk: angielski' "$tmp/bledy" || { echo "kryptoanaliza did not find angielski" >&2; exit 1; }
# The same through a pipe, which cannot be read twice: its first MiB stays in
# memory, the rest goes to a temporary file.
read -r t_kp m_kp < <(pomiar /dev/null bash -c 'cat "$1" | "${@:2}"' potok "$tmp/tr3" \
  "$cezar" kryptoanaliza -j angielski)
sprawdz "$tmp/wyjscie" "$a" "kryptoanaliza -j of a pipe does not give the text back"

p=$tmp/polski
read -r t_tr8 m_tr8 < <(pomiar "$p" tr 'a-zA-Z' 'd-za-cD-ZA-C')
read -r t_sz8 m_sz8 < <(pomiar /dev/null "$cezar" szyfruj -j polski-utf8 -k 3 "$p")
mv "$tmp/wyjscie" "$tmp/polski3"
read -r t_kr8 m_kr8 < <(pomiar /dev/null "$cezar" kryptoanaliza "$tmp/polski3")
sprawdz "$tmp/wyjscie" "$p" "kryptoanaliza of the Polish text does not give it back"
grep -qx 'jezyk: polski-utf8' "$tmp/bledy" || { echo "kryptoanaliza did not find polski-utf8" >&2; exit 1; }

printf 'one file of %s MiB, best of %s runs\n\n' "$(awk "BEGIN{printf \"%.0f\", $rozmiar/1048576}")" "$proby"
printf '%-44s %9s %8s %10s\n' "run" "wall s" "vs tr" "peak MiB"
linia() {
  awk -v n="$1" -v t="$2" -v tr="$3" -v m="$4" -v cel="$5" \
    'BEGIN{printf "%-44s %9.3f %7.2fx %10.1f   %s\n", n, t, (tr > 0 ? t/tr : 0), m/1024, cel}'
}
linia "tr shift by 3 (26 letters)" "$t_tr" "$t_tr" "$m_tr" ""
linia "cezar szyfruj -j angielski -k 3" "$t_sz" "$t_tr" "$m_sz" "target: <= 2x tr, <= 32 MiB"
linia "cezar odszyfruj -j angielski -k 3" "$t_od" "$t_tr" "$m_od" "target: <= 2x tr, <= 32 MiB"
linia "cezar kryptoanaliza -j angielski" "$t_kj" "$t_tr" "$m_kj" "target: <= 3x tr, <= 32 MiB"
linia "cezar kryptoanaliza (every language)" "$t_kr" "$t_tr" "$m_kr" "target: <= 3x tr, <= 32 MiB"
linia "cat | cezar kryptoanaliza -j angielski" "$t_kp" "$t_tr" "$m_kp" "target: <= 32 MiB"
linia "tr on the Polish UTF-8 bytes" "$t_tr8" "$t_tr8" "$m_tr8" ""
linia "cezar szyfruj -j polski-utf8 -k 3" "$t_sz8" "$t_tr8" "$m_sz8" ""
linia "cezar kryptoanaliza (every language), UTF-8" "$t_kr8" "$t_tr8" "$m_kr8" ""
