#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: smoke_test.sh GEN_TESTDATA ENGINE_RUN
set -eu
gen=$1
run=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$gen" --out "$dir/obreb" --size 300K --entries 50 --seed 7 2>/dev/null
"$run" analyse "$dir/obreb.csv" 2>"$dir/err"
for stage in checks listing range_table range_table_save report_parse_and_cache report_load_and_fill \
  'peak memory'; do
  grep -q "^$stage: " "$dir/err"
done
# Every member of the generated file has its separator and its opening line.
members=$(grep -c '<gml:featureMember>' "$dir/obreb.gml")
[ "$(grep -c '^linia [0-9]* \[I2-T05\] gml:featureMember' "$dir/obreb.txt")" -eq "$members" ]
# A fresh and a reused analysis of the same report fill the report grid alike.
"$run" analyse "$dir/obreb.csv" --print-rows >"$dir/fresh" 2>/dev/null
"$run" reuse "$dir/obreb.csv" --print-rows >"$dir/reused" 2>"$dir/err"
grep -q '^range_table_load: ' "$dir/err"
[ "$(wc -l <"$dir/fresh")" -gt 50 ]
cmp "$dir/fresh" "$dir/reused"
# Every entry has its check box, unticked.
[ "$(grep -c '	0$' "$dir/fresh")" -eq "$(wc -l <"$dir/fresh")" ]
# A malformed GML file: exit code 1 and the reader's message naming the line.
printf '<r>\n<a>\n</b></r>' >"$dir/bad.gml"
cp "$dir/obreb.csv" "$dir/bad.csv"
if "$run" analyse "$dir/bad.csv" 2>"$dir/err"; then
  echo "malformed GML file accepted" >&2
  exit 1
fi
grep -q 'linia 3' "$dir/err"
# A missing report: exit code 1 with the warning.
if "$run" analyse "$dir/none.csv" 2>"$dir/err"; then
  exit 1
fi
grep -q 'Operacja anulowana' "$dir/err"
