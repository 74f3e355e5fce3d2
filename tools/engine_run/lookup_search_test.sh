#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: lookup_search_test.sh GEN_TESTDATA ENGINE_RUN
# End to end: a generated GML file analysed, then searched and looked up through the driver.
set -eu
gen=$1
run=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$gen" --out "$dir/obreb" --size 300K --entries 50 --seed 7 2>/dev/null
"$run" analyse "$dir/obreb.csv" 2>/dev/null

# The search finds as many lines as grep, then closes with "Koniec" and the count.
"$run" search "$dir/obreb.csv" "[I2-T09]" >"$dir/hits" 2>"$dir/err"
members=$(grep -c -F '[I2-T09]' "$dir/obreb.txt")
[ "$(($(wc -l <"$dir/hits") - 1))" -eq "$members" ]
tail -n 1 "$dir/hits" | grep -q "^	Koniec	Czas: [0-9:]*, Ilość: $members\$"
grep -q '^search: ' "$dir/err"
# A phrase may begin with dashes: every separator line is a hit.
"$run" search "$dir/obreb.csv" "----" >"$dir/hits" 2>/dev/null
[ "$(grep -c -F -- '----' "$dir/obreb.txt")" -eq "$(($(wc -l <"$dir/hits") - 1))" ]

# A look-up by the line of the second member's object marks its lines; by id it marks none.
line=$(grep -F '[I3-T05]' "$dir/obreb.txt" | sed -n 2p | cut -d' ' -f2)
"$run" lookup "$dir/obreb.csv" --line "$line" >"$dir/rows" 2>"$dir/err"
grep -q "^!	$line	\[I3-T05\]	       " "$dir/rows"
grep -q '^lookup: ' "$dir/err"
"$run" lookup "$dir/obreb.csv" --line "$line" --origin 4 | grep -q "^=	$line	"
# The generated ids PL.PZGiK.1465.EGIB_n_date become the local ids urn:pzgik:id:PL.PZGiK.1465.EGIB:n.
"$run" lookup "$dir/obreb.csv" --id "EGIB:2" --origin 4 >"$dir/rows"
grep -q "gml:id = PL.PZGiK.1465.EGIB_2_" "$dir/rows"
if grep -q '^[!=]' "$dir/rows"; then
  echo "a look-up by id marked a line" >&2
  exit 1
fi

# A link that holds the raw gml:id of its target (as exports of the 2021 schema write it), with
# or without "#", leads to that object; a report entry's look-up by the raw value finds nothing.
raw=$(grep -F '[I4-T06] gml:id = PL.PZGiK.1465.EGIB_2_' "$dir/obreb.txt" | sed 's/.* gml:id = //' | tr -d '\r')
"$run" lookup "$dir/obreb.csv" --id "$raw" --origin 2 2>/dev/null | grep -q -F "gml:id = $raw"
"$run" lookup "$dir/obreb.csv" --id "#$raw" --origin 3 2>/dev/null | grep -q -F "gml:id = $raw"
[ -z "$("$run" lookup "$dir/obreb.csv" --id "$raw" --origin 1 2>/dev/null)" ]

# Without an analysis both commands end with exit code 1.
for command in "search $dir/none.csv x" "lookup $dir/none.csv --line 1"; do
  # shellcheck disable=SC2086 # the words of the command line are meant to split
  if "$run" $command 2>/dev/null; then
    echo "engine_run $command succeeded without an analysis" >&2
    exit 1
  fi
done
