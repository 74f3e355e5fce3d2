#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The table benchmark: the range pass against `wc -l` on the listing of a generated GML file, the
# save of its range table, and the loads of a million-record table in both file layouts.
#
#   bench/tables.sh [DATA_DIR] [SIZE] [RUNS] [RECORDS]
#
# Generates SIZE (default 1G) of GML in DATA_DIR (default /tmp/gk-bench-tables) and its listing,
# then runs, RUNS times each and interleaved (default 3), `wc -l` on the listing and the range
# pass, and prints the best time of each, their ratio and the peak memory. Then it makes tables
# of RECORDS (default 1000000) report rows and object ranges, saves each in both layouts and
# loads every file RUNS times: best time, bytes per record and peak memory of each load.
# Needs a built tree in build/ (cmake --preset default && cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-/tmp/gk-bench-tables}
size=${2:-1G}
runs=${3:-3}
records=${4:-1000000}
gen=build/tools/gen_testdata
bench=build/bench/bench_tables
for tool in "$gen" "$bench"; do
  [ -x "$tool" ] || { echo "build first: $tool is missing" >&2; exit 1; }
done
mkdir -p "$data"
base=$data/tables

value() { sed -n "s/^$1: \([0-9.]*\).*$/\1/p"; }
best() { sort -n | head -1; }

if [ ! -f "$base.gml" ]; then
  "$gen" --out "$base" --size "$size" --entries 1000 --seed 1 >/dev/null
fi
if [ ! -f "$base.txt" ]; then
  "$bench" listing "$base" >/dev/null
fi
cat "$base.txt" >/dev/null # both start from a warm page cache

: >"$data/wc.txt"
: >"$data/ranges.txt"
for _ in $(seq "$runs"); do
  /usr/bin/time -f '%e %U %S %M' wc -l "$base.txt" 2>&1 >/dev/null | tail -1 >>"$data/wc.txt"
  out=$(/usr/bin/time -f 'time %e %U %S %M' "$bench" ranges "$base" --no-save 2>&1)
  pass=$(value "range pass" <<<"$out")
  read -r _ _ user sys peak < <(grep '^time ' <<<"$out")
  echo "$pass $user $sys $peak" >>"$data/ranges.txt"
done
out=$("$bench" ranges "$base")
members=$(value "ranges records" <<<"$out")
per_record=$(value "ranges bytes per record" <<<"$out")
save=$(value "xml save" <<<"$out")
wc_best=$(cut -d' ' -f1 "$data/wc.txt" | best)
wc_cpu=$(awk '{print $2 + $3}' "$data/wc.txt" | best)
wc_peak=$(cut -d' ' -f4 "$data/wc.txt" | sort -n | tail -1)
rp_best=$(cut -d' ' -f1 "$data/ranges.txt" | best)
rp_cpu=$(awk '{print $2 + $3}' "$data/ranges.txt" | best)
rp_peak=$(cut -d' ' -f4 "$data/ranges.txt" | sort -n | tail -1)
awk -v g="$(stat -c %s "$base.gml")" -v l="$(stat -c %s "$base.txt")" -v w="$wc_best" -v wc="$wc_cpu" \
    -v wm="$wc_peak" -v r="$rp_best" -v rc="$rp_cpu" -v rm="$rp_peak" -v m="$members" -v pr="$per_record" \
    -v s="$save" 'BEGIN {
  printf "GML file %.1f MB, listing %.1f MB, %d members\n", g / 1e6, l / 1e6, m
  printf "wc -l:        %.3f s  %.0f MB/s  cpu %.2f s  peak %d KiB\n", w, l / 1e6 / w, wc, wm
  printf "range pass:   %.3f s  %.0f MB/s  cpu %.2f s  peak %d KiB  (%.1f bytes per range)\n", r, l / 1e6 / r, rc, rm, pr
  printf "ratio (range pass / wc -l): %.2f wall, %.2f cpu\n", r / w, rc / wc
  printf "xml save of the ranges: %.3f s\n", s
}'

echo "== tables of $records records"
"$bench" make "$data" "$records" | grep -E '^(build|save|rows bytes|ranges bytes)'
for file in rows.dat rows.xml ranges.dat ranges.xml; do
  : >"$data/load.txt"
  for _ in $(seq "$runs"); do
    out=$("$bench" load "$data/$file")
    echo "$(value load <<<"$out") $(value "peak memory" <<<"$out") $(value "loaded bytes per record" <<<"$out")" \
      >>"$data/load.txt"
  done
  sort -n "$data/load.txt" | head -1 | awk -v f="$file" -v b="$(stat -c %s "$data/$file")" '{
    printf "load %-11s %6.1f MB  %.3f s  peak %d KiB  %.1f bytes per record\n", f, b / 1e6, $1, $2, $3 }'
done
echo "(delete $data when done)"
