#!/usr/bin/env bash
# The bash completion of dist/cezar.bash: commands, the options of each
# command, in Polish and in English, language names asked of cezar itself
# (with -d honoured; the codes and names of their languages too), and
# nothing after -k (an empty reply prints as one blank).
# Usage: dopelnianie_test.sh CEZAR (run in tests/, beside dane/)
set -uo pipefail
cezar=$1
source /usr/share/bash-completion/bash_completion
source "$(dirname "$0")/../dist/cezar.bash"
bledy=0
sprawdz() {
  local oczekiwane=$1; shift
  COMP_WORDS=("$cezar" "$@"); COMP_CWORD=$#; COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _cezar
  local wynik
  wynik=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ')
  if [ "$wynik" != "$oczekiwane" ]; then
    echo "cezar $*: got '$wynik', expected '$oczekiwane'"
    bledy=1
  fi
}
sprawdz "break crack decrypt encrypt jezyki kryptoanaliza languages odszyfruj szyfruj " ""
sprawdz "kryptoanaliza " kr
sprawdz "crack " cr
sprawdz "--dane --data --help --version -d -h " -
szyfrowania="--alfabet --alphabet --dane --data --help --jezyk --key --klucz --language -a -d -h -j -k "
sprawdz "$szyfrowania" szyfruj -
sprawdz "$szyfrowania" decrypt -
lamania="--alfabet --all --alphabet --dane --data --help --jezyk --language --lines --method --metoda --tabela --table --wiersze --wszystkie -a -d -h -j -l -m -t -w "
sprawdz "$lamania" kryptoanaliza -
sprawdz "$lamania" break -
sprawdz "--language --lines " crack --l
sprawdz "frequencies ngrams ngramy punkty " kryptoanaliza -m ""
sprawdz "frequencies ngrams ngramy punkty " crack --method ""
sprawdz "ngrams ngramy " break -m ng
sprawdz "abc abc_crlf angielski " szyfruj -j a
sprawdz "abc abc_crlf angielski " -d dane odszyfruj --jezyk a
# The codes and names of the languages of the files found.
sprawdz "English " szyfruj -j E
sprawdz "en " -d dane kryptoanaliza -j e
sprawdz "abc abc_crlf angielski " --data dane encrypt --language a
sprawdz " " szyfruj -k ""
sprawdz " " encrypt --key ""
sprawdz " " kryptoanaliza --alfabet ""
sprawdz " " break --alphabet ""
sprawdz "--dane --data --help -d -h " languages -
exit $bledy
