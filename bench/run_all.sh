#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every benchmark of bench/ on one generated GML file and report, each figure beside its peer
# measured in the same run (xmllint --stream --noout, grep -F -c, wc -l, a plain fsync'ed write).
#
#   bench/run_all.sh [DATA_DIR] [SIZE] [ENTRIES]
#
# Defaults: /tmp/gk-bench, 1G of GML, 1000000 report entries; ROUNDS (default 3) rounds of each
# figure and its peer in turn (the window's analyses and search in the same rounds as engine_run's),
# every figure given as its median and range (min–max). For two cores run it under
# `taskset -c 0,1` (every child inherits the mask; the summary names nproc). Needs a built tree in build/
# (cmake --preset default && cmake --build build) and xmllint. Prints each benchmark's own lines,
# then a summary table (Markdown). Generated data stays in DATA_DIR: delete it when done.
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-/tmp/gk-bench}
size=${2:-1G}
entries=${3:-1000000}
rounds=${ROUNDS:-3}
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
bash bench/listing.sh "$data" "$size" "$rounds" | tee "$out/listing.txt"

section "fresh and reused analysis against xmllint --stream --noout ($rounds rounds in turn)"
# "median min max" of the numbers on standard input.
stats() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'
}
stage_sum() { sed -n 's/^[a-z_]*: \([0-9.]*\) s$/\1/p' "$1" | awk '{ s += $1 } END { printf "%.3f\n", s }'; }
# The first number after REGEX in FILE.
first_value() { sed -n "s/^$2[^0-9]*\([0-9][0-9.]*\).*/\1/p" "$1" | head -1; }
ms_to_s() { awk -v ms="$1" 'BEGIN { if (ms != "") printf "%.3f\n", ms / 1000 }'; }
window=$b/bench/bench_window_fill
[ -x "$window" ] || window=
for f in xmllint_s fresh_s reuse_s fresh_kib reuse_kib report_s window_fresh_s window_reuse_s window_search_s \
  window_above_mb; do
  : >"$out/$f"
done
for r in $(seq "$rounds"); do
  /usr/bin/time -f '%e' -o "$out/time" xmllint --stream --noout "$base.gml"
  cat "$out/time" >>"$out/xmllint_s"
  rm -f "$base".{txt,dat,xml,spr,not}
  "$b/tools/engine_run" analyse "$base.csv" >/dev/null 2>"$out/analyse.txt"
  # A reuse opens an analysis made earlier: the fresh analysis's gigabytes of listing are written
  # out first, so that the reuse is not timed against their write-back.
  sync
  "$b/tools/engine_run" reuse "$base.csv" >/dev/null 2>"$out/reuse.txt"
  stage_sum "$out/analyse.txt" >>"$out/fresh_s"
  stage_sum "$out/reuse.txt" >>"$out/reuse_s"
  sed -n 's/^peak memory: \([0-9]*\) KiB$/\1/p' "$out/analyse.txt" >>"$out/fresh_kib"
  sed -n 's/^peak memory: \([0-9]*\) KiB$/\1/p' "$out/reuse.txt" >>"$out/reuse_kib"
  # The report stage: parse and cache, then load and fill.
  awk -v a="$(first_value "$out/analyse.txt" 'report_parse_and_cache:')" \
    -v b="$(first_value "$out/analyse.txt" 'report_load_and_fill:')" 'BEGIN { printf "%.3f\n", a + b }' >>"$out/report_s"
  line="round $r: xmllint $(cat "$out/time") s, fresh analysis $(tail -1 "$out/fresh_s") s, reuse $(tail -1 "$out/reuse_s") s"
  if [ -n "$window" ]; then
    # The same fresh and reused analysis through the window, then its search of "linia", in the
    # same round so that the window's figures and engine_run's see the same machine.
    rm -f "$base".{txt,dat,xml,spr,not}
    QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$window" "$base.csv" linia 2>&1 | grep -v XDG_RUNTIME_DIR \
      >"$out/window_fill.txt" || true
    ms_to_s "$(first_value "$out/window_fill.txt" 'fresh_analysis_ms:')" >>"$out/window_fresh_s"
    ms_to_s "$(first_value "$out/window_fill.txt" 'reused_analysis_ms:')" >>"$out/window_reuse_s"
    ms_to_s "$(first_value "$out/window_fill.txt" 'search_ms:')" >>"$out/window_search_s"
    first_value "$out/window_fill.txt" 'search_memory_above_analysed_mb:' >>"$out/window_above_mb"
    line="$line, window: fresh $(tail -1 "$out/window_fresh_s") s, reuse $(tail -1 "$out/window_reuse_s") s, search $(tail -1 "$out/window_search_s") s"
  fi
  echo "$line"
done
echo "last round's stages, fresh:"
cat "$out/analyse.txt"
echo "last round's stages, reused:"
cat "$out/reuse.txt"
read -r xm_med xm_min xm_max < <(stats <"$out/xmllint_s")
read -r fr_med fr_min fr_max < <(stats <"$out/fresh_s")
read -r re_med re_min re_max < <(stats <"$out/reuse_s")
read -r fk_med fk_min fk_max < <(stats <"$out/fresh_kib")
read -r rk_med rk_min rk_max < <(stats <"$out/reuse_kib")
read -r rp_med rp_min rp_max < <(stats <"$out/report_s")
if [ -n "$window" ]; then
  read -r wf_med wf_min wf_max < <(stats <"$out/window_fresh_s")
  read -r wr_med wr_min wr_max < <(stats <"$out/window_reuse_s")
  read -r ws_med ws_min ws_max < <(stats <"$out/window_search_s")
  read -r wa_med wa_min wa_max < <(stats <"$out/window_above_mb")
fi
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }'; }
{
  echo "xmllint --stream --noout: $xm_med s ($xm_min–$xm_max)"
  echo "fresh analysis, whole: $fr_med s ($fr_min–$fr_max)"
  echo "reuse, whole: $re_med s ($re_min–$re_max)"
  echo "fresh peak memory: $(mb "$fk_med") MB ($(mb "$fk_min")–$(mb "$fk_max"))"
  echo "reuse peak memory: $(mb "$rk_med") MB ($(mb "$rk_min")–$(mb "$rk_max"))"
} | tee "$out/analysis.txt"

section "phrase search and look-up against grep -F -c (bench_lookup_search)"
"$b/bench/bench_lookup_search" --report "$base.csv" --rounds "$rounds" 2>&1 | tee "$out/lookup_search.txt"

section "report reader against wc -l (bench_report)"
"$b/bench/bench_report" --dir "$data/report" --entries "$entries" --rounds "$rounds" 2>&1 | tee "$out/report.txt"

section "check marks against a plain fsync'ed write (bench_check_marks)"
"$b/bench/bench_check_marks" --dir "$data/marks" --rows "$entries" 2>&1 | tee "$out/check_marks.txt"
echo

if [ -n "$window" ]; then
  section "the window through a fresh and a reused analysis and a search of \"linia\" (bench_window_fill, last round)"
  cat "$out/window_fill.txt"
fi

# Figures picked from the lines above: value FILE REGEX (the first number after the match).
value() { sed -n "s/^$2[^0-9]*\([0-9][0-9.]*\).*/\1/p" "$out/$1" | head -1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "-"; else printf "%.2f", a / b }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4" "$5"; }

listing=$(value listing.txt 'listing pass:')
xmllint=$(value listing.txt 'xmllint --stream:')
grep_s=$(value lookup_search.txt 'peer grep -F -c:')
search=$(value lookup_search.txt 'search:')
grep_many=$(value lookup_search.txt 'peer grep -F -c linia:')
search_many=$(value lookup_search.txt 'search linia:')
many_hits=$(sed -n 's/^search linia: .*s (\([0-9]*\) hit rows.*/\1/p' "$out/lookup_search.txt")
wc_s=$(value report.txt 'peer wc -l:')
parse=$(value report.txt 'parse and cache write:')
cache_load=$(value report.txt 'cache load:')
fill=$(value report.txt 'grid fill:')
reuse_report=$(value report.txt 'reuse LoadErrorReport:')
marks=$(value check_marks.txt 'all ticked, click:')
marks_peer=$(value check_marks.txt 'peer write')
range_table=$(value analyse.txt 'range_table:')
range_load=$(value reuse.txt 'range_table_load:')
fresh_mb=$(mb "$fk_med")
reuse_mb=$(mb "$rk_med")
csv_bytes=$(stat -c %s "$base.csv")
per_entry() { awk -v m="$1" -v n="$entries" 'BEGIN { printf "%.0f", m * 1e6 / n }'; }

section "summary ($(date -u '+%Y-%m-%d %H:%M UTC'), nproc $(nproc), load average $(cut -d' ' -f1-3 /proc/loadavg), GML $(stat -c %s "$base.gml") bytes, $entries entries, medians of $rounds rounds)"
row "figure" "seconds" "peer" "peer seconds" "ratio (figure / peer)"
row "---" "---" "---" "---" "---"
row "listing pass, $size GML" "$listing" "xmllint --stream --noout" "$xmllint" "$(ratio "$listing" "$xmllint")"
row "whole fresh analysis (listing, range table, report, grid)" "$fr_med" "xmllint --stream --noout" "$xm_med" \
  "$(ratio "$fr_med" "$xm_med")"
row "range table from the listing (last round)" "$range_table" "grep -F -c on the listing" "$grep_s" \
  "$(ratio "$range_table" "$grep_s")"
row "phrase search in the listing, few hits" "$search" "grep -F -c" "$grep_s" "$(ratio "$search" "$grep_s")"
row "phrase search, $many_hits hits" "$search_many" "grep -F -c" "$grep_many" "$(ratio "$search_many" "$grep_many")"
row "report parse and cache write, $entries entries" "$parse" "wc -l" "$wc_s" "$(ratio "$parse" "$wc_s")"
row "report cache load" "$cache_load" "wc -l" "$wc_s" "$(ratio "$cache_load" "$wc_s")"
row "report grid fill" "$fill" "wc -l" "$wc_s" "$(ratio "$fill" "$wc_s")"
row "reuse: LoadErrorReport (cache load + fill)" "$reuse_report" "wc -l" "$wc_s" "$(ratio "$reuse_report" "$wc_s")"
row "reuse: range table load (.xml, last round)" "$range_load" "wc -l" "$wc_s" "$(ratio "$range_load" "$wc_s")"
row "check marks, every row ticked, one click" "$marks" "write + fsync of the same bytes" "$marks_peer" \
  "$(ratio "$marks" "$marks_peer")"
echo
echo "Without a peer:"
echo "- reuse, whole (range table load + report): $re_med s ($re_min–$re_max)"
echo "- peak memory: fresh analysis $fresh_mb MB ($(per_entry "$fresh_mb") bytes per entry), reused $reuse_mb MB ($(per_entry "$reuse_mb") bytes per entry); the report has $(awk -v b="$csv_bytes" -v n="$entries" 'BEGIN { printf "%.0f", b / n }') bytes per entry"
echo "- $(grep '^fresh peak memory' "$out/report.txt") (report alone)"
echo "- $(grep '^reuse peak memory' "$out/report.txt") (report alone)"
echo "- search with $many_hits hits, peak memory: $(value lookup_search.txt 'search linia peak memory:') MB"
echo "- look-up by line of the last range: $(value lookup_search.txt 'look-up by line') ms (fastest)"
echo "- look-up by id of the last range: $(value lookup_search.txt 'look-up by id') ms (fastest)"
echo "- listing pass peak memory: $(sed -n 's/.*listing pass:.*peak \([0-9]*\) KiB.*/\1/p' "$out/listing.txt" | paste -sd/) KiB ($size / a tenth)"
echo "- xmllint peak memory: $(sed -n 's/.*xmllint --stream:.*peak \([0-9]*\) KiB.*/\1/p' "$out/listing.txt" | paste -sd/) KiB ($size / a tenth)"
echo "- fresh analysis, stages of the last round: $(sed -n 's/^\([a-z_]*\): \([0-9.]*\) s$/\1 \2 s/p' "$out/analyse.txt" | paste -sd, | sed 's/,/, /g')"
if [ -n "$window" ]; then
  echo "- window, fresh analysis: $wf_med s ($wf_min–$wf_max), longest gap $(value window_fill.txt 'fresh_analysis_longest_gap_ms:') ms (last round)"
  echo "- window, reused analysis: $wr_med s ($wr_min–$wr_max), longest gap $(value window_fill.txt 'reused_analysis_longest_gap_ms:') ms (last round)"
  echo "- window, scrolling Br_CSV: longest $(value window_fill.txt 'scroll_longest_ms:') ms per step (last round)"
  echo "- window, search of \"linia\": $ws_med s ($ws_min–$ws_max), $(value window_fill.txt 'search_hits:') hits, longest gap $(value window_fill.txt 'search_longest_gap_ms:') ms (last round), $wa_med MB ($wa_min–$wa_max) above the analysed state"
fi
echo
met() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "-"; else if (a <= b) print "met"; else print "not met" }'; }
per_million() { awk -v s="$1" -v n="$entries" 'BEGIN { if (s == "" || n == 0) print "-"; else printf "%.3f", s * 1e6 / n }'; }
line_ms=$(value lookup_search.txt 'look-up by line')
id_ms=$(value lookup_search.txt 'look-up by id')
echo "Targets:"
echo "- listing pass at most 0.30 of xmllint's time: $(ratio "$listing" "$xmllint") ($(met "$(ratio "$listing" "$xmllint")" 0.30))"
echo "- whole fresh analysis at most 1.0 of xmllint's time: $(ratio "$fr_med" "$xm_med") ($(met "$(ratio "$fr_med" "$xm_med")" 1.0))"
echo "- report stage (parse and cache, load and fill) at most 0.3 s per million entries: $(per_million "$rp_med") s ($rp_min–$rp_max s for $entries) ($(met "$(per_million "$rp_med")" 0.3))"
echo "- reuse at most 0.3 s: $re_med s ($(met "$re_med" 0.3))"
echo "- look-up of the last object within 5 ms: by line $line_ms ms ($(met "$line_ms" 5)), by id $id_ms ms ($(met "$id_ms" 5))"
echo "- peak memory at most 300 MB: $fresh_mb MB fresh, $reuse_mb MB reused ($(met "$fresh_mb" 300), $(met "$reuse_mb" 300))"
echo "- search with $many_hits hits within 3 times grep -F -c: $(ratio "$search_many" "$grep_many") ($(met "$(ratio "$search_many" "$grep_many")" 3))"
if [ -n "$window" ]; then
  echo "- window's fresh analysis at most 1.2 times engine_run's: $(ratio "$wf_med" "$fr_med") ($(met "$(ratio "$wf_med" "$fr_med")" 1.2))"
  echo "- window's search of \"linia\" at most 2 times the engine's: $(ratio "$ws_med" "$search_many") ($(met "$(ratio "$ws_med" "$search_many")" 2))"
  echo "- window's search of \"linia\" under 200 MB above the analysed state: $wa_med MB ($(met "$wa_med" 200))"
fi
echo
echo "(delete $data when done)"
