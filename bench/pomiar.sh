# Sourced by the benchmark scripts: pomiar INPUT COMMAND... runs the command
# $proby times with INPUT on standard input, its output to $tmp/wyjscie and
# its errors to $tmp/bledy, and prints the best wall time in seconds and the
# peak resident set in KiB.
pomiar() {
  local wejscie=$1; shift
  local najlepszy="" pamiec=0 t m
  for _ in $(seq "$proby"); do
    local start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$tmp/czas" "$@" < "$wejscie" > "$tmp/wyjscie" 2> "$tmp/bledy"
    t=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN{printf "%.4f", (b-a)/1e9}')
    read -r m < "$tmp/czas"
    if [ -z "$najlepszy" ] || awk "BEGIN{exit !($t < $najlepszy)}"; then najlepszy=$t; fi
    [ "$m" -gt "$pamiec" ] && pamiec=$m
  done
  echo "$najlepszy $pamiec"
}
