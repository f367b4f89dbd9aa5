#!/usr/bin/env bash
# Installs the Debian packages that make targets need and the machine lacks.
# Usage: tools/zaleznosci.sh [-n] [--korzen KATALOG] CEL...
# CEL is a make target (run, test, bench, fuzz, strona, test-strony, deb,
# windows), each needing what run needs too, or ci: all of them and what
# .ci/run needs besides. A package counts as there when a command it brings
# is on PATH or a file it installs exists, so that a machine that has
# everything is told nothing and apt is not called; the missing ones are
# installed with apt-get, through sudo when not root. Where apt cannot be
# used, it names them and exits with 1.
# -n prints the missing packages, one a line, and installs nothing;
# --korzen looks for the files under KATALOG instead of / (for the test).
set -euo pipefail

# A package, the targets that need it, and what shows it is there: commands,
# or absolute paths (globs allowed); any one of them will do.
pakiety=(
  "g++                         run          g++"
  "cmake                       run          cmake"
  "make                        run          make"
  "libcli11-dev                run          /usr/include/CLI/CLI.hpp"
  "libedit-dev                 run          /usr/include/editline/readline.h"
  # msgfmt builds the message catalogues; xgettext, msgcmp and msgattrib
  # check them in the tests.
  "gettext                     run          msgfmt"
  "libgtest-dev                test         /usr/include/gtest/gtest.h"
  "python3                     test,bench,windows python3"
  "mandoc                      test         mandoc"
  "bash-completion             test         /usr/share/bash-completion/bash_completion"
  # The benchmarks' English and Polish texts are the fortune cookies, their
  # memory is measured by /usr/bin/time.
  "libbenchmark-dev            bench        /usr/include/benchmark/benchmark.h"
  "time                        bench        /usr/bin/time"
  "fortunes                    bench        /usr/share/games/fortunes/fortunes"
  "fortunes-pl                 bench        /usr/share/games/fortunes/pl"
  "clang                       fuzz         clang++"
  "libclang-rt-dev             fuzz         /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a"
  # The page: Debian's emscripten, whose optimizer wants node-acorn, and
  # Chromium with npm for its test's puppeteer-core.
  "emscripten                  strona       emcmake"
  "node-acorn                  strona       /usr/share/nodejs/acorn/package.json"
  "chromium                    test-strony  chromium"
  "npm                         test-strony  npm"
  "lintian                     deb          lintian"
  "dpkg-dev                    deb          dpkg-shlibdeps"
  "file                        deb          file"
  "g++-mingw-w64-x86-64-posix  windows      x86_64-w64-mingw32-g++-posix"
  "wine64                      windows      /usr/lib/wine/wine64 wine64"
  # CI uses the installed package's manual page, and generates the locales
  # that the terminal test types in.
  "man-db                      ci           man"
  "locales                     ci           /usr/share/i18n/locales/pl_PL"
)
cele="run test bench fuzz strona test-strony deb windows ci"

uzycie() {
  echo "usage: tools/zaleznosci.sh [-n] [--korzen DIR] TARGET... (targets: $cele)" >&2
  exit 2
}

sucho=false
korzen=""
wybrane=()
while [ $# -gt 0 ]; do
  case $1 in
    -n) sucho=true ;;
    --korzen) [ $# -ge 2 ] || uzycie; korzen=$2; shift ;;
    -*) uzycie ;;
    *) [[ " $cele " == *" $1 "* ]] || uzycie; wybrane+=("$1") ;;
  esac
  shift
done
[ ${#wybrane[@]} -gt 0 ] || uzycie

# Whether a target asked for needs a package of these targets: run's are
# everyone's, ci needs them all.
potrzebny() {
  local cel
  for cel in "${wybrane[@]}"; do
    [[ $cel == ci || ",$1," == *,run,* || ",$1," == *",$cel,"* ]] && return 0
  done
  return 1
}

jest() {
  local znak
  for znak in "$@"; do
    if [[ $znak == /* ]]; then
      compgen -G "$korzen$znak" >/dev/null && return 0
    else
      command -v "$znak" >/dev/null && return 0
    fi
  done
  return 1
}

brak=()
for wpis in "${pakiety[@]}"; do
  # Read as words, not expanded: the patterns are of KATALOG's files.
  read -r -a pola <<<"$wpis"
  potrzebny "${pola[1]}" && ! jest "${pola[@]:2}" && brak+=("${pola[0]}")
done
[ ${#brak[@]} -gt 0 ] || exit 0
if $sucho; then
  printf '%s\n' "${brak[@]}"
  exit 0
fi

recznie() {
  echo "tools/zaleznosci.sh: $1; install these Debian packages by hand: ${brak[*]}" \
    "(make's ZALEZNOSCI=true skips this check)" >&2
  exit 1
}
command -v apt-get >/dev/null || recznie "apt-get is not here"
if [ "$(id -u)" = 0 ]; then
  apt() { DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
elif command -v sudo >/dev/null; then
  apt() { sudo DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
else
  recznie "not root, and there is no sudo"
fi
echo "tools/zaleznosci.sh: installing ${brak[*]}" >&2
# apt waits for another apt to finish rather than fail at once; its output
# goes to standard error, as the build's does.
blokada=(-o DPkg::Lock::Timeout=900)
apt update -q "${blokada[@]}" >&2 || recznie "apt-get update failed"
apt install -y -q "${blokada[@]}" --no-install-recommends "${brak[@]}" >&2 ||
  recznie "apt-get install failed"
