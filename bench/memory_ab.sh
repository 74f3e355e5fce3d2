#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The memory set-ups side by side: one engine_run binary run with and without the C library's
# heap on transparent huge pages (GLIBC_TUNABLES=glibc.malloc.hugetlb=1) and with and without
# huge pages advised for the tables' large column buffers (engine_run's --no-huge-page-columns
# turns that off), on a fresh analysis, the reuse path and a phrase search with many hits.
#
#   bench/memory_ab.sh REPORT.csv [ROUNDS] [PHRASE]
#
# REPORT.csv and its .gml come from gen_testdata; ROUNDS defaults to 3, PHRASE to "linia" (a hit
# on every line of the listing). Each round runs the four set-ups in an order turned by one from
# round to round, so that a change in the machine's load falls on all of them alike. Prints every
# run, then per set-up and figure the median and the range (min–max) as a Markdown table.
# Seconds are the stages' own wall times that engine_run prints; memory is its peak in MB
# (10^6 bytes). Needs a built tree in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
report=${1:?usage: bench/memory_ab.sh REPORT.csv [ROUNDS] [PHRASE]}
rounds=${2:-3}
phrase=${3:-linia}
run=build/tools/engine_run
[ -x "$run" ] || { echo "build first: $run is missing" >&2; exit 1; }
base=${report%.csv}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A copy, so that every run of this benchmark uses one binary even while the tree is rebuilt.
cp "$run" "$out/engine_run"
run=$out/engine_run

setups=("heap default, columns huge" "heap huge, columns huge" "heap default, columns small"
  "heap huge, columns small")
# The environment and engine_run's options of each set-up, in the order of the names above.
setup_env() {
  case $1 in
  1 | 3) echo "GLIBC_TUNABLES=glibc.malloc.hugetlb=1" ;;
  esac
}
setup_options() {
  case $1 in
  2 | 3) echo "--no-huge-page-columns" ;;
  esac
}

# Sum of the stage seconds in engine_run's standard error (file $1).
stage_sum() { sed -n 's/^[a-z_]*: \([0-9.]*\) s$/\1/p' "$1" | awk '{ s += $1 } END { printf "%.3f", s }'; }
stage() { sed -n "s/^$2: \([0-9.]*\) s$/\1/p" "$1"; }
peak_mb() { sed -n 's/^peak memory: \([0-9]*\) KiB$/\1/p' "$1" | awk '{ printf "%.1f", $1 * 1024 / 1e6 }'; }

# Records "setup figure value" lines in $out/all.
record() { echo "$1|$2|$3" >>"$out/all"; }

rm -f "$base".{txt,dat,xml,spr,not}
"$run" analyse "$report" >/dev/null 2>&1 # warm the page cache, make the files

for round in $(seq "$rounds"); do
  for k in 0 1 2 3; do
    s=$(((k + round - 1) % 4))
    read -r -a vars <<<"$(setup_env "$s")"
    read -r -a opts <<<"$(setup_options "$s")"
    e=$out/err
    env "${vars[@]}" "$run" "${opts[@]}" analyse "$report" >/dev/null 2>"$e"
    record "$s" "fresh analysis, s" "$(stage_sum "$e")"
    record "$s" "fresh: report parse and cache, s" "$(stage "$e" report_parse_and_cache)"
    record "$s" "fresh: report load and fill, s" "$(stage "$e" report_load_and_fill)"
    record "$s" "fresh peak, MB" "$(peak_mb "$e")"
    env "${vars[@]}" "$run" "${opts[@]}" reuse "$report" >/dev/null 2>"$e"
    record "$s" "reuse, s" "$(stage_sum "$e")"
    record "$s" "reuse peak, MB" "$(peak_mb "$e")"
    env "${vars[@]}" "$run" "${opts[@]}" search "$report" "$phrase" 2>"$e" | wc -l >"$out/hits"
    record "$s" "search \"$phrase\" ($(($(cat "$out/hits") - 1)) hits), s" "$(stage "$e" search)"
    record "$s" "search peak, MB" "$(peak_mb "$e")"
    echo "round $round, ${setups[$s]}: $(grep "^$s|" "$out/all" | tail -8 | cut -d'|' -f2- | paste -sd';' |
      sed 's/;/; /g')"
  done
done

# Median and range of each figure per set-up.
figures=$(cut -d'|' -f2 "$out/all" | awk '!seen[$0]++')
echo
echo "$rounds rounds, $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg), nproc $(nproc)"
printf '| figure |'
for s in 0 1 2 3; do printf ' %s |' "${setups[$s]}"; done
echo
echo '| --- | --- | --- | --- | --- |'
while IFS= read -r f; do
  printf '| %s |' "$f"
  for s in 0 1 2 3; do
    grep -F "$s|$f|" "$out/all" | cut -d'|' -f3 | sort -n |
      awk -v mb="$([[ $f == *MB ]] && echo 1 || echo 0)" '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        if (mb) printf " %.0f (%.0f–%.0f) |", m, v[1], v[NR]; else printf " %.2f (%.2f–%.2f) |", m, v[1], v[NR] }'
  done
  echo
done <<<"$figures"
rm -f "$base".{txt,dat,xml,spr,not}
