#!/usr/bin/env bash
# One 16 MiB line through cezar's menu next to tr doing a shift over the same
# bytes, in one run: encryption (menu 1) and the key search (menu 3) with the
# 26-letter angielski, then a line of Polish prose in UTF-8 with polski-utf8,
# where sed y/// and Python's str.translate do the same mapping for scale.
# Peak memory is shown against the line's size.
# Usage: bench/dlugiwiersz.sh [CEZAR]
set -euo pipefail
cd "$(dirname "$0")/.."
cezar=$(realpath "${1:-build/console/cezar}")
rozmiar=${ROZMIAR:-16777216}
proby=${PROBY:-3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C.UTF-8

# Letters drawn with the weights of dane/angielski.txt, one in ten uppercase,
# and blanks: a text whose key search must answer 0.
python3 - "$rozmiar" > "$tmp/wiersz" <<'PY'
import random, sys
rng = random.Random(1)
litery, wagi = [], []
for wpis in open("dane/angielski.txt", "rb").read().split(b"\n"):
    if wpis:
        m, d, w = wpis.split()
        litery += [m[0], d[0]]
        wagi += [int(w) * 9, int(w)]
litery.append(32)
wagi.append(sum(wagi) // 5)
sys.stdout.buffer.write(bytes(rng.choices(litery, weights=wagi, k=int(sys.argv[1]))))
PY

# Polish prose: the Polish fortune cookies on one line, repeated to the size
# and cut at a character; when fortunes-pl is not installed, words of the
# Polish UDHR article 1 drawn at random.
python3 - "$rozmiar" > "$tmp/polski" <<'PY'
import glob, random, sys
teksty = []
for sciezka in sorted(glob.glob("/usr/share/games/fortunes/pl/*")):
    if not sciezka.endswith(".dat"):
        with open(sciezka, encoding="utf-8", errors="ignore") as f:
            teksty.append(" ".join(w for w in f.read().split() if w != "%"))
tekst = " ".join(teksty)
if len(tekst) < 1000:
    slowa = ("Wszyscy ludzie rodzą się wolni i równi pod względem swej godności i swych praw. "
             "Są oni obdarzeni rozumem i sumieniem i powinni postępować wobec innych w duchu "
             "braterstwa.").split()
    rng = random.Random(1)
    tekst = " ".join(rng.choice(slowa) for _ in range(200000))
dane = tekst.encode()
n = int(sys.argv[1])
dane = (dane + b" ") * (n // len(dane) + 1)
dane = dane[:n].decode("utf-8", errors="ignore").encode()
sys.stdout.buffer.write(dane)
PY
male=$(cut -d' ' -f1 dane/polski-utf8.txt | tr -d '\n')
duze=$(cut -d' ' -f2 dane/polski-utf8.txt | tr -d '\n')
# The alphabets shifted by 3, for sed and Python.
przes() { python3 -c 'import sys; s=sys.argv[1]; print(s[3:]+s[:3])' "$1"; }
male3=$(przes "$male"); duze3=$(przes "$duze")

{ printf '1\n'; cat "$tmp/wiersz"; printf '\nangielski\n3\n0\n'; } > "$tmp/szyfrowanie.in"
{ printf '3\n'; cat "$tmp/wiersz"; printf '\nangielski\n0\n'; } > "$tmp/kryptoanaliza.in"
{ printf '1\n'; cat "$tmp/polski"; printf '\npolski-utf8\n3\n0\n'; } > "$tmp/szyfrowanie8.in"
python3 - "$tmp/polski" "$male" "$duze" 3 > "$tmp/polski3" <<'PY'
import sys
t = open(sys.argv[1], encoding="utf-8").read()
m, d, k = sys.argv[2], sys.argv[3], int(sys.argv[4])
obraz = {ord(c): m[(i + k) % len(m)] for i, c in enumerate(m)}
obraz.update({ord(c): d[(i + k) % len(d)] for i, c in enumerate(d)})
sys.stdout.write(t.translate(obraz))
PY
{ printf '3\n'; cat "$tmp/polski3"; printf '\npolski-utf8\n0\n'; } > "$tmp/kryptoanaliza8.in"
cat > "$tmp/translate.py" <<PY
import sys
m, d = "$male", "$duze"
obraz = str.maketrans(m + d, "$male3" + "$duze3")
sys.stdout.write(sys.stdin.read().translate(obraz))
PY

source bench/pomiar.sh
# What the menu printed after a heading, cut to a size. Through a file, not a
# pipe into head: head stops reading once it has its bytes, and under
# pipefail the writer's SIGPIPE would fail the script.
wynikmenu() {
  sed -n "s/^.*$1//p" "$tmp/wyjscie" > "$tmp/wynikmenu"
  head -c "$2" "$tmp/wynikmenu"
}

read -r t_tr m_tr < <(pomiar "$tmp/wiersz" tr 'a-zA-Z' 'd-za-cD-ZA-C')
cp "$tmp/wyjscie" "$tmp/tr.out"
read -r t_sz m_sz < <(pomiar "$tmp/szyfrowanie.in" "$cezar")
wynikmenu 'ZASZYFROWANY TEKST BRZMI: ' "$rozmiar" > "$tmp/cezar.out"
cmp -s "$tmp/tr.out" "$tmp/cezar.out" || { echo "cezar and tr disagree on the shift" >&2; exit 1; }
read -r t_kr m_kr < <(pomiar "$tmp/kryptoanaliza.in" "$cezar")
grep -aq '^UZYTY KLUCZ: 0\.$' "$tmp/wyjscie" || { echo "key search did not report key 0" >&2; exit 1; }

rozmiar8=$(stat -c %s "$tmp/polski")
read -r t_tr8 m_tr8 < <(pomiar "$tmp/polski" tr 'a-zA-Z' 'd-za-cD-ZA-C')
read -r t_sz8 m_sz8 < <(pomiar "$tmp/szyfrowanie8.in" "$cezar")
wynikmenu 'ZASZYFROWANY TEKST BRZMI: ' "$(stat -c %s "$tmp/polski3")" > "$tmp/cezar8.out"
cmp -s "$tmp/polski3" "$tmp/cezar8.out" || { echo "cezar and Python disagree on the UTF-8 shift" >&2; exit 1; }
read -r t_kr8 m_kr8 < <(pomiar "$tmp/kryptoanaliza8.in" "$cezar")
grep -aq '^UZYTY KLUCZ: 3\.$' "$tmp/wyjscie" || { echo "UTF-8 key search did not report key 3" >&2; exit 1; }
# sed slows down more than linearly on one long line, so it gets the same
# bytes with every tenth blank a line end; Python gets them too. awk ends
# the last word with a blank the text may not have, cut off in the file.
awk 'BEGIN{RS=" "; ORS=""} {print $0 (NR % 10 ? " " : "\n")}' "$tmp/polski" > "$tmp/polskiwiersze"
truncate -s "$rozmiar8" "$tmp/polskiwiersze"
tr '\n' ' ' < "$tmp/polskiwiersze" | cmp -s - "$tmp/polski" || { echo "the folded text differs" >&2; exit 1; }
tr ' ' ' ' < "$tmp/polskiwiersze" > /dev/null
sed "y/$male$duze/$male3$duze3/" "$tmp/polskiwiersze" | tr '\n' ' ' > "$tmp/sed.out"
cmp -s "$tmp/polski3" "$tmp/sed.out" || { echo "sed y/// disagrees" >&2; exit 1; }
read -r t_sed8 m_sed8 < <(pomiar "$tmp/polskiwiersze" sed "y/$male$duze/$male3$duze3/")
read -r t_py8 m_py8 < <(pomiar "$tmp/polskiwiersze" python3 "$tmp/translate.py")
tr '\n' ' ' < "$tmp/wyjscie" | cmp -s "$tmp/polski3" - || { echo "str.translate disagrees" >&2; exit 1; }

printf 'one line of %s MiB, best of %s runs\n\n' "$(awk "BEGIN{printf \"%.0f\", $rozmiar/1048576}")" "$proby"
printf '%-40s %9s %10s %12s\n' "run" "wall s" "vs tr" "peak / line"
linia() {
  awk -v n="$1" -v t="$2" -v tr="$3" -v m="$4" -v r="$5" -v cel="$6" \
    'BEGIN{printf "%-40s %9.4f %9.1fx %11.2fx   %s\n", n, t, (tr > 0 ? t/tr : 0), m*1024/r, cel}'
}
linia "tr shift by 3 (26 letters)" "$t_tr" "$t_tr" "$m_tr" "$rozmiar" ""
linia "cezar encryption, angielski" "$t_sz" "$t_tr" "$m_sz" "$rozmiar" "target: <= 2.5x tr, <= 2.5x line"
linia "cezar key search, angielski" "$t_kr" "$t_tr" "$m_kr" "$rozmiar" "target: <= 3x tr, <= 2.5x line"
linia "tr on the Polish UTF-8 bytes" "$t_tr8" "$t_tr8" "$m_tr8" "$rozmiar8" ""
linia "cezar encryption, polski-utf8" "$t_sz8" "$t_tr8" "$m_sz8" "$rozmiar8" "target: <= 4x tr, <= 2.5x line"
linia "cezar key search, polski-utf8" "$t_kr8" "$t_tr8" "$m_kr8" "$rozmiar8" "target: <= 5x tr, <= 2.5x line"
linia "sed y///, same mapping (10-word lines)" "$t_sed8" "$t_tr8" "$m_sed8" "$rozmiar8" ""
linia "Python str.translate, the same" "$t_py8" "$t_tr8" "$m_py8" "$rozmiar8" ""
