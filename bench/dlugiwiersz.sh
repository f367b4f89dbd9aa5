#!/usr/bin/env bash
# One 16 MiB line through cezar next to tr doing the same shift over the same
# bytes: the encryption dialogue, the key search (26 trial decryptions), and
# peak memory against the line's size. Usage: bench/dlugiwiersz.sh [CEZAR]
set -euo pipefail
cd "$(dirname "$0")/.."
cezar=$(realpath "${1:-build/console/cezar}")
rozmiar=${ROZMIAR:-16777216}
proby=${PROBY:-3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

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
{ printf '1\n'; cat "$tmp/wiersz"; printf '\nangielski\n3\n0\n'; } > "$tmp/szyfrowanie.in"
{ printf '3\n'; cat "$tmp/wiersz"; printf '\nangielski\n0\n'; } > "$tmp/kryptoanaliza.in"

# Best wall time of $proby runs, in seconds, and the peak resident set in KiB.
pomiar() {
  local wejscie=$1; shift
  local najlepszy="" pamiec=0 t m
  for _ in $(seq "$proby"); do
    local start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$tmp/czas" "$@" < "$wejscie" > "$tmp/wyjscie"
    t=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN{printf "%.4f", (b-a)/1e9}')
    read -r m < "$tmp/czas"
    if [ -z "$najlepszy" ] || awk "BEGIN{exit !($t < $najlepszy)}"; then najlepszy=$t; fi
    [ "$m" -gt "$pamiec" ] && pamiec=$m
  done
  echo "$najlepszy $pamiec"
}

read -r t_tr m_tr < <(pomiar "$tmp/wiersz" tr 'a-zA-Z' 'd-za-cD-ZA-C')
cp "$tmp/wyjscie" "$tmp/tr.out"
read -r t_sz m_sz < <(pomiar "$tmp/szyfrowanie.in" "$cezar")
grep -a 'ZASZYFROWANY TEKST BRZMI: ' "$tmp/wyjscie" | sed 's/^.*BRZMI: //' | head -c "$rozmiar" > "$tmp/cezar.out"
cmp -s "$tmp/tr.out" "$tmp/cezar.out" || { echo "cezar and tr disagree on the shift" >&2; exit 1; }
read -r t_kr m_kr < <(pomiar "$tmp/kryptoanaliza.in" "$cezar")
grep -aq '^UZYTY KLUCZ: 0\.$' "$tmp/wyjscie" || { echo "key search did not report key 0" >&2; exit 1; }

mib=$(awk "BEGIN{printf \"%.0f\", $rozmiar/1048576}")
printf 'one line of %s MiB, best of %s runs\n\n' "$mib" "$proby"
printf '%-32s %9s %12s %14s\n' "run" "wall s" "vs tr pass" "peak / line"
linia() {
  awk -v n="$1" -v t="$2" -v tr="$t_tr" -v m="$3" -v r="$rozmiar" -v cel="$4" \
    'BEGIN{printf "%-32s %9.4f %11.1fx %13.2fx   %s\n", n, t, (tr > 0 ? t/tr : 0), m*1024/r, cel}'
}
linia "tr shift by 3" "$t_tr" "$m_tr" ""
linia "cezar encryption (menu 1)" "$t_sz" "$m_sz" "target: under 3x tr, under 4x line"
linia "cezar key search (menu 3)" "$t_kr" "$m_kr" "target: under 52x tr, under 4x line"
