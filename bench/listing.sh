#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The listing pass against libxml2's streaming reader merely parsing the same file.
#
#   bench/listing.sh [DATA_DIR] [SIZE] [RUNS]
#
# Generates SIZE (default 1G) of GML in DATA_DIR (default /tmp/gk-bench), then runs, RUNS
# times each and interleaved (default 3), the listing pass (bench_listing, which writes the
# annotated listing and nothing else) and `xmllint --stream --noout`, and prints the median time
# of each with its range (min–max), the throughput at the median, the ratio of the medians and
# the peak memory of both. Megabytes are 10^6 bytes. A second, ten times smaller
# file shows that the listing pass's peak memory does not grow with the file. Needs a built
# tree in build/ (cmake --preset default && cmake --build build).
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-/tmp/gk-bench}
size=${2:-1G}
runs=${3:-3}
gen=build/tools/gen_testdata
run=build/bench/bench_listing
for tool in "$gen" "$run"; do
  [ -x "$tool" ] || { echo "build first: $tool is missing" >&2; exit 1; }
done
command -v xmllint >/dev/null || { echo "xmllint is missing (libxml2-utils)" >&2; exit 1; }
mkdir -p "$data"

# One run of the listing pass: prints "seconds peak_kib". As in a fresh analysis, the listing
# of the previous run is deleted first (untimed: the analysis deletes it in a step of its own;
# truncating a listing of gigabytes whose pages are still being written out takes a second).
listing_run() {
  rm -f "$1.txt"
  local err
  err=$("$run" "$1" 2>&1 >/dev/null)
  local secs kib
  secs=$(sed -n 's/^listing: \([0-9.]*\) s$/\1/p' <<<"$err")
  kib=$(sed -n 's/^peak memory: \([0-9]*\) KiB$/\1/p' <<<"$err")
  echo "$secs $kib"
}

# One run of xmllint: prints "seconds peak_kib".
xmllint_run() {
  /usr/bin/time -f '%e %M' xmllint --stream --noout "$1.gml" 2>&1 | tail -1
}

# "median min max" of the numbers on standard input.
stats() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'
}

measure() {
  local base=$1 bytes l x
  bytes=$(stat -c %s "$base.gml")
  : >"$data/l.txt"
  : >"$data/x.txt"
  cat "$base.gml" >/dev/null # both start from a warm page cache
  for _ in $(seq "$runs"); do
    listing_run "$base" >>"$data/l.txt"
    xmllint_run "$base" >>"$data/x.txt"
  done
  l=$(cut -d' ' -f1 "$data/l.txt" | stats)
  x=$(cut -d' ' -f1 "$data/x.txt" | stats)
  local lmem xmem listing_bytes
  lmem=$(cut -d' ' -f2 "$data/l.txt" | sort -n | tail -1)
  xmem=$(cut -d' ' -f2 "$data/x.txt" | sort -n | tail -1)
  listing_bytes=$(stat -c %s "$base.txt")
  awk -v b="$bytes" -v lb="$listing_bytes" -v l="$l" -v x="$x" -v lm="$lmem" -v xm="$xmem" -v n="$runs" 'BEGIN {
    split(l, L, " "); split(x, X, " ")
    printf "GML file:            %.1f MB, listing %.1f MB, %d runs each (median, min–max)\n", b / 1e6, lb / 1e6, n
    printf "listing pass:        %.3f s (%.3f–%.3f)  %.1f MB/s  peak %d KiB\n", L[1], L[2], L[3], b / 1e6 / L[1], lm
    printf "xmllint --stream:    %.3f s (%.3f–%.3f)  %.1f MB/s  peak %d KiB\n", X[1], X[2], X[3], b / 1e6 / X[1], xm
    printf "ratio (listing time / xmllint time): %.2f\n", L[1] / X[1]
  }'
}

big=$data/bench-$size
small=$data/bench-$size-tenth
if [ ! -f "$big.gml" ]; then
  "$gen" --out "$big" --size "$size" --entries 1000 --seed 1
fi
echo "== $size"
measure "$big"
if [ ! -f "$small.gml" ]; then
  big_bytes=$(stat -c %s "$big.gml")
  "$gen" --out "$small" --size $((big_bytes / 10)) --entries 1000 --seed 1
fi
echo "== a tenth of it"
measure "$small"
echo "(delete $data when done)"
