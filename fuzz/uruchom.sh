#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, first
# with a fixed seed, then with a random one. A finding stops the run; the input
# that caused it is kept in BUILD/artefakty/ and replays with
#   BUILD/fuzz/fuzz_TARGET BUILD/artefakty/TARGET-crash-...
# Usage: fuzz/uruchom.sh [seconds per run, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
korzen=$PWD
czas=${1:-30}
build=$korzen/${BUILD:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCEZAR_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING
cmake --build "$build" -j "$(nproc)"

mkdir -p "$build/artefakty"
for cel in wczytywanie zwarty tablice dialog; do
  # New inputs go to a corpus in the build folder; the committed seeds stay.
  korpus=$build/korpus/$cel
  mkdir -p "$korpus"
  slownik=()
  [ -f "fuzz/$cel.dict" ] && slownik=("-dict=$korzen/fuzz/$cel.dict")
  for ziarno in 1 0; do
    echo "== fuzz_$cel, seed $ziarno ($( [ $ziarno = 0 ] && echo random || echo fixed )), ${czas}s"
    if ! "$build/fuzz/fuzz_$cel" -seed=$ziarno -max_total_time="$czas" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "${slownik[@]}" \
        -artifact_prefix="$build/artefakty/$cel-" "$korpus" "$korzen/fuzz/corpus/$cel" \
        > "$build/fuzz_$cel.log" 2>&1; then
      tail -n 60 "$build/fuzz_$cel.log"
      artefakty=("$build"/artefakty/$cel-*)
      echo "fuzz_$cel found a fault; replay with: $build/fuzz/fuzz_$cel ${artefakty[0]}"
      exit 1
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$build/fuzz_$cel.log" || true
  done
done
echo "fuzzing: no findings"
