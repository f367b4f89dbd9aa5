#!/usr/bin/env bash
# Messages about folders and files made here at run time, as git cannot hold
# them everywhere: a data folder that cannot be read says why and fails the
# command that needed its list, and names with control characters in them
# reach the terminal escaped, in messages, in the list of languages and in
# the names offered for an unknown one.
# Usage: komunikaty_test.sh CEZAR
set -u
cezar=$1
tymczasowy=$(mktemp -d)
trap 'rm -rf "$tymczasowy"' EXIT
cd "$tymczasowy" || exit 1
unset CEZAR_DANE
bledy=0

# sprawdz STATUS STDOUT STDERR [WEJSCIE] -- ARGUMENTY...
sprawdz() {
  local status=$1 wyjscie=$2 komunikat=$3 wejscie=$4
  shift 5
  local kod
  printf '%s' "$wejscie" | "$cezar" "$@" >wynik 2>bledy; kod=$?
  if [ "$kod" != "$status" ] || [ "$(cat wynik)" != "$wyjscie" ] || [ "$(cat bledy)" != "$komunikat" ]; then
    echo "cezar $*: status $kod, expected $status"
    echo "  stdout: $(cat -A wynik)"
    echo "  expected: $wyjscie"
    echo "  stderr: $(cat -A bledy)"
    echo "  expected: $komunikat"
    bledy=1
  fi
}

abc=$'a A 5000\nb B 3000\nc C 2000\n'
petla="nie mozna przeczytac katalogu jezykow: Too many levels of symbolic links"

# A folder that cannot be read: -d, and the dane/ of the current folder.
ln -s petla petla
sprawdz 1 "" "cezar: petla/: $petla" "" -- jezyki -d petla
ln -s dane dane
sprawdz 1 "" "cezar: dane/: $petla" "Def" -- kryptoanaliza
sprawdz 1 "" "cezar: dane/: $petla" "" -- jezyki
sprawdz 1 "" $'cezar: nieznany jezyk: abc\n'"cezar: dane/: $petla" "" -- szyfruj -j abc -k 1
rm dane

# Files named with an escape byte and a CR, missing or not files at all.
mkdir dane
printf '%s' "$abc" > dane/abc.txt
mkdir $'katalog\033c'
sprawdz 1 "" $'cezar: nie\\x1Bc_ma\\r.txt: No such file or directory' "" \
  -- szyfruj -j abc -k 1 $'nie\033c_ma\r.txt'
sprawdz 1 "" $'cezar: katalog\\x1Bc: Is a directory' "" -- kryptoanaliza -j abc $'katalog\033c'

# A language whose file name holds an escape byte and a CR.
mkdir zle
printf '%s' "$abc" > zle/$'x\033c\r.txt'
sprawdz 0 $'x\\x1Bc\\r   3  8-bitowy  zle/' "" "" -- jezyki -d zle
sprawdz 0 "abc" $'jezyk: x\\x1Bc\\r\nklucz: 0' "abc" -- kryptoanaliza -m punkty -d zle
# A name that differs from it by case and the CR: that file is offered.
sprawdz 1 "" $'cezar: nieznany jezyk: X\\x1Bc\ncezar: czy chodzi o: x\\x1Bc\\r?' "" -- szyfruj -d zle -j $'X\033c' -k 1

exit $bledy
