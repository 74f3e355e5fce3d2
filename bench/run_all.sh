#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every benchmark of bench/ on one generated GML file and report, each figure beside its peer
# measured in the same run (xmllint --stream --noout, grep -F -c, wc -l, a plain fsync'ed write).
#
#   bench/run_all.sh [DATA_DIR] [SIZE] [ENTRIES]
#
# Defaults: /tmp/gk-bench, 1G of GML, 1000000 report entries. Needs a built tree in build/
# (cmake --preset default && cmake --build build) and xmllint. Prints each benchmark's own lines,
# then a summary table (Markdown). Generated data stays in DATA_DIR: delete it when done.
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-/tmp/gk-bench}
size=${2:-1G}
entries=${3:-1000000}
b=build
for tool in tools/gen_testdata tools/engine_run bench/bench_listing bench/bench_lookup_search bench/bench_report \
  bench/bench_check_marks; do
  [ -x "$b/$tool" ] || { echo "build first: $b/$tool is missing" >&2; exit 1; }
done
command -v xmllint >/dev/null || { echo "xmllint is missing (libxml2-utils)" >&2; exit 1; }
mkdir -p "$data"
data=$(cd "$data" && pwd)
base=$data/bench-$size
out=$data/run_all
mkdir -p "$out"

# The GML file and its report; the listing benchmark finds the file under the same name.
if [ ! -f "$base.gml" ] || [ ! -f "$base.csv" ]; then
  "$b/tools/gen_testdata" --out "$base" --size "$size" --entries "$entries" --seed 1
fi
rm -f "$base".{txt,dat,xml,spr,not}

section() { echo; echo "== $1"; }

section "listing pass against xmllint --stream --noout (bench/listing.sh)"
bash bench/listing.sh "$data" "$size" 3 | tee "$out/listing.txt"

section "fresh and reused analysis of the whole pair (engine_run analyse, reuse)"
rm -f "$base".{txt,dat,xml,spr,not}
"$b/tools/engine_run" analyse "$base.csv" 2>&1 | tee "$out/analyse.txt"
"$b/tools/engine_run" reuse "$base.csv" 2>&1 | tee "$out/reuse.txt"

section "phrase search and look-up against grep -F -c (bench_lookup_search)"
"$b/bench/bench_lookup_search" --report "$base.csv" 2>&1 | tee "$out/lookup_search.txt"

section "report reader against wc -l (bench_report)"
"$b/bench/bench_report" --dir "$data/report" --entries "$entries" 2>&1 | tee "$out/report.txt"

section "check marks against a plain fsync'ed write (bench_check_marks)"
"$b/bench/bench_check_marks" --dir "$data/marks" --rows "$entries" 2>&1 | tee "$out/check_marks.txt"
echo

if [ -x "$b/bench/bench_window_fill" ]; then
  section "the window through a fresh and a reused analysis (bench_window_fill)"
  rm -f "$base".{txt,dat,xml,spr,not}
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b/bench/bench_window_fill" "$base.csv" 2>&1 |
    grep -v XDG_RUNTIME_DIR | tee "$out/window_fill.txt"
fi

# Figures picked from the lines above: value FILE REGEX (the first number after the match).
value() { sed -n "s/^$2[^0-9]*\([0-9][0-9.]*\).*/\1/p" "$out/$1" | head -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.2f", a / b }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4" "$5"; }

listing=$(value listing.txt 'listing pass:')
xmllint=$(value listing.txt 'xmllint --stream:')
grep_s=$(value lookup_search.txt 'peer grep -F -c:')
search=$(value lookup_search.txt 'search:')
wc_s=$(value report.txt 'peer wc -l:')
parse=$(value report.txt 'parse:')
cache_write=$(value report.txt 'cache write:')
cache_load=$(value report.txt 'cache load:')
fill=$(value report.txt 'grid fill:')
reuse_report=$(value report.txt 'reuse LoadErrorReport:')
marks=$(value check_marks.txt 'all ticked, click:')
marks_peer=$(value check_marks.txt 'peer write')

section "summary ($(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), GML $(stat -c %s "$base.gml") bytes, $entries entries)"
row "figure" "seconds" "peer" "peer seconds" "ratio (figure / peer)"
row "---" "---" "---" "---" "---"
row "listing pass, $size GML" "$listing" "xmllint --stream --noout" "$xmllint" "$(ratio "$listing" "$xmllint")"
row "range table from the listing" "$(value analyse.txt 'range_table:')" "grep -F -c on the listing" "$grep_s" \
  "$(ratio "$(value analyse.txt 'range_table:')" "$grep_s")"
row "phrase search in the listing" "$search" "grep -F -c" "$grep_s" "$(ratio "$search" "$grep_s")"
row "report parse, $entries entries" "$parse" "wc -l" "$wc_s" "$(ratio "$parse" "$wc_s")"
row "report cache write" "$cache_write" "wc -l" "$wc_s" "$(ratio "$cache_write" "$wc_s")"
row "report cache load" "$cache_load" "wc -l" "$wc_s" "$(ratio "$cache_load" "$wc_s")"
row "report grid fill" "$fill" "wc -l" "$wc_s" "$(ratio "$fill" "$wc_s")"
row "reuse: LoadErrorReport (cache load + fill)" "$reuse_report" "wc -l" "$wc_s" "$(ratio "$reuse_report" "$wc_s")"
row "reuse: range table load (.xml)" "$(value reuse.txt 'range_table_load:')" "wc -l" "$wc_s" \
  "$(ratio "$(value reuse.txt 'range_table_load:')" "$wc_s")"
row "check marks, every row ticked, one click" "$marks" "write + fsync of the same bytes" "$marks_peer" \
  "$(ratio "$marks" "$marks_peer")"
echo
echo "Without a peer:"
echo "- look-up by line of the last range: $(value lookup_search.txt 'look-up by line') ms (fastest)"
echo "- look-up by id of the last range: $(value lookup_search.txt 'look-up by id') ms (fastest)"
echo "- listing pass peak memory: $(sed -n 's/.*listing pass:.*peak \([0-9]*\) KiB.*/\1/p' "$out/listing.txt" | paste -sd/) KiB ($size / a tenth)"
echo "- xmllint peak memory: $(sed -n 's/.*xmllint --stream:.*peak \([0-9]*\) KiB.*/\1/p' "$out/listing.txt" | paste -sd/) KiB ($size / a tenth)"
echo "- fresh analysis, whole: $(sed -n 's/^\([a-z_]*\): \([0-9.]*\) s$/\1 \2 s/p' "$out/analyse.txt" | paste -sd, | sed 's/,/, /g')"
echo "- fresh analysis peak memory: $(value analyse.txt 'peak memory:') KiB; reused: $(value reuse.txt 'peak memory:') KiB"
if [ -f "$out/window_fill.txt" ]; then
  echo "- window, fresh analysis: $(value window_fill.txt 'fresh_analysis_ms:') ms, longest gap $(value window_fill.txt 'fresh_analysis_longest_gap_ms:') ms"
  echo "- window, reused analysis: $(value window_fill.txt 'reused_analysis_ms:') ms, longest gap $(value window_fill.txt 'reused_analysis_longest_gap_ms:') ms"
  echo "- window, scrolling Br_CSV: longest $(value window_fill.txt 'scroll_longest_ms:') ms per step"
fi
echo
echo "(delete $data when done)"
