#!/usr/bin/env bash
# What tools/zaleznosci.sh decides, on a machine made up for each case: a
# root folder with the files that show packages, a PATH of stand-in commands
# alone, and stand-ins of id, sudo and apt-get that write down how they were
# called, so that no real apt is ever asked.
# Usage: zaleznosci_test.sh
set -uo pipefail
skrypt=$(cd "$(dirname "$0")/.." && pwd)/tools/zaleznosci.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
m=$tmp/maszyna
unset DEBIAN_FRONTEND
bledy=0

# The machine anew, with what each argument names: a command (a word) or a
# file (an absolute path).
maszyna() {
  rm -rf "$m"
  mkdir -p "$m/bin"
  : >"$m/wywolania"
  ma "$@"
}
ma() {
  local z
  for z; do
    if [[ $z == /* ]]; then
      mkdir -p "$(dirname "$m$z")"
      : >"$m$z"
    else
      printf '#!/bin/bash\n' >"$m/bin/$z"
      chmod +x "$m/bin/$z"
    fi
  done
}
nie_ma() { rm -f "$m/bin/$1"; }
# id -u says UID; apt-get writes its call and some output, and fails with
# STATUS when it installs; sudo writes itself down and runs the rest.
uid() { printf '#!/bin/bash\necho %s\n' "$1" >"$m/bin/id"; chmod +x "$m/bin/id"; }
apt_get() {
  cat >"$m/bin/apt-get" <<EOF
#!/bin/bash
echo "\${DEBIAN_FRONTEND:-} apt-get \$*" >>"$m/wywolania"
echo "Reading package lists..."
[ "\$1" != install ] || exit $1
EOF
  chmod +x "$m/bin/apt-get"
}
sudo_() {
  printf '#!/bin/bash\necho sudo >>"%s"\nexec /usr/bin/env "$@"\n' "$m/wywolania" >"$m/bin/sudo"
  chmod +x "$m/bin/sudo"
}

# sprawdz WHAT STATUS STDOUT CALLS STDERR -- ARGUMENTS: the run's status,
# its standard output and the stand-ins' calls (lines joined by |), and a
# part of its standard error (an empty one: nothing there).
sprawdz() {
  local co=$1 status=$2 wyjscie=$3 wywolania=$4 bledy_czesc=$5
  shift 6
  PATH=$m/bin /bin/bash "$skrypt" --korzen "$m" "$@" >"$tmp/out" 2>"$tmp/err"
  local s=$?
  local w c
  w=$(paste -sd'|' "$tmp/out")
  c=$(paste -sd'|' "$m/wywolania")
  local bledy_dobre=true
  if [ -n "$bledy_czesc" ]; then
    grep -qF -- "$bledy_czesc" "$tmp/err" || bledy_dobre=false
  elif [ -s "$tmp/err" ]; then
    bledy_dobre=false
  fi
  if [ "$s" != "$status" ] || [ "$w" != "$wyjscie" ] || [ "$c" != "$wywolania" ] || ! $bledy_dobre; then
    echo "FAIL: $co ($*): status $s, stdout '$w', calls '$c', stderr:"
    cat "$tmp/err"
    bledy=1
  fi
}

run=(g++ cmake make msgfmt /usr/include/CLI/CLI.hpp /usr/include/editline/readline.h)
test=(/usr/include/gtest/gtest.h python3 mandoc /usr/share/bash-completion/bash_completion)
apt_wywolania="noninteractive apt-get update -q -o DPkg::Lock::Timeout=900|noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=900 --no-install-recommends g++ libedit-dev"

maszyna "${run[@]}" "${test[@]}"
uid 1000; apt_get 0; sudo_
sprawdz "nothing missing: silent, no apt" 0 "" "" "" -- test
sprawdz "nothing missing, -n" 0 "" "" "" -- -n run test

# What each target needs, in the table's order, each package once.
maszyna "${run[@]}"
nie_ma g++; rm "$m/usr/include/editline/readline.h"
uid 1000; apt_get 0; sudo_
sprawdz "run's own" 0 "g++|libedit-dev" "" "" -- -n run
sprawdz "test needs run's too" 0 "g++|libedit-dev|libgtest-dev|python3|mandoc|bash-completion" "" "" -- -n test
sprawdz "bench needs no GoogleTest" 0 \
  "g++|libedit-dev|python3|libbenchmark-dev|time|fortunes|fortunes-pl" "" "" -- -n bench
sprawdz "two targets, python3 once" 0 \
  "g++|libedit-dev|libgtest-dev|python3|mandoc|bash-completion|libbenchmark-dev|time|fortunes|fortunes-pl" "" "" -- -n test bench
ma /usr/include/editline/readline.h g++
ma /usr/lib/llvm-16/lib/clang/16/lib/linux/libclang_rt.fuzzer-x86_64.a
sprawdz "a file found by its pattern" 0 "clang" "" "" -- -n fuzz
sprawdz "either sign will do" 0 "python3|g++-mingw-w64-x86-64-posix|wine64" "" "" -- -n windows
ma wine64
sprawdz "wine64 as a command" 0 "python3|g++-mingw-w64-x86-64-posix" "" "" -- -n windows
ma "${test[@]}" clang++
sprawdz "ci: every target's and its own" 0 \
  "libbenchmark-dev|time|fortunes|fortunes-pl|emscripten|node-acorn|chromium|npm|lintian|dpkg-dev|file|g++-mingw-w64-x86-64-posix|man-db|locales" \
  "" "" -- -n ci

# Installing: apt-get itself as root, through sudo otherwise, its output
# on standard error; and where it cannot be used, the packages named.
maszyna "${run[@]}"
nie_ma g++; rm "$m/usr/include/editline/readline.h"
uid 0; apt_get 0
sprawdz "root runs apt-get" 0 "" "$apt_wywolania" "Reading package lists" -- run
uid 1000; sudo_; : >"$m/wywolania"
sprawdz "others through sudo" 0 "" "sudo|${apt_wywolania/|/|sudo|}" "installing g++ libedit-dev" -- run
nie_ma sudo; : >"$m/wywolania"
sprawdz "no sudo" 1 "" "" "install these Debian packages by hand: g++ libedit-dev" -- run
uid 0; apt_get 100; : >"$m/wywolania"
sprawdz "apt-get fails" 1 "" "${apt_wywolania}" "apt-get install failed; install these Debian packages by hand: g++ libedit-dev" -- run
nie_ma apt-get; : >"$m/wywolania"
sprawdz "no apt-get" 1 "" "" "apt-get is not here; install these Debian packages by hand: g++ libedit-dev" -- test

for zle in "" "jezyki" "-x run" "--korzen"; do
  # shellcheck disable=SC2086  # the arguments are words
  sprawdz "usage: '$zle'" 2 "" "" "usage: " -- $zle
done
exit $bledy
