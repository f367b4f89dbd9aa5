#!/usr/bin/env bash
# The bash completion of dist/cezar.bash: commands, the options of each
# command, language names asked of cezar itself (with -d honoured; the
# codes and names of their languages too), and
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
  wynik=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [ "$wynik" != "$oczekiwane" ]; then
    echo "cezar $*: got '$wynik', expected '$oczekiwane'"
    bledy=1
  fi
}
sprawdz "jezyki kryptoanaliza odszyfruj szyfruj " ""
sprawdz "kryptoanaliza " kr
sprawdz "--dane --help --version -d -h " -
sprawdz "--alfabet --dane --help --jezyk --klucz -a -d -h -j -k " szyfruj -
sprawdz "--alfabet --dane --help --jezyk --metoda --tabela --wiersze --wszystkie -a -d -h -j -l -m -t -w " kryptoanaliza -
sprawdz "ngramy punkty " kryptoanaliza -m ""
sprawdz "abc abc_crlf angielski " szyfruj -j a
sprawdz "abc abc_crlf angielski " -d dane odszyfruj --jezyk a
# The codes and names of the languages of the files found.
sprawdz "English " szyfruj -j E
sprawdz "en " -d dane kryptoanaliza -j e
sprawdz " " szyfruj -k ""
sprawdz " " kryptoanaliza --alfabet ""
exit $bledy
