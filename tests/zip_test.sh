#!/usr/bin/env bash
# The Windows zip, unpacked into a new folder and run under wine from another
# one: it must hold cezar.exe, dane\, README.md and LICENSE, find its
# languages beside itself, and open a file named beyond ASCII, given as a
# path that begins with / (wine's arguments in UTF-8, as its locale reads
# them). Usage: WINE=wine64 zip_test.sh ZIP
set -euo pipefail
zip=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/rozpakowany" "$tmp/gdzieindziej"
cd "$tmp/rozpakowany" && python3 -m zipfile -e "$zip" .
katalog=$(ls)
for plik in cezar.exe dane/polski-utf8.txt README.md LICENSE; do
  [ -f "$katalog/$plik" ] || { echo "the zip lacks $plik" >&2; exit 1; }
done
cd "$tmp/gdzieindziej"
wynik=$(printf 'Zażółć gęślą jaźń\n' | env -u CEZAR_DANE "$WINE" "$tmp/rozpakowany/$katalog/cezar.exe" szyfruj -j polski-utf8 -k 3)
[ "$wynik" = "Acbrńę jhvnć łcąp" ] || { echo "the unpacked cezar.exe gave: $wynik" >&2; exit 1; }
menu=$(printf '3\nAcbrńę jhvnć łcąp\npolski-utf8\n0\n' | env -u CEZAR_DANE "$WINE" "$tmp/rozpakowany/$katalog/cezar.exe")
grep -aq 'BRZMI: ' <<< "$menu" || { echo "the unpacked menu found no language" >&2; exit 1; }
printf 'Acbrńę jhvnć łcąp\n' > "$tmp/żółw.txt"
wynik=$(env -u CEZAR_DANE LC_ALL=C.UTF-8 "$WINE" "$tmp/rozpakowany/$katalog/cezar.exe" decrypt --language polski-utf8 --key 3 "$tmp/żółw.txt")
[ "$wynik" = "Zażółć gęślą jaźń" ] || { echo "the unpacked cezar.exe read $tmp/żółw.txt as: $wynik" >&2; exit 1; }
echo "zip: unpacked cezar.exe works from another folder"
